// The about window: a modal panel over the home screen with the program's name, what it
// promises about privacy and how it is made. "Kapat", Escape or a click beside it closes it.
#include <string_view>

#include "platform/pencere/pencere.h"
#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/modal_panel.h"
#include "uygulama/uygulama.h"

namespace {

// Layout, DIPs.
constexpr float PANEL_W = 460, PANEL_H = 420;
constexpr float IC_PAY_X = 28, IC_PAY_Y = 24;
constexpr float KUTU = 52, KUTU_SIMGESI = 26;
constexpr float BASLIK_X = 66;
constexpr float BASLIK_ALTI = 68;  // the header's share of the row cursor
constexpr float SATIR_SIMGESI = 18, SATIR_YAZI_X = 30, SATIR_ARALIGI = 36;
constexpr float KAPAT_W = 140, KAPAT_H = 40, KAPAT_ALTTAN = 64;

constexpr ui::Kimlik SOLMA = ui::kimlik_uret("hk");
constexpr ui::Kimlik KAPAT = SOLMA ^ 1;
constexpr ui::Kimlik PANEL = SOLMA ^ 2;
constexpr ui::Kimlik ARKA_PLAN = SOLMA ^ 0x19;

// One row of icon, title and wrapped text at the cursor c, which it moves down.
void bilgi_satiri(ui::Baglam& ui, ui::Dikd& c, const char* simge, std::u16string_view baslik,
                  std::u16string_view metin) {
    const auto& p = ui.tema.renkler;
    const float th = ui.yazi_olc_sarili(metin, 12, c.w - 40, 400);
    ui.simge_ciz(simge, {c.x, c.y + 1, SATIR_SIMGESI, SATIR_SIMGESI}, p[8], 2);
    ui.yazi_yaz({c.x + SATIR_YAZI_X, c.y, c.w - SATIR_YAZI_X, 20}, baslik, 13, p[5], 600, 0, false,
                true);
    ui.yazi_yaz({c.x + SATIR_YAZI_X, c.y + 22, c.w - SATIR_YAZI_X, th + 2}, metin, 12, p[6], 400, 0,
                true);
    c.y += th + SATIR_ARALIGI;
    c.h -= th + SATIR_ARALIGI;
}

}  // namespace

void Uygulama::hakkinda() {
    const auto panel_yeri = modal_panel_ciz(ui, SOLMA, hakkinda_acik, PANEL_W, PANEL_H);
    if (!panel_yeri) return;
    const ui::Dikd panel = *panel_yeri;
    const auto& p = ui.tema.renkler;

    ui::Dikd c{panel.x + IC_PAY_X, panel.y + IC_PAY_Y, PANEL_W - 2 * IC_PAY_X,
               PANEL_H - 2 * IC_PAY_Y};
    ui.dikd_doldur({c.x, c.y, KUTU, KUTU}, p[8], 14);
    const float sp = (KUTU - KUTU_SIMGESI) / 2;
    ui.simge_ciz("file-stack", {c.x + sp, c.y + sp, KUTU_SIMGESI, KUTU_SIMGESI}, ui::BEYAZ, 2);
    // No line stands under the name, so it is centred beside the tile.
    ui.yazi_yaz({c.x + BASLIK_X, c.y, c.w - BASLIK_X, KUTU}, u"PDF Tovuske", 19, p[5], 700, 0,
                false, true);
    c.y += BASLIK_ALTI;
    c.h -= BASLIK_ALTI;

    bilgi_satiri(ui, c, "shield-check", u"Gizlilik",
                 u"Dosyaların bilgisayarından çıkmaz. Program internete bağlanmaz, hesap istemez, "
                 u"reklam içermez.");
    bilgi_satiri(ui, c, "sparkles", u"Yapım",
                 u"C++ ile yazıldı; arayüzünü Qt üzerinde her karede kendisi çizer. PDF motorları: "
                 u"PDFium (BSD) ve qpdf (Apache 2.0); libjpeg-turbo, zlib ve Lucide simgeleri "
                 u"kullanıldı.");
    ui.yazi_yaz({c.x, c.y, c.w, 20}, u"İnsan fikri, yapay zeka emeği.", 12, p[7], 400, 1, false,
                true);

    const ui::Dikd kapat{c.x + c.w / 2 - KAPAT_W / 2, panel.y + PANEL_H - KAPAT_ALTTAN, KAPAT_W,
                         KAPAT_H};
    if (ui.dugme(KAPAT, kapat, u"Kapat", 0, nullptr, true) || ui.tus_basildi(platform::TUS_KACIS))
        hakkinda_acik = false;
    if (yanina_tiklandi(ui, PANEL, ARKA_PLAN, panel)) hakkinda_acik = false;
}
