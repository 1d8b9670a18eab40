#include "platform/dosyalar/dosya.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

namespace {

constexpr std::size_t tampon_boyu = 256 * 1024;
// After every this many bytes the data written so far is flushed to the disk in the
// background, so the closing fsync finds little left to do.
constexpr std::uint64_t arka_bosaltma_araligi = 8 * 1024 * 1024;

bool klasor_mu(const std::string& yol) {
    struct stat bilgi {};
    return ::stat(yol.c_str(), &bilgi) == 0 && S_ISDIR(bilgi.st_mode);
}

}  // namespace

// A thread that runs fdatasync on request while the writer goes on writing. A
// failure seen here is not reported again by a later fsync, so it is kept.
class YazmaDosyasi::ArkaBosaltici {
public:
    explicit ArkaBosaltici(int fd) : fd_(fd), is_([this] { calis(); }) {}
    ~ArkaBosaltici() {
        {
            std::lock_guard kilit(kilit_);
            bitti_ = true;
        }
        uyandir_.notify_one();
        is_.join();
    }
    ArkaBosaltici(const ArkaBosaltici&) = delete;
    ArkaBosaltici& operator=(const ArkaBosaltici&) = delete;

    void iste() {
        {
            std::lock_guard kilit(kilit_);
            istek_ = true;
        }
        uyandir_.notify_one();
    }
    int hata() {
        std::lock_guard kilit(kilit_);
        return hata_;
    }

private:
    void calis() {
        std::unique_lock kilit(kilit_);
        for (;;) {
            uyandir_.wait(kilit, [this] { return istek_ || bitti_; });
            if (bitti_) return;
            istek_ = false;
            kilit.unlock();
            const int kod = ::fdatasync(fd_) == 0 ? 0 : errno;
            kilit.lock();
            if (hata_ == 0) hata_ = kod;
        }
    }

    const int fd_;
    std::mutex kilit_;
    std::condition_variable uyandir_;
    bool istek_ = false;
    bool bitti_ = false;
    int hata_ = 0;
    std::thread is_;  // last: starts once the rest is set up
};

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

bool dosya_sistemini_esitle(const std::string& klasor, SistemHatasi& hata) {
    return dosya_sistemini_esitle(klasor, hata, nullptr);
}

bool dosya_sistemini_esitle(const std::string& klasor, SistemHatasi& hata, const std::atomic<bool>* vazgec) {
    const int fd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        hata = sistem_hatasi(errno);
        return false;
    }
    // syncfs(2) reports a failed write-back of any file there since Linux 5.8.
    struct Esitleme {
        std::mutex kilit;
        std::condition_variable bitti_sinyali;
        bool bitti = false;
        int hata_kodu = 0;
    };
    auto esitleme = std::make_shared<Esitleme>();
    auto esitle = [fd, esitleme] {
        const int kod = ::syncfs(fd) == 0 ? 0 : errno;
        ::close(fd);
        std::lock_guard kilit(esitleme->kilit);
        esitleme->hata_kodu = kod;
        esitleme->bitti = true;
        esitleme->bitti_sinyali.notify_all();
    };
    bool arkada = false;
    if (vazgec != nullptr) {
        // On a busy disk the sync takes seconds and cannot be interrupted: the thread
        // owns the descriptor, so a wait given up leaves the sync to end on its own.
        try {
            std::thread(esitle).detach();
            arkada = true;
        } catch (const std::system_error&) {
        }
    }
    if (!arkada) esitle();
    std::unique_lock kilit(esitleme->kilit);
    while (!esitleme->bitti) {
        if (vazgec != nullptr && vazgec->load()) return false;
        esitleme->bitti_sinyali.wait_for(kilit, std::chrono::milliseconds(10));
    }
    if (esitleme->hata_kodu != 0) {
        hata = sistem_hatasi(esitleme->hata_kodu);
        return false;
    }
    return true;
}

bool klasoru_esitle(const std::string& klasor, SistemHatasi& hata) {
    const int fd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        hata = sistem_hatasi(errno);
        return false;
    }
    // EINVAL: the file system keeps nothing of a folder to flush.
    const bool tamam = ::fsync(fd) == 0 || errno == EINVAL;
    if (!tamam) hata = sistem_hatasi(errno);
    ::close(fd);
    return tamam;
}

std::string ust_klasor(const std::string& yol) {
    const std::size_t son = yol.rfind('/');
    if (son == std::string::npos) return ".";
    return son == 0 ? "/" : yol.substr(0, son);
}

std::size_t ad_siniri() { return NAME_MAX; }

YazmaDosyasi::YazmaDosyasi() = default;

YazmaDosyasi::~YazmaDosyasi() {
    arka_.reset();
    if (fd_ >= 0) ::close(fd_);
}

bool YazmaDosyasi::ac(const std::string& yol) {
    if (!hazirla()) return false;
    yol_ = yol;
    return acildi(::open(yol.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666), false);
}

bool YazmaDosyasi::adsiz_ac(const std::string& klasor) {
    if (!hazirla()) return false;
    yol_.clear();
    // The folder itself may be a link (a Downloads folder often is); the file has no
    // name of its own to follow.
    if (!acildi(::open(klasor.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666), true)) return false;
    // Without /proc the file could be neither read back nor named.
    if (::access(okuma_yolu().c_str(), F_OK) != 0) {
        hata_ = sistem_hatasi(errno);
        ::close(fd_);
        fd_ = -1;
        adsiz_olmaz_ = true;
        return false;
    }
    return true;
}

