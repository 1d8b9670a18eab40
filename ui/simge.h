#pragma once
// Icons: the SVG texts of the icon table (ui/simge_tablosu.h) made for one colour and
// stroke width, parsed once per key and device generation and cached in
// Baglam::simge_belgeleri. Baglam::simge_ciz draws them; these two functions are its steps.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ui/tema.h"

namespace ui {

// The cache key: the text name + "/" + the integer part of kalinlik × 10 ("check/20"), and
// the colour number (R << 16) | (G << 8) | B, each channel the integer part of × 255
// (clamped to 0..255). Alpha takes no part: icons are always drawn opaque.
std::pair<std::string, std::uint32_t> simge_anahtari(std::string_view ad, Renk renk,
                                                     float kalinlik);

// The SVG text of the icon named ad: "currentColor" replaced by "#rrggbb" (lower case) and,
// unless kalinlik is exactly 2, every stroke-width="2" by the width with six decimals and
// a decimal point whatever the locale (stroke-width="3.000000"). nullopt for a name that
// is not in the table.
std::optional<std::string> simge_metni(std::string_view ad, std::uint32_t renk_numarasi,
                                       float kalinlik);

}  // namespace ui
