// Eased values of ui::Baglam.
#include "ui/baglam.h"

#include <cmath>

namespace ui {

float Baglam::canlandir(Kimlik id, float hedef_deger, float hiz) {
    auto [it, yeni] = animasyonlar.try_emplace(id, hedef_deger);
    if (yeni) return hedef_deger;  // a value starts at its first target, without motion
    float& deger = it->second;
    const float v = deger + (hedef_deger - deger) * (1 - std::exp(-hiz * kare_suresi));
    if (std::fabs(hedef_deger - v) > 0.002f) {
        deger = v;
        canli = true;
        return v;
    }
    deger = hedef_deger;
    return hedef_deger;
}

}  // namespace ui
