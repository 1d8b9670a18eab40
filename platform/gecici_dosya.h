#pragma once
// A new temporary file with a unique name in the user's temporary folder.

#include <cstdio>
#include <string>

namespace platform {

// Creates an empty file named `onek` + six unique characters in the temporary folder
// ($TMPDIR, else /tmp) with mkstemp (owner-only access, never an existing file) and
// opens it for binary writing. Gives the stream and sets `yol` (UTF-8). Null when the
// file cannot be made or opened; then no file is left behind and `yol` is empty.
std::FILE* gecici_dosya_ac(const std::string& onek, std::string& yol);

}  // namespace platform
