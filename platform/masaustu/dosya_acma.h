#pragma once
// Opening a file or folder with the program the desktop assigns to it.

#include <string_view>

namespace platform {

// Hands the absolute path (the system's bytes) to the desktop as a file URL (never
// through a shell, so no character of the name is interpreted). false when the desktop
// has no program to start for it.
bool varsayilan_programla_ac(std::string_view yol);

}  // namespace platform
