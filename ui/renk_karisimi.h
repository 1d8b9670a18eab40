#pragma once
// Colour arithmetic shared by the widgets.

#include "ui/tema.h"

namespace ui {

// Every channel, alpha included, k of the way from a to b.
constexpr Renk karistir(Renk a, Renk b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k,
            a.a + (b.a - a.a) * k};
}

// The colour with its alpha multiplied by carpan.
constexpr Renk alfali(Renk renk, float carpan) {
    renk.a *= carpan;
    return renk;
}

inline constexpr Renk BEYAZ{1, 1, 1, 1};

}  // namespace ui
