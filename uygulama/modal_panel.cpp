/*
 * Draws a modal window's scrim, shadow and panel from one eased fade value, and detects clicks
 * beside that panel.
 */
#include "uygulama/modal_panel.h"

#include "ui/renk_karisimi.h"

namespace {

constexpr float HIZ = 16;
constexpr float KAYMA = 20;  // the panel rises by this much as it fades in
constexpr float YARICAP = 16;

bool icinde(ui::Nokta n, ui::Dikd r) {
    return r.x <= n.x && n.x < r.x + r.w && r.y <= n.y && n.y < r.y + r.h;
}

}  // namespace

std::optional<ui::Dikd> modal_panel_ciz(ui::Baglam& ui, ui::Kimlik solma, bool acik, float w,
                                        float h) {
    const float a = ui.canlandir(solma, acik ? 1.0f : 0.0f, HIZ);
    if (a < 0.01f) return std::nullopt;
    const auto& p = ui.tema.renkler;
    const float W = ui.boyut.w, H = ui.boyut.h;
    ui.dikd_doldur({0, 0, W, H}, ui::alfali(p[19], a));
    // At a = 0.5 the panel sits 10 below its centred place; at 1 the offset is gone.
    const ui::Dikd panel{W / 2 - w / 2, H / 2 - h / 2 + KAYMA * (1 - a), w, h};
    ui.golge_ciz(panel, YARICAP, 2 * a);
    ui.dikd_doldur(panel, ui::alfali(p[1], a), YARICAP);
    return panel;
}

bool yanina_tiklandi(ui::Baglam& ui, ui::Kimlik panel_kimligi, ui::Kimlik arka_plan,
                     ui::Dikd panel) {
    // Has to come first: the scrim's rectangle below also covers the panel and would otherwise
    // take its press.
    ui.basili(panel_kimligi, panel);
    return ui.tiklandi(arka_plan, {0, 0, ui.boyut.w, ui.boyut.h}) && !icinde(ui.fare, panel);
}
