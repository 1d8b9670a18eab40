#pragma once
// The running program's own file and the files of one folder. Paths are UTF-8 bytes.

#include <string>
#include <vector>

namespace platform {

// The canonical path of the running executable (links resolved); empty when the system
// cannot tell.
std::string program_yolu();

// Names of the regular files directly in the folder (links are not followed, so a link
// is not listed), in no particular order; empty when the folder cannot be read.
std::vector<std::string> klasordeki_dosyalar(const std::string& klasor);

}  // namespace platform
