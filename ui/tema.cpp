/*
 * Builds the light and the dark palette from colours written as 0xRRGGBB, with an optional
 * opacity. Both functions fill the whole array by position, so a colour must sit at the same place
 * in both lists, and a list that is too short still compiles and leaves its last entries at their
 * default.
 */
#include "ui/tema.h"

#include <cstdint>

namespace ui {
namespace {

// Each byte becomes a fraction of 255: in 0xf4f5f8 the red 0xf4 is 244, or about 0.957.
constexpr Renk onaltilik(std::uint32_t rgb, float alfa = 1) {
    return Renk{static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alfa};
}

}  // namespace

Tema acik_tema() {
    Tema t;
    t.koyu = false;
    t.renkler = {onaltilik(0xf4f5f8), onaltilik(0xffffff), onaltilik(0xeef1f5),
                 onaltilik(0xe3e6eb), onaltilik(0xcfd5dd), onaltilik(0x111827),
                 onaltilik(0x6b7280), onaltilik(0xa3a9b3), onaltilik(0x2563eb),
                 onaltilik(0x1d4ed8), onaltilik(0xe8f0fe), onaltilik(0x1d4ed8),
                 onaltilik(0xdc2626), onaltilik(0xfdecec), onaltilik(0x16a34a),
                 onaltilik(0xe7f6ec), onaltilik(0x374151), onaltilik(0xeef1f5),
                 onaltilik(0x0f172a, 0.05f), onaltilik(0x0f172a, 0.35f)};
    return t;
}

Tema koyu_tema() {
    Tema t;
    t.koyu = true;
    // Unlike the light tints, entries 10, 13 and 15 are translucent here and take on the surface
    // beneath them.
    t.renkler = {onaltilik(0x111318), onaltilik(0x1b1e25), onaltilik(0x252932),
                 onaltilik(0x2c313b), onaltilik(0x3a404c), onaltilik(0xe8eaee),
                 onaltilik(0x9aa1ad), onaltilik(0x5d6470), onaltilik(0x3b82f6),
                 onaltilik(0x60a5fa), onaltilik(0x1e3a8a, 0.45f), onaltilik(0x93c5fd),
                 onaltilik(0xef4444), onaltilik(0x7f1d1d, 0.45f), onaltilik(0x22c55e),
                 onaltilik(0x14532d, 0.5f), onaltilik(0xc9ced6), onaltilik(0x2a2f39),
                 onaltilik(0x000000, 0.18f), onaltilik(0x000000, 0.55f)};
    return t;
}

}  // namespace ui
