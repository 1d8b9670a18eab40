#pragma once
// The selection rule the single-PDF tools share for a click on a page.

#include <cstdint>
#include <set>

// One click on position i, with the modifiers held at its release:
//   Shift and an anchor (≥ 0) ... every position between the anchor and i is added
//   Ctrl, or toggle mode ........ i is added, or removed when it was selected
//   otherwise ................... the selection becomes {i}, or empty when it was {i}
// In every case the anchor becomes i. A Shift-click without an anchor is the same
// click without Shift.
void secim_tikla(std::set<int32_t>& secim, int32_t& capa, int32_t i, bool ctrl, bool shift,
                 bool degistirme_kipi);
