#pragma once
// The window's icon (title bar, task switcher), drawn from an SVG document.

#include <string_view>

namespace platform {

class Pencere;

// Renders the document at the usual icon sizes and gives them to the window; nothing when
// the document cannot be read.
void pencere_simgesi_ayarla(Pencere& pencere, std::string_view svg_metni);

}  // namespace platform
