// The reorder tool, in the order every tool reads: its texts, its grid, its panel, its
// validation sentences, its job and its result sentence.
#include "araclar/sirala_araci.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_secimi.h"
#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/cikti.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"

namespace {

constexpr ui::Kimlik BASA = ui::kimlik_uret("sr_basa");
constexpr ui::Kimlik SONA = ui::kimlik_uret("sr_sona");
constexpr ui::Kimlik SOL = ui::kimlik_uret("sr_sol");
constexpr ui::Kimlik SAG = ui::kimlik_uret("sr_sag");
constexpr ui::Kimlik TERS = ui::kimlik_uret("sr_ters");
constexpr ui::Kimlik SIFIR = ui::kimlik_uret("sr_sifir");

// Makes `sira` the identity order 0..n-1, whatever it held before; n = 0 leaves it empty.
void sirali_yap(std::vector<int32_t>& sira, size_t n) {
    sira.resize(n);
    std::iota(sira.begin(), sira.end(), 0);
}

}  // namespace

std::string_view SiralaAraci::kimlik() const { return "sirala"; }
std::u16string SiralaAraci::baslik() const { return u"Sayfa Sırala"; }
std::u16string SiralaAraci::aciklama() const { return u"Sayfaları sürükleyip bırakarak yeniden sırala"; }
std::string_view SiralaAraci::simge() const { return "arrow-down-up"; }
std::u16string SiralaAraci::dugme_yazisi() const { return u"Sırayı Kaydet"; }

// Emptying `sira` is what makes the next sayfa_sayisi_ayarla refill it. A newly opened document
// with the same page count would otherwise inherit the old order, since that method looks only at
// the length.
void SiralaAraci::secimi_sifirla() {
    sira.clear();
    secili.clear();
    capa = -1;
}

void SiralaAraci::sayfa_sayisi_ayarla(int sayfa_sayisi) {
    // A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
    const auto n = static_cast<size_t>(std::max(0, sayfa_sayisi));
    // alan_ciz calls this on every frame with a ready record, so a matching length must leave the
    // user's order untouched.
    if (sira.size() != n) sirali_yap(sira, n);
}

void SiralaAraci::tumunu_sec(AracOrtami&) {
    for (int32_t i = 0; i < static_cast<int32_t>(sira.size()); ++i) secili.insert(i);
}

// Asks for the page count itself, so the list is filled even if no frame has been drawn yet. With
// a count of 0 the list is empty and the reversal does nothing.
void SiralaAraci::ornek_ayarla(AracOrtami& u) {
    sayfa_sayisi_ayarla(sayfa_adedi(u));
    std::reverse(sira.begin(), sira.end());
}

// An empty list counts as unchanged, so dogrula also refuses while the page count is unknown.
bool SiralaAraci::degisti() const {
    for (size_t i = 0; i < sira.size(); ++i)
        if (sira[i] != static_cast<int32_t>(i)) return true;
    return false;
}

// Splits `sira` into the selected entries and the rest, both in their current order, then puts the
// block back into the rest. `hedef` therefore counts unselected entries, not positions in the full
// list. With sira {0,1,2,3,4}, secili {1,3} and hedef 2, the rest is {0,2,4}, the result
// {0,2,1,3,4} and the new selection {2,3}.
void SiralaAraci::secilenleri_tasi(int32_t hedef) {
    std::vector<int32_t> blok, kalan;
    for (size_t i = 0; i < sira.size(); ++i)
        (secili.count(static_cast<int32_t>(i)) != 0 ? blok : kalan).push_back(sira[i]);
    // Limits the target to 0..kalan.size(), so a caller may pass the full page count to mean the
    // end: with 5 pages and 2 selected, 5 becomes 3.
    const auto e = std::min(static_cast<size_t>(std::max(hedef, 0)), kalan.size());
    sira = kalan;
    sira.insert(sira.begin() + static_cast<std::ptrdiff_t>(e), blok.begin(), blok.end());
    // The selection holds positions, so it must be rebuilt from where the block landed.
    secili.clear();
    for (size_t i = 0; i < blok.size(); ++i) secili.insert(static_cast<int32_t>(e + i));
}

// ---------------------------------------------------------------------------------------
// The grid: the order list shown, a drop reorders it, a click selects
// ---------------------------------------------------------------------------------------

