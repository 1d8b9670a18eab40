#pragma once
// Files as the core needs them: replacing moves, deletion, folder creation and a
// checked writer over an exclusively created file. Paths are UTF-8 bytes, separator
// '/'. Nothing here throws but std::bad_alloc; failures are answered with false and,
// where a caller shows them, the system's own description of the failure.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Moves the file `kaynak` over `hedef`, replacing a file already there; both must
// be on one volume. A folder at `hedef` is never replaced. False when the system refuses.
bool yerine_tasi(const std::string& kaynak, const std::string& hedef);

// Deletes a file (never a folder). False when nothing was deleted (missing file
// included).
bool dosya_sil(const std::string& yol);

// Creates the folder and every missing folder above it. True when the path is a
// folder afterwards (also when it already was); false when a file stands in the
// way or the system refuses.
bool klasor_olustur(const std::string& yol);

// Creates the one folder `yol`, and only when nothing of that name exists (a file,
// a folder or a link, even a dangling one); the folder above must exist already.
// False when the name is taken, the folder above is missing or the system refuses.
bool yeni_klasor(const std::string& yol);

// A new file written through a buffer, every system call checked. `ac` creates the
// file exclusively: it fails when any file, folder or link already has the name, so
// no existing file is ever truncated and no planted link is followed. `kapat`
// writes what is buffered, flushes it to the disk (fsync) and closes, and answers
// true only when all of that succeeded: a full disk or a refused write is never
// taken for success. A large file is flushed in the background while it is
// written, so the fsync in `kapat` finds little left to do; a failure of that
// flush fails `kapat` too. After a failure `hata` describes it (the system's text).
// The destructor closes an unclosed file without checking; it never deletes it.
class YazmaDosyasi {
public:
    YazmaDosyasi();
    ~YazmaDosyasi();
    YazmaDosyasi(const YazmaDosyasi&) = delete;
    YazmaDosyasi& operator=(const YazmaDosyasi&) = delete;

    bool ac(const std::string& yol);              // false if the name is taken or the folder is missing
    bool yaz(const void* veri, std::size_t uzunluk);  // false after the first failed write
    bool kapat();                                 // flush, fsync, close; false if any of them failed
    const std::string& hata() const { return hata_; }

private:
    class ArkaBosaltici;
    bool bosalt();          // writes the buffer out
    void arkada_bosalt();  // asks for a background flush of what was written

    int fd_ = -1;
    bool bozuk_ = false;  // a write failed; later writes and kapat fail too
    std::uint64_t yazilan_ = 0;  // bytes handed to the system
    std::uint64_t istenen_ = 0;  // of which a background flush was asked for
    std::unique_ptr<ArkaBosaltici> arka_;
    std::string tampon_;
    std::string hata_;
};

}  // namespace platform
