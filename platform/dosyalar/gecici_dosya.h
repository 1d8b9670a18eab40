#pragma once
// A temporary file that has no name, so that a killed process leaves nothing of it.

#include <cstdio>
#include <string>

namespace platform {

// Creates an empty file in the temporary folder ($TMPDIR, else /tmp), owner-only, that
// no name points at: made unnamed (O_TMPFILE) where the folder's file system can, else
// made by mkstemp and its name removed at once. It is gone when the stream is closed,
// and with a killed process. Gives the stream, open for binary writing, and sets
// `okuma_yolu` to the path at which the open file reads back (through /proc, while the
// stream is open). Null when the file cannot be made or read back; then nothing is
// left behind and `okuma_yolu` is empty.
std::FILE* adsiz_gecici_dosya_ac(std::string& okuma_yolu);

}  // namespace platform