void SiralaAraci::izgara_ciz(AracOrtami& u, ui::Dikd r, const BelgeBilgisi& bilgi) {
    // The grid receives `sira` as its page list, while the callback and the result speak of
    // positions in that list.
    const IzgaraSonucu sonuc = sayfa_izgarasi(
        izgara, u.ui_baglami(), u.onizleme(), r, yol, bilgi, sira,
        [this](int32_t konum) {
            HucreDurumu h;
            if (secili.count(konum) != 0) h.isaret = 1;
            return h;
        },
        IzgaraAyari{true, true, false});
    // An empty `yeni_sira` means no drop. A drop takes precedence over a click reported in the
    // same frame.
    if (!sonuc.yeni_sira.empty() && sonuc.yeni_sira.size() == sira.size()) {
        // The selected pages stay selected at their new places.
        std::vector<int32_t> yeni(sira.size());
        std::set<int32_t> yeni_secili;
        for (size_t i = 0; i < yeni.size(); ++i) {
            // `yeni_sira` lists old positions, not pages, so each entry is looked up in the
            // current `sira`. With sira {2,0,1} and yeni_sira {1,2,0} the new order is {0,1,2},
            // and a selection of {0} becomes {2}.
            const int32_t eski = sonuc.yeni_sira[i];
            yeni[i] = sira.at(static_cast<size_t>(eski));
            if (secili.count(eski) != 0) yeni_secili.insert(static_cast<int32_t>(i));
        }
        sira = std::move(yeni);
        secili = std::move(yeni_secili);
    } else if (sonuc.tiklanan >= 0) {
        secim_tikla(secili, capa, sonuc.tiklanan, sonuc.ctrl, sonuc.shift, false);
    }
}

// ---------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------

void SiralaAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;
    const auto n = static_cast<int32_t>(sira.size());

    bolum_basligi_ciz(u, r, u"Sırala",
                      u"Sayfaları sürükleyip istediğin yere bırak. Ctrl veya Shift ile birden çok sayfa seçip "
                      u"birlikte taşıyabilirsin.");

    const float d = (r.w - 8) / 2;
    // Both helpers read `r` when called, so the same pair serves each button row after
    // asagi_kaydir has moved `r` down.
    const auto sol = [&] { return ui::Dikd{r.x, r.y, d, 36}; };
    const auto sag = [&] { return ui::Dikd{r.x + d + 8, r.y, r.w - d - 8, 36}; };
    if (b.dugme(BASA, sol(), u"Başa al", 1, "chevrons-left", !secili.empty())) secilenleri_tasi(0);
    if (b.dugme(SONA, sag(), u"Sona al", 1, "chevrons-right", !secili.empty())) secilenleri_tasi(n);
    asagi_kaydir(r, 44);

    // Read after the first row, whose buttons may just have moved the selection. The set is
    // ordered, so begin and rbegin give the first and last selected positions.
    const int32_t ilk = secili.empty() ? 0 : *secili.begin();
    const bool geri = !secili.empty() && ilk > 0;
    const bool ileri = !secili.empty() && *secili.rbegin() < n - 1;
    // One step is measured from the first selected position, and scattered pages close up into one
    // block: {1,3} moved back goes to hedef 0 and becomes {0,1}.
    if (b.dugme(SOL, sol(), u"Bir geri", 1, "chevron-left", geri)) secilenleri_tasi(ilk - 1);
    if (b.dugme(SAG, sag(), u"Bir ileri", 1, "chevron-right", ileri)) secilenleri_tasi(ilk + 1);
    asagi_kaydir(r, 44);

    // Taken after the move buttons, so a move made in this frame already enables the reset button.
    const bool degismis = degisti();
    if (b.dugme(TERS, sol(), u"Ters çevir", 2, "flip", n >= 2)) {
        std::reverse(sira.begin(), sira.end());
        // The marks are positions and would now fall on other pages, so they are dropped.
        secili.clear();
    }
    if (b.dugme(SIFIR, sag(), u"Sıfırla", 2, "refresh", degismis)) {
        sirali_yap(sira, sira.size());
        secili.clear();
    }
    asagi_kaydir(r, 50);

    if (!degismis) return;
    // Counts every position whose page differs from the original, not the number of moves:
    // dragging the first of three pages to the end gives {1,2,0}, which counts as 3.
    int32_t yer_degisen = 0;
    for (size_t i = 0; i < sira.size(); ++i)
        if (sira[i] != static_cast<int32_t>(i)) ++yer_degisen;
    b.dikd_doldur({r.x, r.y, r.w, 36}, renkler[10], 10);
    b.yazi_yaz({r.x + 12, r.y, r.w - 24, 36}, sayi_yazisi(yer_degisen) + u" sayfanın yeri değişti", 12.5f, renkler[11],
               500, 0, false, true);
    asagi_kaydir(r, 44);
}

// ---------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------

bool SiralaAraci::dogrula(std::u16string& hata) const {
    if (yol.empty()) {
        hata = u"Önce bir PDF seçin.";
        return false;
    }
    if (!degisti()) {
        hata = u"Sıra değişmedi.";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The job and its result sentence
// ---------------------------------------------------------------------------------------

IsIslevi SiralaAraci::is_olustur(AracOrtami&, const std::u16string& cikti_klasoru) {
    // The job captures copies of the folder, path and order and not `this`, so later edits in the
    // tool cannot change it. The output path is chosen only when the job runs.
    return [klasor = cikti_klasoru, girdi = yol, sira = sira](tov::Rapor& rapor) {
        const std::u16string cikti = tov::cikti_yolu(u"SayfaSirala", klasor);
        tov::sayfalari_sirala(girdi, sira, cikti, rapor);
        IsSonucu sonuc;
        sonuc.ciktilar = {cikti};
        sonuc.mesaj = u"Yeni sırayla " + sayfa_yazisi(static_cast<int32_t>(sira.size())) + u"lık PDF kaydedildi.";
        return sonuc;
    };
}
