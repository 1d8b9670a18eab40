// The rotate tool, in the order every tool reads: its texts, its grid, its panel, its
// validation sentences, its job and its result sentence.
#include "araclar/dondur_araci.h"

#include <algorithm>
#include <utility>

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_yazisi.h"
#include "araclar/sayfa_secimi.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/cikti.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"

namespace {

constexpr ui::Kimlik SOL = ui::kimlik_uret("don_sol");
constexpr ui::Kimlik SAG = ui::kimlik_uret("don_sag");
constexpr ui::Kimlik YARIM = ui::kimlik_uret("don_180");
constexpr ui::Kimlik TUM = ui::kimlik_uret("don_tum");
constexpr ui::Kimlik HIC = ui::kimlik_uret("don_hic");
constexpr ui::Kimlik SIFIR = ui::kimlik_uret("don_sifir");

// The sum stays below a full turn, keeping its sign: four quarter turns are none.
void aci_ekle(int32_t& toplam, int32_t aci) { toplam = (toplam + aci) % 360; }

}  // namespace

// C++ keeps the dividend's sign in %, so one remainder is not enough: −90 % 360 is −90, adding 360
// gives 270, and the second % brings positive turns back down (90 becomes 450, then 90).
int32_t normal_aci(int32_t aci) { return ((aci % 360) + 360) % 360; }

std::string_view DondurAraci::kimlik() const { return "dondur"; }
std::u16string DondurAraci::baslik() const { return u"Sayfa Döndür"; }
std::u16string DondurAraci::aciklama() const { return u"Tüm veya seçili sayfaları 90° / 180° döndür"; }
std::string_view DondurAraci::simge() const { return "rotate-cw"; }
std::u16string DondurAraci::dugme_yazisi() const { return u"Döndür ve Kaydet"; }

// Drops the pressed turns along with the selection and the Shift anchor. With acilar empty, the
// next page count above zero makes sayfa_sayisi_ayarla() fill in fresh zeros.
void DondurAraci::secimi_sifirla() {
    acilar.clear();
    secili.clear();
    capa = -1;
}

void DondurAraci::sayfa_sayisi_ayarla(int sayfa_sayisi) {
    // A negative count is taken as no pages; cast unchecked, it would become a huge size_t.
    const auto n = static_cast<size_t>(std::max(0, sayfa_sayisi));
    // An unchanged count keeps the turns, so this can be called repeatedly without losing what was
    // pressed. A different count resets every page, also those that exist in both. secili is not
    // trimmed here, which is why dondur() checks each index.
    if (acilar.size() != n) acilar.assign(n, 0);
}

// Inserts into a set, so pages already selected do no harm; with no pages the selection stays as
// it was.
void DondurAraci::tumunu_sec(AracOrtami&) {
    for (int32_t i = 0; i < static_cast<int32_t>(acilar.size()); ++i) secili.insert(i);
}

void DondurAraci::ornek_ayarla(AracOrtami& u) {
    // The order matters: acilar must have its size before dondur() has anything to turn, and the
    // selection must be empty for the turn to reach all pages.
    sayfa_sayisi_ayarla(sayfa_adedi(u));
    secili.clear();
    dondur(90);
}

void DondurAraci::dondur(int32_t aci) {
    // An empty selection stands for the whole document. Three presses of −90 leave −270 on each
    // page; the fourth makes −360, which aci_ekle() reduces to 0.
    if (secili.empty()) {
        for (int32_t& a : acilar) aci_ekle(a, aci);
        return;
    }
    // The selection can hold an index past the end after the page count shrank; such an entry is
    // skipped rather than written outside acilar.
    for (int32_t sayfa : secili)
        if (sayfa < static_cast<int32_t>(acilar.size())) aci_ekle(acilar[static_cast<size_t>(sayfa)], aci);
}

int32_t DondurAraci::donen_sayisi() const {
    return static_cast<int32_t>(std::count_if(acilar.begin(), acilar.end(), [](int32_t a) { return normal_aci(a) != 0; }));
}

// ---------------------------------------------------------------------------------------
// The grid: a click selects, a double-click turns that page alone
// ---------------------------------------------------------------------------------------

void DondurAraci::izgara_ciz(AracOrtami& u, ui::Dikd r, const BelgeBilgisi& bilgi) {
    sayfalari_esitle(gecerli_sayfa_adedi(bilgi));
    const IzgaraSonucu sonuc = sayfa_izgarasi(
        izgara, u.ui_baglami(), u.onizleme(), r, yol, bilgi, sayfalar,
        [this](int32_t konum) {
            HucreDurumu h;
            if (secili.count(konum) != 0) h.isaret = 1;
            if (konum < static_cast<int32_t>(acilar.size())) {
                // The cell gets the signed turn while its label gets the normalised one: after one
                // press to the left h.aci is −90 and the label reads 270°. A page back at 0 gets
                // no label.
                const int32_t a = acilar[static_cast<size_t>(konum)];
                h.aci = static_cast<float>(a);
                if (normal_aci(a) != 0) h.etiket = u"↻ " + sayi_yazisi(normal_aci(a)) + u"°";
            }
            return h;
        },
        IzgaraAyari{true, false, true});
    // The double-click is tested first, so a frame that reports both turns the page and leaves the
    // selection alone. The turn goes to this one page even when others are selected.
    if (sonuc.cift_tiklanan >= 0 && sonuc.cift_tiklanan < static_cast<int32_t>(acilar.size())) {
        aci_ekle(acilar[static_cast<size_t>(sonuc.cift_tiklanan)], 90);
    } else if (sonuc.tiklanan >= 0) {
        secim_tikla(secili, capa, sonuc.tiklanan, sonuc.ctrl, sonuc.shift, true);
    }
}

