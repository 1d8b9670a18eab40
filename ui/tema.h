#pragma once
// The two palettes. Screens and widgets name a colour by its index:
//
//   0 window background          10 accent tint
//   1 surface (panels, cards)    11 accent text
//   2 raised surface             12 danger
//   3 raised surface, stronger   13 danger tint
//   4 border                     14 success
//   5 text, strong               15 success tint
//   6 text, secondary            16 neutral (icons at rest)
//   7 text, faint (disabled)     17 neutral surface
//   8 accent                     18 shadow
//   9 accent, hover              19 scrim (behind modal windows)

#include <array>

#include "platform/pencere/cizim.h"

namespace ui {

using Renk = platform::Renk;

struct Tema {
    bool koyu = false;               // false light, true dark
    std::array<Renk, 20> renkler{};  // opaque black until a palette is applied
};

Tema acik_tema();  // koyu false
Tema koyu_tema();  // koyu true

}  // namespace ui
