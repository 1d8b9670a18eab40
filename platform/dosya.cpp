#include "platform/dosya.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace platform {

namespace {

constexpr std::size_t tampon_boyu = 256 * 1024;

std::string sistem_metni(int kod) { return std::generic_category().message(kod); }

bool klasor_mu(const std::string& yol) {
    struct stat bilgi {};
    return ::stat(yol.c_str(), &bilgi) == 0 && S_ISDIR(bilgi.st_mode);
}

}  // namespace

bool yerine_tasi(const std::string& kaynak, const std::string& hedef) {
    // rename(2) never puts a file in place of a folder (EISDIR).
    return std::rename(kaynak.c_str(), hedef.c_str()) == 0;
}

bool dosya_sil(const std::string& yol) { return ::unlink(yol.c_str()) == 0; }

bool klasor_olustur(const std::string& yol) {
    if (yol.empty()) return false;
    // Every prefix ending before a separator, then the whole path.
    for (std::size_t i = 1; i <= yol.size(); ++i) {
        if (i < yol.size() && yol[i] != '/') continue;
        const std::string ara = yol.substr(0, i);
        if (::mkdir(ara.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return klasor_mu(yol);
}

bool yeni_klasor(const std::string& yol) {
    // mkdir(2) fails with EEXIST on any existing name and never follows a final link.
    return !yol.empty() && ::mkdir(yol.c_str(), 0777) == 0;
}

YazmaDosyasi::~YazmaDosyasi() {
    if (fd_ >= 0) ::close(fd_);
}

bool YazmaDosyasi::ac(const std::string& yol) {
    if (fd_ >= 0) {
        hata_ = sistem_metni(EBUSY);
        return false;
    }
    // The buffer first: running out of memory must not leave a file behind.
    tampon_.clear();
    tampon_.reserve(tampon_boyu);
    fd_ = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0) {
        hata_ = sistem_metni(errno);
        return false;
    }
    bozuk_ = false;
    return true;
}

bool YazmaDosyasi::yaz(const void* veri, std::size_t uzunluk) {
    if (fd_ < 0 || bozuk_) {
        if (hata_.empty()) hata_ = sistem_metni(EBADF);
        return false;
    }
    tampon_.append(static_cast<const char*>(veri), uzunluk);
    return tampon_.size() < tampon_boyu || bosalt();
}

bool YazmaDosyasi::bosalt() {
    std::size_t yazilan = 0;
    while (yazilan < tampon_.size()) {
        const ssize_t n = ::write(fd_, tampon_.data() + yazilan, tampon_.size() - yazilan);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes makes no progress; treat it as a full disk.
            hata_ = sistem_metni(n < 0 ? errno : ENOSPC);
            bozuk_ = true;
            tampon_.clear();
            return false;
        }
        yazilan += static_cast<std::size_t>(n);
    }
    tampon_.clear();
    return true;
}

bool YazmaDosyasi::kapat() {
    if (fd_ < 0) {
        if (hata_.empty()) hata_ = sistem_metni(EBADF);
        return false;
    }
    bool tamam = !bozuk_ && bosalt();
    if (tamam && ::fsync(fd_) != 0) {
        hata_ = sistem_metni(errno);
        tamam = false;
    }
    // close(2) may report a delayed write error (network file systems); the
    // descriptor is gone either way, so it is never retried.
    if (::close(fd_) != 0 && tamam) {
        hata_ = sistem_metni(errno);
        tamam = false;
    }
    fd_ = -1;
    return tamam;
}

}  // namespace platform
