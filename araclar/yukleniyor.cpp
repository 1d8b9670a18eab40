/*
 * Turns the clock into a repeating phase and draws the dots with an opacity taken from it.
 */
#include "araclar/yukleniyor.h"

#include <cmath>
#include <numbers>

#include "ui/renk_karisimi.h"

float dongu_saniyesi(const ui::Baglam& b) {
    const std::int64_t ms = b.saat() / 1'000'000;
    return static_cast<float>(ms % 1'000'000) / 1000.0f;
}

void yukleniyor_ciz(ui::Baglam& b, float cx, float cy, float r) {
    const float s = dongu_saniyesi(b) * 1.4f;
    for (int i = 0; i < 8; ++i) {
        // Each dot lags an eighth of a cycle; opacity falls from 0.9 to 0.15. The 1000 s wrap
        // spans 1400 whole cycles, so nothing jumps.
        const float f = s - 0.125f * static_cast<float>(i) + 10;
        const float kesir = f - std::floor(f);
        const float aci = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
        b.daire_doldur(cx + r * std::cos(aci), cy + r * std::sin(aci), 0.18f * r,
                       ui::alfali(b.tema.renkler[6], (1 - kesir) * 0.75f + 0.15f));
    }
    b.yeniden_ciz = true;
}
