#pragma once
// Opening a file or folder with the program the desktop assigns to it.

#include <string_view>

namespace platform {

// Hands the absolute UTF-16 path to the desktop as a file URL (never through a shell, so
// no character of the name is interpreted). false when the desktop has no program for it.
bool varsayilan_programla_ac(std::u16string_view yol);

}  // namespace platform
