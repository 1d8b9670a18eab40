/*
 * Gets the descriptor of a nameless file in one of two ways, checks that /proc reaches it, and
 * hands it to a stream, whose fclose then closes it.
 */
#include "platform/dosyalar/gecici_dosya.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace platform {

namespace {

// The name lives only between mkstemp and unlink.
int adi_silinmis_dosya(const std::string& klasor) {
    const std::string kalip = klasor + "/tvkXXXXXX";
    std::vector<char> ad(kalip.begin(), kalip.end());
    // mkostemp rewrites the X's in place, so it needs a writable, terminated buffer.
    ad.push_back('\0');
    const int fd = ::mkostemp(ad.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (::unlink(ad.data()) != 0) {
        ::close(fd);
        ::unlink(ad.data());
        return -1;
    }
    return fd;
}

}  // namespace

std::FILE* adsiz_gecici_dosya_ac(std::string& okuma_yolu) {
    okuma_yolu.clear();
    std::error_code hata;
    const std::string klasor = std::filesystem::temp_directory_path(hata).string();
    if (hata) return nullptr;
    int fd = ::open(klasor.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    // A file system without unnamed files answers EOPNOTSUPP (older kernels EISDIR).
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) fd = adi_silinmis_dosya(klasor);
    if (fd < 0) return nullptr;
    const std::string yol = "/proc/self/fd/" + std::to_string(fd);
    // A failed fdopen leaves the descriptor open, so the close below serves both failures.
    std::FILE* dosya = ::access(yol.c_str(), R_OK) == 0 ? ::fdopen(fd, "wb") : nullptr;
    if (dosya == nullptr) {
        ::close(fd);
        return nullptr;
    }
    // Set only on success: every failed return leaves the path as cleared at the top.
    okuma_yolu = yol;
    return dosya;
}

}  // namespace platform
