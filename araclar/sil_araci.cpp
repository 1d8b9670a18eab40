// The delete tool, in the order every tool reads: its texts, its grid, its panel, its
// validation sentences, its job and its result sentence.
#include "araclar/sil_araci.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_secimi.h"
#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "platform/pencere/pencere.h"
#include "tov/aralik.h"
#include "tov/cikti.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"

namespace {

// Each control of the panel needs a different id that stays the same from frame to frame, because
// its state is found again by it.
constexpr ui::Kimlik METIN = ui::kimlik_uret("sil_metin");
constexpr ui::Kimlik SEC = ui::kimlik_uret("sil_sec");
constexpr ui::Kimlik TEK = ui::kimlik_uret("sil_tek");
constexpr ui::Kimlik CIFT = ui::kimlik_uret("sil_cift");
constexpr ui::Kimlik TEMIZLE = ui::kimlik_uret("sil_temizle");

constexpr char16_t kSayfaBilinmiyor[] = u"Belgenin sayfa sayısı henüz bilinmiyor.";

// Pages ilk, ilk + 2, ... below n join the marks.
void ikiser_ekle(std::set<int32_t>& silinecek, int32_t ilk, int32_t n) {
    // Indexes count from 0, so a start of 0 marks the odd printed pages: with n = 5 it adds 0, 2
    // and 4, shown as 1, 3 and 5. A start at or beyond n adds nothing.
    for (int32_t i = ilk; i < n; i += 2) silinecek.insert(i);
}

}  // namespace

std::string_view SilAraci::kimlik() const { return "sil"; }
std::u16string SilAraci::baslik() const { return u"Sayfa Sil"; }
std::u16string SilAraci::aciklama() const { return u"Seçtiğin sayfaları sil, kalanları yeni PDF olarak kaydet"; }
std::string_view SilAraci::simge() const { return "file-minus"; }
std::u16string SilAraci::dugme_yazisi() const { return u"Sayfaları Sil ve Kaydet"; }

void SilAraci::secimi_sifirla() {
    silinecek.clear();
    // The anchor goes with the marks; otherwise a Shift-click in the next document would mark a
    // range from a page clicked in the old one.
    capa = -1;
    aralik_metni.clear();
    aralik_hatasi.clear();
}

void SilAraci::ornek_ayarla(AracOrtami& u) {
    const int32_t n = sayfa_adedi(u);
    // Adds every third page from the second: with 8 pages the indexes 1, 4 and 7. Existing marks
    // stay, and a count below 2 adds nothing.
    for (int32_t i = 1; i < n; i += 3) silinecek.insert(i);
}

// ---------------------------------------------------------------------------------------
// The grid: a click marks or unmarks a page, Shift-click marks a range
// ---------------------------------------------------------------------------------------

void SilAraci::izgara_ciz(AracOrtami& u, ui::Dikd r, const BelgeBilgisi& bilgi) {
    sayfalari_esitle(gecerli_sayfa_adedi(bilgi));
    const IzgaraSonucu sonuc = sayfa_izgarasi(
        izgara, u.ui_baglami(), u.onizleme(), r, yol, bilgi, sayfalar,
        [this](int32_t konum) {
            HucreDurumu h;
            // Marks are kept as grid positions, and is_olustur hands the same numbers to the core
            // as pages. The two agree only as long as sayfalar is in document order.
            if (silinecek.count(konum) != 0) h.isaret = 2;
            return h;
        },
        IzgaraAyari{true, false, false});
    // The final true is toggle mode: a plain click adds or removes one page and leaves the other
    // marks alone.
    if (sonuc.tiklanan >= 0) secim_tikla(silinecek, capa, sonuc.tiklanan, sonuc.ctrl, sonuc.shift, true);
}

// ---------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------

void SilAraci::araligi_uygula(int32_t n) {
    try {
        // The whole list is parsed before the loop inserts anything, so a list that is refused
        // leaves the marks unchanged. The pages join those already marked, and repeats have no
        // effect in a set.
        for (int32_t sayfa : tov::sayfa_kumesi(tov::daralt(aralik_metni), n)) silinecek.insert(sayfa);
        aralik_metni.clear();
        aralik_hatasi.clear();
    } catch (const tov::Hata& hata) {
        // The typed text is kept on an error so that it can be corrected. The message stays until
        // a later list is accepted or the selection is reset.
        aralik_hatasi = tov::genislet(hata.what());
    }
}

void SilAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;
    const int32_t n = sayfa_adedi(u);

    bolum_basligi_ciz(u, r, u"Silinecek sayfalar",
                      u"Silmek istediğin sayfalara tıkla; tekrar tıklayınca seçim kalkar. Shift ile aralık seçebilirsin.");

    b.metin_kutusu(METIN, {r.x, r.y, r.w - 72, 38}, aralik_metni, u"Örn: 2, 5, 7-10", !aralik_hatasi.empty());
    const bool sec = b.dugme(SEC, {r.x + r.w - 64, r.y, 64, 38}, u"Seç", 1, nullptr, n >= 1 && !aralik_metni.empty());
    asagi_kaydir(r, 46);
    const bool giris = b.tus_basildi(platform::TUS_GIRIS);
    // The conditions of the button are repeated here because Enter does not go through the button
    // and its disabled state.
    if (n >= 1 && !aralik_metni.empty() && (sec || giris)) {
        araligi_uygula(n);
        // The Enter that applied the list is spent: the start button below must not see it.
        std::erase(b.tuslar, static_cast<std::uint32_t>(platform::TUS_GIRIS));
    }

    if (!aralik_hatasi.empty()) {
        b.yazi_yaz({r.x, r.y, r.w, 18}, aralik_hatasi, 12, renkler[12], 400, 0, false, true);
        asagi_kaydir(r, 24);
    }

    // Three equal buttons with two gaps of 8: a panel 316 wide gives 100 each.
    const float m = (r.w - 16) / 3;
    // Tek and Çift add to the marks instead of replacing them. Pressing both marks every page,
    // which dogrula then refuses.
    if (b.dugme(TEK, {r.x, r.y, m, 34}, u"Tek", 1, nullptr, n >= 1)) ikiser_ekle(silinecek, 0, n);
    if (b.dugme(CIFT, {r.x + m + 8, r.y, m, 34}, u"Çift", 1, nullptr, n >= 1)) ikiser_ekle(silinecek, 1, n);
    // Depends on the marks and not on n, so they can be cleared even while the page count is
    // unknown.
    if (b.dugme(TEMIZLE, {r.x + 2 * (m + 8), r.y, m, 34}, u"Temizle", 1, nullptr, !silinecek.empty()))
        silinecek.clear();
    asagi_kaydir(r, 48);
    // Without a page count the number of remaining pages below could not be worked out, so the
    // summary is left out.
    if (n < 1) return;

    // Counted after the text field and buttons were handled, so the summary already includes a
    // change made in this frame.
    const int32_t isaretli = static_cast<int32_t>(silinecek.size());
    b.dikd_doldur({r.x, r.y, r.w, 44}, renkler[2], 10);
    const float yarim = (r.w - 24) / 2;
    b.yazi_yaz({r.x + 12, r.y + 5, yarim, 18}, u"Silinecek", 11.5f, renkler[6], 400, 0, false, true);
    b.yazi_yaz({r.x + 12, r.y + 21, yarim, 20}, sayfa_yazisi(isaretli), 14, renkler[isaretli > 0 ? 12 : 5], 600,
               0, false, true);
    b.yazi_yaz({r.x + 12 + yarim, r.y + 5, yarim, 18}, u"Kalacak", 11.5f, renkler[6], 400, 0, false, true);
    b.yazi_yaz({r.x + 12 + yarim, r.y + 21, yarim, 20}, sayfa_yazisi(n - isaretli), 14, renkler[5], 600, 0, false,
               true);
    asagi_kaydir(r, 52);
}

// ---------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------

bool SilAraci::dogrula(std::u16string& hata) const {
    // The checks run from the first missing step onward, so the user reads only the sentence for
    // what has to be done next.
    if (yol.empty()) {
        hata = u"Önce bir PDF seçin.";
        return false;
    }
    if (silinecek.empty()) {
        hata = u"Silinecek sayfaları seçin.";
        return false;
    }
    // Marks can outlive the count (the record is being read again): the result sentence
    // would count from nothing.
    if (bilinen_sayfa_adedi() < 1) {
        hata = kSayfaBilinmiyor;
        return false;
    }
    // An empty sayfalar is passed over, because any selection would count as all of its zero
    // pages. Otherwise 5 marks on 5 pages are refused and 4 are accepted.
    if (!sayfalar.empty() && silinecek.size() >= sayfalar.size()) {
        hata = u"Tüm sayfalar silinemez; en az 1 sayfa kalmalı.";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The job and its result sentence
// ---------------------------------------------------------------------------------------

IsIslevi SilAraci::is_olustur(AracOrtami& u, const std::u16string& cikti_klasoru) {
    const int32_t n = sayfa_adedi(u);
    // The result sentence subtracts from n, so without a count no job is made. The error is thrown
    // here, to the caller of is_olustur, before any job runs.
    if (n < 1) throw tov::Hata(tov::daralt(kSayfaBilinmiyor));
    // Coming from a set, the list is ascending and free of duplicates, so its size is the number
    // of pages removed.
    std::vector<int32_t> liste(silinecek.begin(), silinecek.end());
    return [klasor = cikti_klasoru, girdi = yol, liste = std::move(liste), n](tov::Rapor& rapor) {
        const std::u16string cikti = tov::cikti_yolu(u"SayfaSil", klasor);
        tov::sayfalari_sil(girdi, liste, cikti, rapor);
        const int32_t silinen = static_cast<int32_t>(liste.size());
        IsSonucu sonuc;
        sonuc.ciktilar = {cikti};
        // With 10 pages and 3 marked it reads "3 sayfa silindi, 7 sayfalık PDF kaydedildi."; the
        // suffix joins directly onto the word that sayfa_yazisi ends with. n is the count from
        // when the job was created.
        sonuc.mesaj = sayi_yazisi(silinen) + u" sayfa silindi, " + sayfa_yazisi(n - silinen) + u"lık PDF kaydedildi.";
        return sonuc;
    };
}
