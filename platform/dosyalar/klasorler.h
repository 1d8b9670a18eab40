#pragma once
// The user's known folders.

#include <string>

namespace platform {

// The user's Downloads folder as the desktop names it (XDG_DOWNLOAD_DIR in
// user-dirs.dirs, else the home folder's "Downloads"), UTF-8; empty when there is no
// home folder to put it under. Whether the folder exists is not checked.
std::string indirilenler_klasoru();

}  // namespace platform
