#include "tov/rapor.h"

#include <cmath>

#include "tov/hata.h"

namespace tov {

void Rapor::bildir(double kesir) {
    if (!ilerleme) return;
    // Clamp in floating point first: converting NaN, an infinity or a huge double to
    // an integer is undefined.
    double yuzde = kesir * 100.0;
    if (!(yuzde >= 0.0)) yuzde = 0.0;  // negative or NaN
    if (yuzde > 100.0) yuzde = 100.0;
    const auto p = static_cast<int32_t>(yuzde);
    if (p == son_yuzde) return;
    son_yuzde = p;
    ilerleme(p);
}

void Rapor::iptal_denetle() const {
    if (iptal != nullptr && iptal->load()) throw Iptal();
}

}  // namespace tov
