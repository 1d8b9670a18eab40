/*
 * Turns a drawing position into an id, sorting out NaN and out-of-range values first because
 * converting them from double to integer is undefined behaviour.
 */
#include "ui/kimlik.h"

#include <cmath>

namespace ui {

Kimlik konum_kimligi(Kimlik temel, float x, float y) {
    const double deger = 7.0 * x + y;
    std::int64_t tam = 0;
    if (std::isnan(deger)) {
        tam = 0;
    } else if (deger >= 9223372036854775807.0) {
        tam = INT64_MAX;
    } else if (deger <= -9223372036854775808.0) {
        tam = INT64_MIN;
    } else {
        tam = static_cast<std::int64_t>(deger);
    }
    return temel ^ static_cast<Kimlik>(tam);
}

}  // namespace ui
