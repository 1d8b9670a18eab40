/*
 * Draws pieces of the tools' screens in immediate mode: each call paints its part for the current
 * frame and, where it has a button, returns whether that was clicked, leaving the reaction to the
 * caller. Nothing is stored here between frames; the hover easing is kept by ui::Baglam under the
 * ids below. Panels are laid out by passing one rectangle along by reference, each piece cutting
 * off the height it used, so the order of calls is the order on screen.
 */
#include "araclar/ortak_cizimler.h"

#include "araclar/arac_ortami.h"
#include "araclar/sayfa_yazisi.h"
#include "tov/metin.h"
#include "tov/sistem.h"
#include "ui/renk_karisimi.h"

namespace {

constexpr ui::Kimlik BIRAKMA = ui::kimlik_uret("birakma");
constexpr ui::Kimlik BASKA = ui::kimlik_uret("baska");

}  // namespace

// The bottom edge stays put: y 10, h 100 moved by 30 gives y 40, h 70. The height is not clamped,
// so it goes negative once more is consumed than there was.
void asagi_kaydir(ui::Dikd& r, float d) {
    r.y += d;
    r.h -= d;
}

bool birakma_alani_ciz(AracOrtami& u, ui::Dikd r, std::u16string_view baslik,
                       std::u16string_view ipucu, const char* simge) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;
    // The centre of the icon's circle, raised by 40 because the texts and the button hang below
    // it, down to cy + 150.
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2 - 40;

    const bool ustunde = b.uzerinde(BIRAKMA, r);
    if (ustunde) b.imlec = platform::Imlec::el;
    // One eased value from 0 to 1 drives the fill, frame and circle together, so they light up and
    // fade in step.
    const float t = b.canlandir(BIRAKMA, ustunde || u.surukleme_var() ? 1.0f : 0.0f, 12);

    b.dikd_doldur(r, ui::karistir(renkler[1], renkler[10], 0.7f * t), 14);
    b.cerceve_ciz({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, ui::karistir(renkler[4], renkler[8], t), 14, 1.6f);
    b.daire_doldur(cx, cy, 34 + 3 * t, ui::karistir(renkler[10], ui::alfali(renkler[8], 0.2f), t));
    b.simge_ciz(simge, {cx - 18, cy - 18, 36, 36}, renkler[8], 1.8f);
    b.yazi_yaz({r.x, cy + 48, r.w, 26}, baslik, 16, renkler[5], 600, 1, false, true);
    b.yazi_yaz({r.x + 20, cy + 76, r.w - 40, 22}, ipucu, 13, renkler[6], 400, 1, false, true);
    // The button first, so that a press on it is the button's and not the zone's.
    const bool dugme = b.dugme(BIRAKMA ^ 1, {cx - 80, cy + 112, 160, 38}, u"Dosya Seç", 0, "folder-open", true);
    // Evaluated on its own line so that it runs in each frame; written directly after || it would
    // be skipped whenever the button was clicked.
    const bool tik = b.tiklandi(BIRAKMA, r);
    return tik || dugme;
}

bool dosya_karti_ciz(AracOrtami& u, ui::Dikd r, const std::u16string& yol, const BelgeBilgisi& bilgi) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;
    const float cy = r.y + r.h / 2;

    b.dikd_doldur(r, renkler[1], 12);
    b.kenarlik_ciz(r, renkler[3], 12, 1);
    b.dikd_doldur({r.x + 14, cy - 20, 40, 40}, renkler[13], 10);
    b.simge_ciz("file-pdf", {r.x + 24, cy - 10, 20, 20}, renkler[12], 1.8f);
    const bool tik = b.dugme(BASKA, {r.x + r.w - 134, cy - 18, 120, 36}, u"Başka Dosya", 1, nullptr, true);

    // 66 to the left of the text, 134 for the button's side and a gap of 12 between them make 212.
    const float metin_eni = r.w - 212;
    b.yazi_yaz({r.x + 66, cy - 21, metin_eni, 22}, tov::genislet(tov::dosya_adi(yol)), 14.5f,
               renkler[5], 600, 0, false, true);
    const ui::Dikd olgular{r.x + 66, cy + 1, metin_eni, 20};
    // Readiness is tested first, then the error; the page count is used only when neither applies.
    if (!bilgi.hazir) {
        b.yazi_yaz(olgular, u"Açılıyor…", 12.5f, renkler[6], 400, 0, false, true);
    } else if (!bilgi.hata.empty()) {
        b.yazi_yaz(olgular, tov::genislet(bilgi.hata), 12.5f, renkler[12], 400, 0, false, true);
    } else {
        const std::u16string metin = sayfa_yazisi(bilgi.sayfa_adedi) + u"  ·  " +
                                     tov::genislet(tov::boyut_metni(tov::dosya_boyutu(yol)));
        b.yazi_yaz(olgular, metin, 12.5f, renkler[6], 400, 0, false, true);
    }
    return tik;
}

void bolum_basligi_ciz(AracOrtami& u, ui::Dikd& r, std::u16string_view baslik, std::u16string_view alt) {
    ui::Baglam& b = u.ui_baglami();
    b.yazi_yaz({r.x, r.y, r.w, 20}, baslik, 13, b.tema.renkler[5], 600, 0, false, true);
    asagi_kaydir(r, 20);
    if (!alt.empty()) {
        // Measured with the same size, width and weight as the drawing below; if they differed,
        // the reserved height would no longer fit the wrapped text. A subtitle measuring 30 makes
        // the header 20 + 32 + 8 = 60 high, against 28 without one.
        const float k = b.yazi_olc_sarili(alt, 12, r.w, 400) + 2;
        b.yazi_yaz({r.x, r.y, r.w, k}, alt, 12, b.tema.renkler[6], 400, 0, true, false);
        asagi_kaydir(r, k);
    }
    asagi_kaydir(r, 8);
}
