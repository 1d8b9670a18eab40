/*
 * Defines the program's own open, open64 and fsync, which hand calls to the next definition unless
 * a switch makes them fail. Scoped objects set the switches on construction and clear them on
 * destruction. The switches are process-wide atomics, so calls from other threads obey them too.
 */
#include "ortak/dosya_sistemi_kancasi.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>

namespace {

std::atomic<bool> adsiz_yok{false};
std::atomic<bool> klasor_esitlenmez{false};
std::atomic<int> esitlemeler{0};
std::atomic<int> dosya_esitleme_hatasi{0};

using Open = int (*)(const char*, int, ...);
using Fsync = int (*)(int);

// O_TMPFILE includes the O_DIRECTORY bit, so every bit must match; a nonzero test would also catch
// plain folder opens.
bool adsiz_istendi(int bayrak) { return (bayrak & O_TMPFILE) == O_TMPFILE; }

mode_t kip(int bayrak, va_list& argumanlar) {
    // Callers pass a mode only with these flags, and reading an absent variadic argument is
    // undefined, so other opens get 0.
    return (bayrak & O_CREAT) != 0 || adsiz_istendi(bayrak) ? va_arg(argumanlar, mode_t) : 0;
}

int ac(Open gercek, const char* yol, int bayrak, mode_t izin) {
    if (adsiz_yok && adsiz_istendi(bayrak)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return gercek(yol, bayrak, izin);
}

}  // namespace

namespace ortak {

// Switches don't nest: the first object destroyed clears its switch for any other still alive.
AdsizDosyaYok::AdsizDosyaYok() { adsiz_yok = true; }
AdsizDosyaYok::~AdsizDosyaYok() { adsiz_yok = false; }
KlasorEsitlenmez::KlasorEsitlenmez() { klasor_esitlenmez = true; }
KlasorEsitlenmez::~KlasorEsitlenmez() { klasor_esitlenmez = false; }
DosyaEsitlenmez::DosyaEsitlenmez(int kod) { dosya_esitleme_hatasi = kod; }
DosyaEsitlenmez::~DosyaEsitlenmez() { dosya_esitleme_hatasi = 0; }

int klasor_esitlemeleri() { return esitlemeler; }

bool adsiz_dosya_olur(const char* klasor) {
    // Passes through the hook below, so the answer is false while an AdsizDosyaYok lives.
    const int fd = ::open(klasor, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

}  // namespace ortak

extern "C" int open(const char* yol, int bayrak, ...) {
    va_list argumanlar;
    va_start(argumanlar, bayrak);
    const mode_t izin = kip(bayrak, argumanlar);
    va_end(argumanlar);
    // RTLD_NEXT skips this definition; calling open by name would recurse.
    static const auto gercek = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"));
    return ac(gercek, yol, bayrak, izin);
}

extern "C" int open64(const char* yol, int bayrak, ...) {
    va_list argumanlar;
    va_start(argumanlar, bayrak);
    const mode_t izin = kip(bayrak, argumanlar);
    va_end(argumanlar);
    static const auto gercek = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"));
    return ac(gercek, yol, bayrak, izin);
}

extern "C" int fsync(int fd) {
    struct stat bilgi {};
    if (::fstat(fd, &bilgi) == 0 && S_ISDIR(bilgi.st_mode)) {
        // Counted before the failure check, so refused folder syncs count too.
        ++esitlemeler;
        if (klasor_esitlenmez) {
            errno = EIO;
            return -1;
        }
    } else if (const int kod = dosya_esitleme_hatasi; kod != 0) {
        errno = kod;
        return -1;
    }
    static const auto gercek = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return gercek(fd);
}