// ---------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------

void DondurAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;

    // Written before the buttons are handled, so a click on "Tümü" or "Hiçbiri" changes this
    // sentence only at the next draw.
    bolum_basligi_ciz(u, r, u"Döndür",
                      secili.empty()
                          ? u"Seçim yok: düğmeler tüm sayfalara uygulanır. Sayfalara tıklayarak seçebilirsin."
                          : sayi_yazisi(static_cast<int32_t>(secili.size())) +
                                u" sayfa seçili. Düğmeler yalnız bunlara uygulanır.");

    // Three equal columns with two gaps of 8: a width of 316 gives m = 100 and columns at 0, 108
    // and 216. Both button rows share them.
    const float m = (r.w - 16) / 3;
    const bool sayfa_var = !acilar.empty();
    if (b.dugme(SOL, {r.x, r.y, m, 42}, u"90°", 1, "rotate-ccw", sayfa_var)) dondur(-90);
    if (b.dugme(SAG, {r.x + m + 8, r.y, m, 42}, u"90°", 1, "rotate-cw", sayfa_var)) dondur(90);
    if (b.dugme(YARIM, {r.x + 2 * (m + 8), r.y, m, 42}, u"180°", 1, "refresh", sayfa_var)) dondur(180);
    // The row's height of 42 plus a gap of 8.
    asagi_kaydir(r, 50);

    if (b.dugme(TUM, {r.x, r.y, m, 34}, u"Tümü", 2, nullptr, sayfa_var)) tumunu_sec(u);
    // Clears only the selection; the turns stay, and the rotate buttons address all pages again.
    if (b.dugme(HIC, {r.x + m + 8, r.y, m, 34}, u"Hiçbiri", 2, nullptr, !secili.empty())) secili.clear();
    // Zeroes the turns of all pages whatever is selected, and keeps both the selection and the
    // vector's size, which must go on matching the page count.
    if (b.dugme(SIFIR, {r.x + 2 * (m + 8), r.y, m, 34}, u"Sıfırla", 2, nullptr, donen_sayisi() > 0))
        std::fill(acilar.begin(), acilar.end(), 0);
    asagi_kaydir(r, 48);

    // Counted after the buttons, so the line below already includes a turn or reset made in this
    // frame.
    const int32_t donen = donen_sayisi();
    b.dikd_doldur({r.x, r.y, r.w, 40}, renkler[2], 10);
    b.simge_ciz("mouse-pointer", {r.x + 12, r.y + 12, 16, 16}, renkler[6], 2);
    b.yazi_yaz({r.x + 36, r.y, r.w - 44, 40},
               donen > 0 ? sayi_yazisi(donen) + u" sayfa döndürülecek" : std::u16string(u"Çift tıklayınca sayfa 90° döner"),
               12, renkler[6], 400, 0, false, true);
    asagi_kaydir(r, 48);
}

// ---------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------

bool DondurAraci::dogrula(std::u16string& hata) const {
    // Checked before the turns, because with no document there is normally no turned page either
    // and the second sentence would hide the real cause.
    if (yol.empty()) {
        hata = u"Önce bir PDF seçin.";
        return false;
    }
    // Goes by the net turn: a page pressed through four quarter turns counts as unturned, so a
    // document with only such pages is refused.
    if (donen_sayisi() == 0) {
        hata = u"Döndürülecek sayfa yok.";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The job and its result sentence
// ---------------------------------------------------------------------------------------

IsIslevi DondurAraci::is_olustur(AracOrtami&, const std::u16string& cikti_klasoru) {
    // One entry per page, in page order and with zeros for unturned pages, so an index here is a
    // page number from 0. Signed turns become 0 to 359 here: −90 is passed on as 270.
    std::vector<int32_t> normaller;
    normaller.reserve(acilar.size());
    for (int32_t a : acilar) normaller.push_back(normal_aci(a));
    // The job owns copies of its inputs and does not capture this, so buttons pressed after it was
    // created change neither the pages it turns nor the count in its sentence.
    return [klasor = cikti_klasoru, girdi = yol, normaller = std::move(normaller),
            donen = donen_sayisi()](tov::Rapor& rapor) {
        // The output path is worked out when the job runs, not when it is created.
        const std::u16string cikti = tov::cikti_yolu(u"SayfaDondur", klasor);
        tov::sayfalari_dondur(girdi, normaller, cikti, rapor);
        IsSonucu sonuc;
        sonuc.ciktilar = {cikti};
        sonuc.mesaj = sayi_yazisi(donen) + u" sayfa döndürüldü.";
        return sonuc;
    };
}
