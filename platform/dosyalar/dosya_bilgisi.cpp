/*
 * Each query makes one stat call of its own and keeps nothing, so two answers about one path may
 * describe different moments.
 */
#include "platform/dosyalar/dosya_bilgisi.h"

#include <sys/stat.h>

namespace platform {

std::optional<uint64_t> boyut(const std::string& yol) {
    struct stat bilgi {};
    if (::stat(yol.c_str(), &bilgi) != 0) return std::nullopt;
    return static_cast<uint64_t>(bilgi.st_size);
}

std::optional<uint64_t> degisme_zamani(const std::string& yol) {
    // Seconds from 1601 to 1970.
    constexpr int64_t kFarkSaniye = 11644473600;
    struct stat bilgi {};
    if (::stat(yol.c_str(), &bilgi) != 0) return std::nullopt;
    const int64_t saniye = static_cast<int64_t>(bilgi.st_mtim.tv_sec) + kFarkSaniye;
    // Checked before the cast: a negative count would wrap to a huge unsigned time.
    if (saniye < 0) return std::nullopt;
    // One second and 250 ns past the start of 1970 gives 116444736010000002.
    return static_cast<uint64_t>(saniye) * 10'000'000u + static_cast<uint64_t>(bilgi.st_mtim.tv_nsec) / 100;
}

bool var_mi(const std::string& yol) {
    struct stat bilgi {};
    return ::stat(yol.c_str(), &bilgi) == 0;
}

bool duzenli_dosya_mi(const std::string& yol) {
    struct stat bilgi {};
    return ::stat(yol.c_str(), &bilgi) == 0 && S_ISREG(bilgi.st_mode);
}

}  // namespace platform