bool YazmaDosyasi::hazirla() {
    adsiz_olmaz_ = false;
    if (fd_ >= 0) {
        hata_ = sistem_hatasi(EBUSY);
        return false;
    }
    // The buffer first: running out of memory must not leave a file behind.
    tampon_.clear();
    tampon_.reserve(tampon_boyu);
    return true;
}

bool YazmaDosyasi::acildi(int fd, bool adsiz) {
    if (fd < 0) {
        const int kod = errno;
        hata_ = sistem_hatasi(kod);
        // What a file system without unnamed files answers (EISDIR: a kernel that
        // does not know the flag at all).
        adsiz_olmaz_ = adsiz && (kod == EOPNOTSUPP || kod == EISDIR || kod == EINVAL);
        return false;
    }
    fd_ = fd;
    adsiz_ = adsiz;
    bozuk_ = false;
    esit_ = false;
    yazilan_ = 0;
    istenen_ = 0;
    return true;
}

bool YazmaDosyasi::yaz(const void* veri, std::size_t uzunluk) {
    if (fd_ < 0 || bozuk_) {
        if (hata_.tur == SistemHatasiTuru::yok) hata_ = sistem_hatasi(EBADF);
        return false;
    }
    esit_ = false;
    const char* baytlar = static_cast<const char*>(veri);
    if (uzunluk < tampon_boyu) {
        tampon_.append(baytlar, uzunluk);
        return tampon_.size() < tampon_boyu || bosalt();
    }
    // A large piece (a whole photo) goes out as it is: copying it into the buffer
    // first would cost a pass over every byte.
    return bosalt() && sisteme_yaz(baytlar, uzunluk);
}

bool YazmaDosyasi::bosalt() {
    const bool tamam = sisteme_yaz(tampon_.data(), tampon_.size());
    tampon_.clear();
    return tamam;
}

bool YazmaDosyasi::sisteme_yaz(const char* veri, std::size_t uzunluk) {
    std::size_t yazilan = 0;
    while (yazilan < uzunluk) {
        const ssize_t n = ::write(fd_, veri + yazilan, uzunluk - yazilan);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes makes no progress; treat it as a full disk.
            hata_ = sistem_hatasi(n < 0 ? errno : ENOSPC);
            bozuk_ = true;
            return false;
        }
        yazilan += static_cast<std::size_t>(n);
    }
    yazilan_ += yazilan;
    if (yazilan_ - istenen_ >= arka_bosaltma_araligi) arkada_bosalt();
    return true;
}

void YazmaDosyasi::arkada_bosalt() {
    istenen_ = yazilan_;
    if (!arka_) {
        try {
            arka_ = std::make_unique<ArkaBosaltici>(fd_);
        } catch (const std::system_error&) {
            return;  // no thread to be had: the closing fsync does all the work
        }
    }
    arka_->iste();
}

bool YazmaDosyasi::sisteme_ver() {
    if (fd_ < 0) {
        if (hata_.tur == SistemHatasiTuru::yok) hata_ = sistem_hatasi(EBADF);
        return false;
    }
    bozuk_ = bozuk_ || !bosalt();
    // Many such files wait together for their sync: none keeps its buffer meanwhile.
    std::string().swap(tampon_);
    return !bozuk_;
}

// A background flush keeps its own error: such a file is still synced by kapat.
void YazmaDosyasi::esitlendi() { esit_ = !bozuk_ && tampon_.empty() && !arka_; }

bool YazmaDosyasi::esitle() {
    if (fd_ < 0) {
        if (hata_.tur == SistemHatasiTuru::yok) hata_ = sistem_hatasi(EBADF);
        return false;
    }
    bool tamam = !bozuk_ && bosalt();
    if (arka_) {
        const int kod = arka_->hata();
        arka_.reset();
        if (tamam && kod != 0) {
            hata_ = sistem_hatasi(kod);
            tamam = false;
        }
    }
    if (tamam && ::fsync(fd_) != 0) {
        hata_ = sistem_hatasi(errno);
        tamam = false;
    }
    bozuk_ = !tamam;
    esit_ = tamam;
    return tamam;
}

std::string YazmaDosyasi::okuma_yolu() const {
    return adsiz_ ? "/proc/self/fd/" + std::to_string(fd_) : yol_;
}

bool YazmaDosyasi::adlandir(const std::string& yol) {
    if (fd_ < 0 || !adsiz_) {
        hata_ = sistem_hatasi(EBADF);
        return false;
    }
    // linkat(2) never replaces a name and never follows a link standing at it; through
    // /proc it needs no privilege, as AT_EMPTY_PATH would.
    if (::linkat(AT_FDCWD, okuma_yolu().c_str(), AT_FDCWD, yol.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        hata_ = sistem_hatasi(errno);
        return false;
    }
    return true;
}

bool YazmaDosyasi::kapat() {
    if (fd_ < 0) {
        if (hata_.tur == SistemHatasiTuru::yok) hata_ = sistem_hatasi(EBADF);
        return false;
    }
    // Synced already and nothing written since: a second fsync would only cost a
    // journal commit.
    bool tamam = esit_ || esitle();
    // close(2) may report a delayed write error (network file systems); the
    // descriptor is gone either way, so it is never retried.
    if (::close(fd_) != 0 && tamam) {
        hata_ = sistem_hatasi(errno);
        tamam = false;
    }
    fd_ = -1;
    return tamam;
}

}  // namespace platform
