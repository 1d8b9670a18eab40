/*
 * Turns one click into a new selection and anchor; Shift with an anchor is tested before Ctrl, so
 * with both held the range is added.
 */
#include "araclar/sayfa_secimi.h"

#include <algorithm>

void secim_tikla(std::set<int32_t>& secim, int32_t& capa, int32_t i, bool ctrl, bool shift,
                 bool degistirme_kipi) {
    if (shift && capa >= 0) {
        for (int32_t k = std::min(capa, i); k <= std::max(capa, i); ++k) secim.insert(k);
    } else if (ctrl || degistirme_kipi) {
        if (secim.erase(i) == 0) secim.insert(i);
    } else if (secim.size() == 1 && *secim.begin() == i) {
        secim.clear();
    } else {
        secim = {i};
    }
    capa = i;
}
