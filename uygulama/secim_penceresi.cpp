// The tool chooser "Bu PDF ile ne yapmak istersin?": a modal panel that asks what to do with
// the one PDF dropped on the home screen, with a tile for each tool that works on one PDF
// and one for merging. A tile opens its tool with the file; Escape or a click beside the
// panel drops the file.
#include <array>
#include <string>
#include <vector>

#include "araclar/arac.h"
#include "platform/pencere/pencere.h"
#include "tov/metin.h"
#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/arac_rengi.h"
#include "uygulama/modal_panel.h"
#include "uygulama/uygulama.h"

namespace {

// Layout, DIPs: three tiles and two gaps of 10 across the panel's inner 508.
constexpr float PANEL_W = 560, PANEL_H = 282;
constexpr float IC_PAY = 26, IC_W = 508;
constexpr float SORU_Y = 22, SORU_H = 26, AD_Y = 50, AD_H = 20;
constexpr float KUTULAR_Y = 86, KUTU_W = 162.67f, KUTU_H = 74, KUTU_ADIMI_X = 172.67f,
                KUTU_ADIMI_Y = 84;
constexpr float SIMGE = 22, SIMGE_Y = 14, AD_YAZI_Y = 42, AD_YAZI_H = 22;
constexpr int SATIRDAKI_KUTU = 3;

// The tools offered, by their place in the tool list: split, delete, rotate, reorder,
// compress, merge.
constexpr std::array<int, 6> SUNULANLAR = {1, 2, 3, 4, 5, 0};

constexpr ui::Kimlik SOLMA = ui::kimlik_uret("secim");
constexpr ui::Kimlik PANEL = SOLMA ^ 2;
constexpr ui::Kimlik ARKA_PLAN = SOLMA ^ 1;

}  // namespace

void Uygulama::secim_penceresi() {
    const auto panel_yeri = modal_panel_ciz(ui, SOLMA, !secim_bekleyen.empty(), PANEL_W, PANEL_H);
    if (!panel_yeri) return;
    const ui::Dikd panel = *panel_yeri;
    const auto& p = ui.tema.renkler;

    ui.yazi_yaz({panel.x + IC_PAY, panel.y + SORU_Y, IC_W, SORU_H},
                u"Bu PDF ile ne yapmak istersin?", 17, p[5], 700, 0, false, true);
    const std::u16string ad = secim_bekleyen.empty()
                                  ? std::u16string()
                                  : tov::genislet(tov::dosya_adi(secim_bekleyen.front()));
    ui.yazi_yaz({panel.x + IC_PAY, panel.y + AD_Y, IC_W, AD_H}, ad, 12.5f, p[6], 400, 0, false,
                true);

    for (std::size_t i = 0; i < SUNULANLAR.size(); ++i) {
        const auto sira = static_cast<std::size_t>(SUNULANLAR[i]);
        if (sira >= araclar.size()) continue;
        Arac& arac = *araclar[sira];
        const float sutun = static_cast<float>(i % SATIRDAKI_KUTU);
        const float satir = static_cast<float>(i / SATIRDAKI_KUTU);
        const ui::Dikd kutu{panel.x + IC_PAY + sutun * KUTU_ADIMI_X,
                            panel.y + KUTULAR_Y + satir * KUTU_ADIMI_Y, KUTU_W, KUTU_H};
        // Ids of their own: under the fade's id a tile would pull the fade back toward 0.
        const ui::Kimlik id = ui::kimlik_uret("secim_arac", i);
        const bool ustunde = ui.uzerinde(id, kutu);
        if (ustunde) ui.imlec = platform::Imlec::el;
        const float t = ui.canlandir(id, ustunde ? 1.0f : 0.0f, 16);
        const ui::Renk vurgu = arac_rengi(arac.kimlik());

        ui.dikd_doldur(kutu, ui::karistir(p[2], ui::alfali(vurgu, 0.12f), t), 12);
        ui.kenarlik_ciz(kutu, ui::karistir(p[3], vurgu, t), 12, 1);
        ui.simge_ciz(arac.simge(),
                     {kutu.x + KUTU_W / 2 - SIMGE / 2, kutu.y + SIMGE_Y, SIMGE, SIMGE},
                     acik_vurgu(vurgu, ui.tema.koyu), 2);
        ui.yazi_yaz({kutu.x, kutu.y + AD_YAZI_Y, KUTU_W, AD_YAZI_H}, arac.baslik(), 12.5f, p[5],
                    500, 1, false, true);

        if (ui.tiklandi(id, kutu)) {
            const std::vector<std::u16string> dosyalar = std::move(secim_bekleyen);
            secim_bekleyen.clear();
            araci_ac(&arac);
            arac.dosya_ekle(*this, dosyalar);
            return;
        }
    }

    if (ui.tus_basildi(platform::TUS_KACIS))
        secim_bekleyen.clear();
    else if (yanina_tiklandi(ui, PANEL, ARKA_PLAN, panel))
        secim_bekleyen.clear();
}
