#pragma once
// Taking back a folder a job made, once the files it wrote there are gone.

#include <string>

namespace platform {

// Removes the folder `yol` (UTF-8) only when it is empty; never follows a link and never
// touches what is inside. False when nothing was removed (missing, not empty, refused).
bool bos_klasoru_sil(const std::string& yol);

}  // namespace platform
