// The compress tool, in the order every tool reads: its texts and levels, its grid, its
// panel, its validation sentence, its job and its result sentence.
#include "araclar/sikistir_araci.h"

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/cikti.h"
#include "tov/metin.h"
#include "ui/renk_karisimi.h"

namespace {

// Names the check box between frames. It has to differ from the card ids made from "sk_duzey", or
// the two would share their press and animation state.
constexpr ui::Kimlik GRI = ui::kimlik_uret("sk_gri");

struct Duzey {
    const char16_t* baslik;
    const char16_t* aciklama;
    int32_t dpi;     // 0 keeps the images' sizes
    int32_t kalite;  // JPEG quality
};

// The index is the level number stored in SikistirAraci::duzey. Reordering the rows changes what a
// chosen level means, and the panel's loop and sikistirma_ayari both count on exactly three.
constexpr Duzey DUZEYLER[] = {
    {u"Hafif", u"Görüntü kalitesi aynı kalır. Gereksiz veriler temizlenir.", 0, 80},
    {u"Önerilen", u"Resimler 200 dpi'a iner. Ekranda ve baskıda fark edilmez.", 200, 80},
    {u"Güçlü", u"Resimler 120 dpi'a iner. En küçük dosya, e-posta için ideal.", 120, 60},
};

}  // namespace

tov::SikistirmaAyari sikistirma_ayari(int32_t duzey, bool gri) {
    // Any number other than 0 and 1 lands on the last row, so the index cannot leave the table.
    // Level 1 with gray on gives {200, 80, true}; level 7 gives 120 dpi and quality 60.
    const Duzey& d = DUZEYLER[duzey == 0 || duzey == 1 ? duzey : 2];
    return {d.dpi, d.kalite, gri};
}

std::string_view SikistirAraci::kimlik() const { return "sikistir"; }
std::u16string SikistirAraci::baslik() const { return u"PDF Sıkıştır"; }
std::u16string SikistirAraci::aciklama() const { return u"Resimleri optimize ederek dosya boyutunu küçült"; }
std::string_view SikistirAraci::simge() const { return "shrink"; }
std::u16string SikistirAraci::dugme_yazisi() const { return u"Sıkıştır ve Kaydet"; }

void SikistirAraci::secimi_sifirla() {}

// ---------------------------------------------------------------------------------------
// The grid: the pages only, no marks, no clicks
// ---------------------------------------------------------------------------------------

void SikistirAraci::izgara_ciz(AracOrtami& u, ui::Dikd r, const BelgeBilgisi& bilgi) {
    // Must run before the grid, which shows the pages listed in sayfalar.
    sayfalari_esitle(gecerli_sayfa_adedi(bilgi));
    // With all three switches off the cells take no press, so the result has nothing to report and
    // is dropped. Scrolling and Ctrl + wheel zoom still work.
    sayfa_izgarasi(izgara, u.ui_baglami(), u.onizleme(), r, yol, bilgi, sayfalar,
                   [](int32_t) { return HucreDurumu{}; }, IzgaraAyari{});
}

// ---------------------------------------------------------------------------------------
// The panel: three level cards, then the gray switch
// ---------------------------------------------------------------------------------------

void SikistirAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;

    bolum_basligi_ciz(u, r, u"Sıkıştırma düzeyi", u"");
    for (int32_t i = 0; i < 3; ++i) {
        const ui::Dikd kart{r.x, r.y, r.w, 62};
        // r moves on by 70 for a card 62 high, which leaves a gap of 8. Since r is a reference,
        // the caller goes on below whatever was drawn here.
        asagi_kaydir(r, 70);
        const ui::Kimlik id = ui::kimlik_uret("sk_duzey", static_cast<uint64_t>(i));
        const bool ustunde = b.uzerinde(id, kart);
        if (ustunde) b.imlec = platform::Imlec::el;
        // The click is handled before the animation targets are read, so the new card starts to
        // light up in the same frame.
        if (b.tiklandi(id, kart)) duzey = i;
        const float s = b.canlandir(id, duzey == i ? 1.f : 0.f, 18);
        // Hover gets an id of its own beside the selection, as each animated value is kept under
        // one id.
        const float v = b.canlandir(id ^ 1, ustunde ? 1.f : 0.f, 18);

        // The hover tint fades as the selection grows: 60% on a hovered card that is not chosen,
        // none on a fully chosen one.
        const ui::Renk dolgu = ui::karistir(ui::karistir(renkler[1], renkler[10], s), renkler[2], v * (1 - s) * 0.6f);
        b.dikd_doldur(kart, dolgu, 10);
        b.kenarlik_ciz(kart, ui::karistir(renkler[3], renkler[8], s), 10, 1 + 0.5f * s);
        b.daire_doldur(kart.x + 20, kart.y + 20, 8.5f, ui::karistir(renkler[4], renkler[8], s));
        // The smaller disc covers the middle of the first and leaves a ring 1.2 wide; the dot then
        // grows inside it up to a radius of 4.2.
        b.daire_doldur(kart.x + 20, kart.y + 20, 7.3f, renkler[1]);
        if (s > 0.02f) b.daire_doldur(kart.x + 20, kart.y + 20, 4.2f * s, renkler[8]);
        b.yazi_yaz({kart.x + 38, kart.y + 10, kart.w - 48, 20}, DUZEYLER[i].baslik, 13.5f, renkler[5], 600, 0, false,
                   true);
        b.yazi_yaz({kart.x + 38, kart.y + 29, kart.w - 48, 30}, DUZEYLER[i].aciklama, 11.5f, renkler[6], 400, 0, true);
    }
    asagi_kaydir(r, 4);
    b.onay_kutusu(GRI, {r.x, r.y, r.w, 28}, u"Gri tonlamaya çevir", gri);
    asagi_kaydir(r, 36);
}

// ---------------------------------------------------------------------------------------
// Validation: a path is enough; a file that cannot be read fails in the job
// ---------------------------------------------------------------------------------------

bool SikistirAraci::dogrula(std::u16string& hata) const {
    if (yol.empty()) {
        hata = u"Önce bir PDF seçin.";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The job and its result sentence
// ---------------------------------------------------------------------------------------

IsIslevi SikistirAraci::is_olustur(AracOrtami&, const std::u16string& cikti_klasoru) {
    // The job owns copies of the folder, path and settings, taken when it is created. Later
    // changes in the panel do not reach it, and it does not refer to the tool itself. Nothing is
    // caught here, so an error from the core leaves the job as an exception.
    return [klasor = cikti_klasoru, girdi = yol, ayar = sikistirma_ayari(duzey, gri)](tov::Rapor& rapor) {
        IsSonucu sonuc;
        const std::u16string cikti = tov::cikti_yolu(u"Sikistir", klasor);
        const tov::SikistirmaSonucu s = tov::sikistir(girdi, cikti, ayar, rapor);
        sonuc.ciktilar = {cikti};
        sonuc.boyut_var = true;
        sonuc.once = s.giris_boyutu;
        sonuc.sonra = s.cikis_boyutu;
        // When no image was made smaller, the sentence speaks of the file's structure instead of
        // reporting zero images.
        sonuc.mesaj = s.kucultulen != 0 ? sayi_yazisi(s.kucultulen) + u" resim küçültüldü."
                                        : std::u16string(u"Dosya yapısı optimize edildi.");
        return sonuc;
    };
}
