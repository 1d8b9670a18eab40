// The progress bar of ui::Baglam: an eased fill, or a stripe that sweeps while busy.
//
// It has no id text of its own: its eased fill lives under kimlik_uret("ilerleme") XOR
// the whole part of 7 x + y of its rectangle, so two bars drawn in different places keep
// apart.
#include "ui/baglam.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr std::int64_t SUPURME_MS = 1400;  // one sweep of the busy stripe

}  // namespace

void Baglam::ilerleme_cubugu(Dikd r, float deger, bool mesgul) {
    const auto& p = tema.renkler;
    const float yaricap = r.h / 2;
    dikd_doldur(r, p[2], yaricap);

    if (mesgul) {
        const std::int64_t ms = saat() / 1000000;
        const float oran = static_cast<float>(ms % SUPURME_MS) / static_cast<float>(SUPURME_MS);
        kirp_it(r);
        dikd_doldur({r.x - 0.3f * r.w + oran * 1.3f * r.w, r.y, 0.3f * r.w, r.h}, p[8], yaricap);
        kirp_cikar();
        canli = true;
        return;
    }

    // A NaN fraction would stay in the eased value for good; it counts as nothing done.
    const float hedef_deger = std::isnan(deger) ? 0.0f : std::clamp(deger, 0.0f, 1.0f);
    const float f = canlandir(konum_kimligi(kimlik_uret("ilerleme"), r.x, r.y), hedef_deger, 10);
    if (f > 0) dikd_doldur({r.x, r.y, std::max(f * r.w, r.h), r.h}, p[8], yaricap);
}

}  // namespace ui
