/*
 * Answers questions about a path with one stat call each, so a symbolic link is judged by its
 * target and a dangling one counts as missing.
 */
#include "platform/dosya_bilgisi.h"

#include <sys/stat.h>

namespace platform {

std::optional<uint64_t> boyut(const std::string& yol) {
    struct stat bilgi {};
    if (::stat(yol.c_str(), &bilgi) != 0) return std::nullopt;
    return static_cast<uint64_t>(bilgi.st_size);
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
