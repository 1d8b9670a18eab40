#pragma once
// What the file system says of a path, without opening it. Paths are UTF-8 bytes.

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Size in bytes of whatever the path names (links followed); empty when it cannot be queried.
std::optional<uint64_t> boyut(const std::string& yol);

// Last-write time as a file time: 100-nanosecond steps since 1 January 1601 UTC (links
// followed); empty when it cannot be queried or lies before 1601.
std::optional<uint64_t> degisme_zamani(const std::string& yol);

// True when a file, folder or anything else of that name exists (links followed).
bool var_mi(const std::string& yol);

// True when the path names a regular file (links followed): not a folder, FIFO, socket
// or device, whose opening or reading may wait without end.
bool duzenli_dosya_mi(const std::string& yol);

}  // namespace platform
