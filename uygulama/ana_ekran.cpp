// The home screen: the title and a line of guidance, one card per tool, the privacy strip,
// "Hakkında" and the theme switch. Drawn while no tool is open.
#include <algorithm>
#include <cstddef>

#include "araclar/arac.h"
#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/arac_rengi.h"
#include "uygulama/uygulama.h"

namespace {

// Layout, DIPs. The content column is centred with margins between the two bounds.
constexpr float ICERIK_GENISLIGI = 1100;
constexpr float KENAR_EN_AZ = 32, KENAR_EN_COK = 400;
constexpr float UST_DUGME_Y = 34, UST_DUGME_H = 36;
constexpr float HAKKINDA_W = 112;
// 158 is the 112 of "Hakkında", a gap of 10 and the switch's own 36.
constexpr float TEMA_SAGDAN = 158;  // the theme switch's left edge from the content's right
constexpr float BASLIK_Y = 30, BASLIK_H = 38;
constexpr float REHBER_Y = 70, REHBER_H = 22;
constexpr float BASLIK_SAG_PAYI = 160;  // room left for the two buttons
constexpr float DORT_SUTUN_GENISLIGI = 900, UC_SUTUN_GENISLIGI = 640;
// The step is the card's height plus the gap, 118 + 16 = 134, so rows and columns are spaced
// alike; change them together.
constexpr float KARTLAR_Y = 114, KART_H = 118, KART_ADIMI = 134, KART_ARALIGI = 16;
constexpr float KART_YARICAPI = 14, KART_KALKMASI = 3;
// The icon is centred in its box: 18 + (46 - 22) / 2 = 30.
constexpr float SIMGE_KUTUSU = 46, SIMGE_KUTUSU_PAYI = 18, SIMGE = 22, SIMGE_PAYI = 30;
constexpr float KART_YAZI_X = 78, KART_YAZI_SAG_PAYI = 92;
// The last row ends at rows × 134 + 98, so 120 leaves 22 between it and the strip.
constexpr float SERIT_PAYI = 120;  // the strip's top is rows × step + this
constexpr float SERIT_H = 54, SERIT_ALT_PAYI = 50;

// For the light palette only; on the dark one the strip's text takes the strong text colour.
constexpr ui::Renk GIZLILIK_YAZISI_ACIK{0x14 / 255.0f, 0x53 / 255.0f, 0x2d / 255.0f, 1};

}  // namespace

