#include "platform/dosyalar/okuma_dosyasi.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

std::unique_ptr<OkumaDosyasi> OkumaDosyasi::ac(const std::string& yol, SistemHatasi* neden) {
    // Without O_NONBLOCK the open of a FIFO would wait for a writer.
    const int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (neden != nullptr) *neden = sistem_hatasi(errno);
        return nullptr;
    }
    struct stat bilgi {};
    if (::fstat(fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<OkumaDosyasi>(new OkumaDosyasi(fd, static_cast<uint64_t>(bilgi.st_size),
                                                          bilgi.st_mtim.tv_sec, bilgi.st_mtim.tv_nsec));
}

OkumaDosyasi::~OkumaDosyasi() { ::close(fd_); }

bool OkumaDosyasi::oku(uint64_t konum, void* hedef, size_t adet, size_t& okunan) const {
    okunan = 0;
    auto* yer = static_cast<char*>(hedef);
    while (okunan < adet) {
        const ssize_t n = ::pread(fd_, yer + okunan, adet - okunan, static_cast<off_t>(konum + okunan));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        okunan += static_cast<size_t>(n);
    }
    return true;
}

bool OkumaDosyasi::degismedi() const {
    // Not the change time: a rename over the path drops the old file's link count,
    // which changes that, while the old file itself stays as it was.
    struct stat bilgi {};
    return ::fstat(fd_, &bilgi) == 0 && static_cast<uint64_t>(bilgi.st_size) == boyut_ &&
           bilgi.st_mtim.tv_sec == saniye_ && bilgi.st_mtim.tv_nsec == nanosaniye_;
}

}  // namespace platform
