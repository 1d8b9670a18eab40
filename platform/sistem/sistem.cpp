/*
 * Asks the Linux kernel about the process and the calling thread: the affinity mask, memory
 * counters summed from /proc text, and the nice value. Nothing is kept between calls, and a failed
 * query comes back as a value rather than an exception.
 */
#include "platform/sistem/sistem.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

// Sums the "kB" values of the lines of a /proc file whose names are listed; false when the
// file cannot be read.
bool kb_topla(const char* dosya, const char* const* adlar, int ad_sayisi, uint64_t& toplam) {
    std::FILE* f = std::fopen(dosya, "re");
    if (f == nullptr) return false;
    char satir[256];
    toplam = 0;
    while (std::fgets(satir, sizeof satir, f) != nullptr) {
        for (int i = 0; i < ad_sayisi; ++i) {
            const size_t uzunluk = std::strlen(adlar[i]);
            // The colon makes the match whole: "Swap" takes the line "Swap:" but not "SwapPss:",
            // which would count swapped pages twice.
            if (std::strncmp(satir, adlar[i], uzunluk) == 0 && satir[uzunluk] == ':') {
                unsigned long long kb = 0;
                // /proc gives kB, the counters are bytes: "VmRSS: 2048 kB" adds 2097152. A listed
                // name that is not in the file adds nothing and is no failure.
                if (std::sscanf(satir + uzunluk + 1, "%llu", &kb) == 1) toplam += kb * 1024;
            }
        }
    }
    std::fclose(f);
    return true;
}

pid_t is_parcacigi_kimligi() { return static_cast<pid_t>(::syscall(SYS_gettid)); }

}  // namespace

unsigned kullanilabilir_islemci_sayisi() {
    cpu_set_t kume;
    CPU_ZERO(&kume);
    // Pid 0 means the calling thread, so a thread with a narrower mask of its own gets its own
    // count.
    if (::sched_getaffinity(0, sizeof kume, &kume) != 0) return 0;
    return static_cast<unsigned>(CPU_COUNT(&kume));
}

BellekSayaclari bellek_sayaclari() {
    static const char* const ozel_adlar[] = {"Private_Clean", "Private_Dirty", "Swap"};
    static const char* const yerlesik_ad[] = {"VmRSS"};
    static const char* const tepe_ad[] = {"VmHWM"};
    BellekSayaclari s;
    // One unreadable file zeroes all three counters, so a caller never gets a mix of real values
    // and zeros.
    if (!kb_topla("/proc/self/smaps_rollup", ozel_adlar, 3, s.ozel) ||
        !kb_topla("/proc/self/status", yerlesik_ad, 1, s.yerlesik) ||
        !kb_topla("/proc/self/status", tepe_ad, 1, s.tepe_yerlesik)) {
        return {};
    }
    return s;
}

std::optional<int> is_parcacigi_onceligi() {
    // -1 is also a valid nice value, so only errno tells it from a failure; it must be cleared
    // first because a successful call leaves an old value there.
    errno = 0;
    const int deger = ::getpriority(PRIO_PROCESS, static_cast<id_t>(is_parcacigi_kimligi()));
    if (deger == -1 && errno != 0) return std::nullopt;
    return deger;
}

bool is_parcacigi_onceligini_ayarla(int nice_degeri) {
    return ::setpriority(PRIO_PROCESS, static_cast<id_t>(is_parcacigi_kimligi()), nice_degeri) == 0;
}

}  // namespace platform
