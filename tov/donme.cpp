/*
 * Reduces a /Rotate value to a quarter turn by whole division and remainder.
 */
#include "tov/donme.h"

#include <cmath>

namespace tov {

int gorunen_donme(QPDFObjectHandle donme) {
    if (!donme.isNumber()) return 0;
    const double deger = std::trunc(donme.getNumericValue());
    // The bound also keeps the cast to int in range.
    if (!(std::fabs(deger) < 1e9)) return 0;  // NaN or absurd: no turn
    int ceyrek = static_cast<int>(deger) / 90 % 4;
    // In C++ the remainder keeps the sign: -100 / 90 is -1 and stays -1, so adding 4 gives 3, or
    // 270.
    if (ceyrek < 0) ceyrek += 4;
    return ceyrek * 90;
}

}  // namespace tov
