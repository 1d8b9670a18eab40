#pragma once
// A file opened for positioned reads, the way the PDF library reads its inputs: every
// read names its own position, so no seek is ever a system call of its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sistem/sistem_hatasi.h"

namespace platform {

class OkumaDosyasi {
public:
    // Opens the regular file at the UTF-8 path for reading. Never waits, whatever the
    // path names: a FIFO, device or folder is refused. Null when it cannot be opened;
    // then `neden`, if given, holds the system's error (none for a file not regular).
    static std::unique_ptr<OkumaDosyasi> ac(const std::string& yol, SistemHatasi* neden = nullptr);
    ~OkumaDosyasi();
    OkumaDosyasi(const OkumaDosyasi&) = delete;
    OkumaDosyasi& operator=(const OkumaDosyasi&) = delete;

    uint64_t boyut() const { return boyut_; }  // size when opened
    // Up to `adet` bytes from `konum` into `hedef`; `okunan` is how many (fewer at the
    // end of the file, 0 past it). False when the system refuses the read.
    bool oku(uint64_t konum, void* hedef, size_t adet, size_t& okunan) const;
    // The open file still has the size and modification time it had when opened
    // (fstat of the descriptor). A file replaced by a rename meanwhile is not this one:
    // the descriptor still reads the old file, unchanged.
    bool degismedi() const;

private:
    OkumaDosyasi(int fd, uint64_t boyut, int64_t saniye, int64_t nanosaniye)
        : fd_(fd), boyut_(boyut), saniye_(saniye), nanosaniye_(nanosaniye) {}
    int fd_;
    uint64_t boyut_;
    int64_t saniye_;  // modification time when opened
    int64_t nanosaniye_;
};

}  // namespace platform
