#pragma once
// Files as the core needs them: replacing moves, deletion, folder creation and
// syncing, and a checked writer over an exclusively created or unnamed file. Paths
// are UTF-8 bytes, separator '/'. Nothing here throws but std::bad_alloc; failures
// are answered with false and, where a caller shows them, the system's error sorted
// by its cause (platform/sistem/sistem_hatasi.h).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sistem/sistem_hatasi.h"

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

// Flushes the folder's own entries to the disk (fsync on the folder), so that a file
// named or moved into it stays named after a power cut. False, with the system's
// error in `hata`, when the folder cannot be opened or the flush fails; a file system
// that has nothing to flush for folders counts as success.
bool klasoru_esitle(const std::string& klasor, SistemHatasi& hata);

// Flushes everything written on the file system that holds `klasor` (syncfs): one
// flush of the disk for many new files, where a flush of each would cost one each. It
// also writes out what other programs left on that file system. False, with the
// system's error in `hata`, when it cannot be opened or a write-back failed.
bool dosya_sistemini_esitle(const std::string& klasor, SistemHatasi& hata);

// The same, with the wait given up as soon as `vazgec` reads true (false then, with
// `hata` untouched): the sync runs on a thread of its own and finishes there alone.
bool dosya_sistemini_esitle(const std::string& klasor, SistemHatasi& hata, const std::atomic<bool>* vazgec);

// The folder a path lies in: the text before its last '/', "/" for a file at the
// root, "." for a bare name.
std::string ust_klasor(const std::string& yol);

// The longest name of one file or folder (one path component) that the file systems
// take, in bytes.
std::size_t ad_siniri();

// A new file written through a buffer, every system call checked. `ac` creates the
// file exclusively: it fails when any file, folder or link already has the name, so
// no existing file is ever truncated and no planted link is followed. `adsiz_ac`
// creates it unnamed in a folder instead (O_TMPFILE): nothing appears there until
// `adlandir` gives it a name, and closed or killed unnamed it is gone. `esitle`
// writes what is buffered and flushes it to the disk (fsync), `kapat` does the same
// and closes; both answer true only when all of that succeeded: a full disk or a
// refused write is never taken for success. A large file is flushed in the
// background while it is written, so the fsync finds little left to do; a failure
// of that flush fails `esitle` and `kapat` too. After a failure `hata` describes it
// (the system's error). The destructor closes an unclosed file without checking; it
// never deletes a named one.
class YazmaDosyasi {
public:
    YazmaDosyasi();
    ~YazmaDosyasi();
    YazmaDosyasi(const YazmaDosyasi&) = delete;
    YazmaDosyasi& operator=(const YazmaDosyasi&) = delete;

    bool ac(const std::string& yol);              // false if the name is taken or the folder is missing
    // False when the folder is missing or refuses; `adsiz_olmaz` then tells whether
    // its file system has no unnamed files at all (vfat, some network file systems).
    bool adsiz_ac(const std::string& klasor);
    bool adsiz_olmaz() const { return adsiz_olmaz_; }
    bool yaz(const void* veri, std::size_t uzunluk);  // false after the first failed write
    bool esitle();                                // flush, fsync; the file stays open
    // Hands what is buffered to the system without fsync, for a file that a later
    // dosya_sistemini_esitle covers; esitlendi then tells the file so.
    bool sisteme_ver();
    void esitlendi();  // a sync of the file system after sisteme_ver: kapat needs no fsync
    // The path at which the open file reads back (also unnamed: through /proc).
    std::string okuma_yolu() const;
    // Gives an unnamed file the name `yol` (linkat), never replacing anything there:
    // false when the name is taken (a file, folder or link, even dangling) or the
    // system refuses, and the file stays unnamed.
    bool adlandir(const std::string& yol);
    bool kapat();                                 // flush, fsync, close; false if any of them failed
    const SistemHatasi& hata() const { return hata_; }

private:
    class ArkaBosaltici;
    bool hazirla();                   // before an open: nothing open yet, the buffer had
    bool acildi(int fd, bool adsiz);  // takes over what open(2) gave
    bool bosalt();          // writes the buffer out
    bool sisteme_yaz(const char* veri, std::size_t uzunluk);  // all of it, or false
    void arkada_bosalt();  // asks for a background flush of what was written

    int fd_ = -1;
    bool adsiz_ = false;        // opened by adsiz_ac
    bool adsiz_olmaz_ = false;  // the last adsiz_ac met a file system without unnamed files
    bool bozuk_ = false;  // a write or a flush failed; later writes and kapat fail too
    bool esit_ = false;   // synced, nothing written since
    std::uint64_t yazilan_ = 0;  // bytes handed to the system
    std::uint64_t istenen_ = 0;  // of which a background flush was asked for
    std::unique_ptr<ArkaBosaltici> arka_;
    std::string yol_;  // the name given to ac
    std::string tampon_;
    SistemHatasi hata_;
};

}  // namespace platform
