#include "platform/pdf_motoru/pdf_cizici.h"

#include "platform/pdf_motoru/pdf_kanali.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

constexpr char kCiziciAdi[] = "pdf-tovuske-cizici";

// $TOVUSKE_CIZICI (tests), else beside the running executable (the build tree and the
// installed program's folder both keep it there), else the build tree's own.
std::string cizici_bul() {
    if (const char* ortam = std::getenv("TOVUSKE_CIZICI"); ortam != nullptr && *ortam != '\0') return ortam;
    std::error_code hata;
    const std::filesystem::path yanindaki =
        std::filesystem::read_symlink("/proc/self/exe", hata).parent_path() / kCiziciAdi;
    if (!hata && ::access(yanindaki.c_str(), X_OK) == 0) return yanindaki.string();
    return TOVUSKE_CIZICI_DERLEME;
}

// The kernel's parent-death signal follows the thread that started a process, not the
// process: helpers are started from one thread that lives as long as the program, so
// that they die with the program and not with the worker that happened to ask.
class Baslatici {
public:
    static Baslatici& tek() {
        static Baslatici* const baslatici = new Baslatici();  // never destroyed: its thread runs to the end
        return *baslatici;
    }

    void calistir(const std::function<void()>& is) {
        std::lock_guard<std::mutex> sirada(sira_);
        std::unique_lock<std::mutex> tutan(kilit_);
        is_ = &is;
        kosul_.notify_all();
        kosul_.wait(tutan, [this] { return is_ == nullptr; });
    }

private:
    Baslatici() {
        std::thread([this] {
            std::unique_lock<std::mutex> tutan(kilit_);
            for (;;) {
                kosul_.wait(tutan, [this] { return is_ != nullptr; });
                (*is_)();
                is_ = nullptr;
                kosul_.notify_all();
            }
        }).detach();
    }

    std::mutex sira_;  // one caller at a time
    std::mutex kilit_;
    std::condition_variable kosul_;
    const std::function<void()>* is_ = nullptr;  // the waiting caller's work, under kilit_
};

}  // namespace

// ---- the helper process ---------------------------------------------------------------

PdfCizici::PdfCizici(std::shared_ptr<PdfMotoruDurumu> motor, pid_t pid, int kanal)
    : motor_(std::move(motor)), pid_(pid), kanal_(kanal) {}

std::shared_ptr<PdfCizici> PdfCizici::baslat(std::shared_ptr<PdfMotoruDurumu> motor) {
    int cift[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, cift) != 0) return nullptr;
    // The helper's end becomes its descriptor 3; above 3 here, so that the duplication
    // is a real one and clears close-on-exec.
    const int uc = ::fcntl(cift[1], F_DUPFD_CLOEXEC, pdf_kanali::kKanalNo + 1);
    ::close(cift[1]);
    if (uc < 0) {
        ::close(cift[0]);
        return nullptr;
    }
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_addopen(&eylemler, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&eylemler, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&eylemler, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&eylemler, uc, pdf_kanali::kKanalNo);
    posix_spawn_file_actions_addclosefrom_np(&eylemler, pdf_kanali::kKanalNo + 1);
    std::string ebeveyn = std::to_string(::getpid());
    std::string yol = motor->cizici_yolu;
    char* argumanlar[] = {yol.data(), ebeveyn.data(), nullptr};
    pid_t pid = -1;
    int sonuc = 0;
    Baslatici::tek().calistir(
        [&] { sonuc = ::posix_spawn(&pid, yol.c_str(), &eylemler, nullptr, argumanlar, environ); });
    posix_spawn_file_actions_destroy(&eylemler);
    ::close(uc);
    if (sonuc != 0) {
        ::close(cift[0]);
        return nullptr;
    }
    motor->canlilar.push_back(pid);
    return std::shared_ptr<PdfCizici>(new PdfCizici(std::move(motor), pid, cift[0]));
}

PdfCizici::~PdfCizici() {
    bitir();
    ::close(kanal_);
}

bool PdfCizici::hazir() const {
    if (bitti_) return false;
    // A helper owing nothing sends nothing: readable data, an end or an error all mean it
    // died or misbehaves.
    pollfd bak{kanal_, POLLIN, 0};
    return ::poll(&bak, 1, 0) == 0;
}

void PdfCizici::bitir() {
    std::call_once(bitis_, [this] {
        bitti_ = true;
        {
            // Off the list first: durdur must never signal a reaped (perhaps reused) id.
            std::lock_guard<std::mutex> kilit(motor_->kilit);
            std::erase(motor_->canlilar, pid_);
        }
        ::kill(pid_, SIGKILL);
        while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
        }
        ::shutdown(kanal_, SHUT_RDWR);
    });
}

// ---- the motor ------------------------------------------------------------------------

std::shared_ptr<PdfCizici> PdfMotoruDurumu::cizici_al(const std::shared_ptr<PdfMotoruDurumu>& kendisi) {
    std::lock_guard<std::mutex> tutan(kilit);
    if (durduruldu) return nullptr;
    std::erase_if(is_parcacigi_cizicisi, [](const auto& kayit) { return kayit.second.expired(); });
    std::weak_ptr<PdfCizici>& yer = is_parcacigi_cizicisi[std::this_thread::get_id()];
    if (std::shared_ptr<PdfCizici> var = yer.lock(); var && var->hazir()) return var;
    std::shared_ptr<PdfCizici> yeni = PdfCizici::baslat(kendisi);
    yer = yeni;
    return yeni;
}

std::shared_ptr<PdfCizici> PdfMotoruDurumu::yeni_cizici(const std::shared_ptr<PdfMotoruDurumu>& kendisi) {
    std::lock_guard<std::mutex> tutan(kilit);
    if (durduruldu) return nullptr;
    return PdfCizici::baslat(kendisi);
}

PdfMotoru::PdfMotoru(std::string cizici, PdfSureleri sureler) : durum_(std::make_shared<PdfMotoruDurumu>()) {
    durum_->cizici_yolu = cizici.empty() ? cizici_bul() : std::move(cizici);
    durum_->sureler = sureler;
}

PdfMotoru::~PdfMotoru() = default;

void PdfMotoru::durdur() {
    std::lock_guard<std::mutex> tutan(durum_->kilit);
    durum_->durduruldu = true;
    // Killed, not reaped: the reaping is the owner's, in PdfCizici::bitir.
    for (const pid_t pid : durum_->canlilar) ::kill(pid, SIGKILL);
}

PdfMotoru& PdfMotoru::ortak() {
    static PdfMotoru motor;
    return motor;
}

}  // namespace platform