// Draws the screen and handles its clicks in the same pass, so the order of the calls is also the
// painting order.
void Uygulama::ana_ekran() {
    const auto& p = ui.tema.renkler;
    const bool koyu = ui.tema.koyu;
    const float W = ui.boyut.w, H = ui.boyut.h;
    // A window 1200 wide gets margins of 50 and a column of 1100; at 1000 the margin is held at 32
    // and the column is 936. Above 1900 the margin stays at 400 and the column grows past 1100.
    const float m = std::clamp((W - ICERIK_GENISLIGI) / 2, KENAR_EN_AZ, KENAR_EN_COK);
    const float x0 = m, cw = W - 2 * m;

    if (ui.dugme(ui::kimlik_uret("hakkinda"),
                 {x0 + cw - HAKKINDA_W, UST_DUGME_Y, HAKKINDA_W, UST_DUGME_H}, u"Hakkında", 1,
                 "info", true))
        hakkinda_acik = true;
    if (ui.simge_dugmesi(ui::kimlik_uret("tema"),
                         {x0 + cw - TEMA_SAGDAN, UST_DUGME_Y, UST_DUGME_H, UST_DUGME_H},
                         koyu ? "sun" : "moon", true, koyu ? u"Açık tema" : u"Koyu tema")) {
        // A click stores 1 or 2, never the 0 that the settings also admit, so from then on the
        // choice is explicit.
        tema_secimi = koyu ? 1 : 2;
        ayarlari_yaz();
        temayi_uygula();
    }

    ui.yazi_yaz({x0, BASLIK_Y, cw - BASLIK_SAG_PAYI, BASLIK_H}, u"PDF Tovuske", 27, p[5], 700);
    ui.yazi_yaz({x0, REHBER_Y, cw - BASLIK_SAG_PAYI, REHBER_H},
                u"Yapmak istediğin işlemi seç ya da dosyaları pencereye bırak", 14, p[6], 400, 0,
                false, true);

    const int k = cw >= DORT_SUTUN_GENISLIGI ? 4 : cw >= UC_SUTUN_GENISLIGI ? 3 : 2;
    // Only the k - 1 gaps between cards are taken off: 1100 wide with 4 columns gives (1100 - 48)
    // / 4 = 263.
    const float kart_w = (cw - KART_ARALIGI * static_cast<float>(k - 1)) / static_cast<float>(k);
    for (std::size_t i = 0; i < araclar.size(); ++i) {
        Arac& arac = *araclar[i];
        const int sutun = static_cast<int>(i) % k, satir = static_cast<int>(i) / k;
        // The card's place at rest. Hover and click are tested against it and not against the
        // raised card, which would slip from under a pointer at its lower edge and make the hover
        // flicker.
        const ui::Dikd taban{x0 + static_cast<float>(sutun) * (kart_w + KART_ARALIGI),
                             KARTLAR_Y + static_cast<float>(satir) * KART_ADIMI, kart_w, KART_H};
        const ui::Kimlik id = ui::kimlik_uret("kart", i);
        const bool ustunde = ui.uzerinde(id, taban);
        if (ustunde) ui.imlec = platform::Imlec::el;
        // t follows the hover between 0 and 1 and drives the lift, shadow, border and icon box
        // together.
        const float t = ui.canlandir(id, ustunde ? 1.0f : 0.0f, 14);
        const ui::Renk vurgu = arac_rengi(arac.kimlik());

        const ui::Dikd kart{taban.x, taban.y - KART_KALKMASI * t, kart_w, KART_H};
        ui.golge_ciz(kart, KART_YARICAPI, 1.4f * t + 0.6f);
        ui.dikd_doldur(kart, p[1], KART_YARICAPI);
        ui.kenarlik_ciz(kart, ui::karistir(p[4], ui::alfali(vurgu, 0.7f), t), KART_YARICAPI,
                        1 + 0.4f * t);

        ui.dikd_doldur(
            {kart.x + SIMGE_KUTUSU_PAYI, kart.y + SIMGE_KUTUSU_PAYI, SIMGE_KUTUSU, SIMGE_KUTUSU},
            ui::alfali(vurgu, 0.08f * t + (koyu ? 0.22f : 0.1f)), 12);
        ui.simge_ciz(arac.simge(), {kart.x + SIMGE_PAYI, kart.y + SIMGE_PAYI, SIMGE, SIMGE},
                     acik_vurgu(vurgu, koyu), 2);

        ui.yazi_yaz({kart.x + KART_YAZI_X, kart.y + 18, kart_w - KART_YAZI_SAG_PAYI, 22},
                    arac.baslik(), 15, p[5], 600);
        ui.yazi_yaz({kart.x + KART_YAZI_X, kart.y + 44, kart_w - KART_YAZI_SAG_PAYI, 62},
                    arac.aciklama(), 12.5f, p[6], 400, 0, true);

        // Opening a tool only sets the current tool and asks for a redraw, so the loop can go on
        // and finish this frame.
        if (ui.tiklandi(id, taban)) araci_ac(&arac);
    }

    // Rounds up, so a part-filled row counts: 7 tools in 4 columns give (7 + 3) / 4 = 2 rows.
    const std::size_t satirlar =
        (araclar.size() + static_cast<std::size_t>(k) - 1) / static_cast<std::size_t>(k);
    const float v = static_cast<float>(satirlar) * KART_ADIMI + SERIT_PAYI;
    // The strip is dropped whole when it would not fit with 50 to spare below: with 2 rows it
    // starts at 388, so the window must be taller than 492.
    if (H - SERIT_ALT_PAYI > v + SERIT_H) {
        ui.dikd_doldur({x0, v, cw, SERIT_H}, p[15], 12);
        ui.simge_ciz("shield-check", {x0 + 16, v + 16, 22, 22}, p[14], 2);
        ui.yazi_yaz({x0 + 50, v, cw - 60, SERIT_H},
                    u"Tüm işlemler bu bilgisayarda yapılır. Dosyaların hiçbir yere gönderilmez, "
                    u"internet bağlantısı gerekmez.",
                    13, koyu ? p[5] : GIZLILIK_YAZISI_ACIK, 500, 0, false, true);
    }
}
