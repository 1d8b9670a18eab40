// The drop overlay: while files are dragged over the window it covers everything and says
// whether, and into what, they will be taken.
#include <string>

#include "araclar/arac.h"
#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/uygulama.h"

namespace {

// Layout, DIPs.
constexpr float CERCEVE_PAYI = 18, CERCEVE_YARICAPI = 18, CERCEVE_KALINLIGI = 2.5f;
// Offsets from the window's middle. The icon runs from 52 to 8 above it, so its centre is 30
// above, the same as the circle's. The circle ends 14 below the middle and the text starts at 26,
// leaving a gap of 12.
constexpr float DAIRE_YUKARI = 30, DAIRE_YARICAPI = 44;
constexpr float SIMGE = 44, SIMGE_YUKARI = 52;
constexpr float YAZI_ASAGI = 26, YAZI_H = 30;
constexpr float HIZ = 18;

}  // namespace

void Uygulama::birakma_katmani() {
    // Asked for before the early return, so the target of 1 or 0 is passed on even in frames that
    // draw nothing. Every opacity below is multiplied by a, so all parts fade together.
    const float a = ui.canlandir(ui::kimlik_uret("surukle_ov"), surukleniyor ? 1.0f : 0.0f, HIZ);
    if (a < 0.01f) return;
    const auto& p = ui.tema.renkler;
    const float W = ui.boyut.w, H = ui.boyut.h;
    // ayrildi and birakildi leave birakma_uygun alone, so the colour and icon of the last drag
    // last through the fade-out.
    const ui::Renk c = birakma_uygun ? p[8] : p[12];

    ui.dikd_doldur({0, 0, W, H}, ui::alfali(p[0], 0.7f * a));
    const ui::Dikd f{CERCEVE_PAYI, CERCEVE_PAYI, W - 2 * CERCEVE_PAYI, H - 2 * CERCEVE_PAYI};
    ui.dikd_doldur(f, ui::alfali(c, 0.06f * a), CERCEVE_YARICAPI);
    ui.cerceve_ciz(f, ui::alfali(c, a), CERCEVE_YARICAPI, CERCEVE_KALINLIGI);

    ui.daire_doldur(W / 2, H / 2 - DAIRE_YUKARI, DAIRE_YARICAPI, ui::alfali(c, 0.12f * a));
    ui.simge_ciz(birakma_uygun ? "upload" : "alert",
                 {W / 2 - SIMGE / 2, H / 2 - SIMGE_YUKARI, SIMGE, SIMGE}, ui::alfali(c, a), 1.8f);

    std::u16string yazi;
    if (birakma_uygun)
        yazi = gecerli_arac ? u"Bırakın, " + gecerli_arac->baslik() + u" için eklensin"
                            : u"Bırakın; size uygun aracı açalım";
    else if (!gecerli_arac)
        yazi = u"PDF veya resim dosyası bırakın";
    else
        yazi = gecerli_arac->pdf_alir() ? u"Bu araç yalnız PDF kabul eder"
                                        : u"Bu araç yalnız resim kabul eder";
    ui.yazi_yaz({CERCEVE_PAYI, H / 2 + YAZI_ASAGI, W - 2 * CERCEVE_PAYI, YAZI_H}, yazi, 18,
                ui::alfali(p[5], a), 600, 1, false, true);
}
