#pragma once
// Who runs the program, what belongs to that user, and the user's own folders: what the
// uninstall mode checks before it deletes anything. Paths are UTF-8 bytes.

#include <string>
#include <vector>

namespace platform {

bool yonetici_mi();  // the effective user is root

// The path itself (a link, not its target) exists and belongs to the effective user.
bool kullanicinin_mi(const std::string& yol);

// The folders a program must never delete: the home folder, the XDG user folders
// (desktop, documents, downloads, music, pictures, videos) and the XDG base folders
// (config, data, cache, runtime), as the system names them.
std::vector<std::string> kullanici_klasorleri();

}  // namespace platform
