/*
 * Inspects processes through /proc and runs test code in forked children. Children and descriptors
 * are read from the live system, so the answers hold only for the moment of the call. cocukta
 * brings a child's text back through a pipe under a time limit, while yuzdede_oldurulur reports
 * only how its child died.
 */
#include "ortak/surecler.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "tov/rapor.h"

namespace ortak {

std::vector<int> cocuk_surecler() {
    std::vector<int> cocuklar;
    for (const auto& giris : std::filesystem::directory_iterator("/proc")) {
        const std::string ad = giris.path().filename();
        // Processes are the entries with all-digit names.
        if (ad.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream dosya(giris.path() / "stat");
        std::string satir;
        std::getline(dosya, satir);
        // pid (name) state ppid ...: the name may hold spaces and parentheses.
        const size_t kapanis = satir.rfind(')');
        // A process that ended after it was listed leaves `satir` empty and is passed over here.
        if (kapanis == std::string::npos) continue;
        std::istringstream kalan(satir.substr(kapanis + 1));
        std::string durum;
        int ebeveyn = 0;
        kalan >> durum >> ebeveyn;
        if (ebeveyn == ::getpid()) cocuklar.push_back(std::stoi(ad));
    }
    return cocuklar;
}

int acik_tanimlayici_sayisi() {
    int adet = 0;
    for ([[maybe_unused]] const auto& giris : std::filesystem::directory_iterator("/proc/self/fd")) ++adet;
    return adet - 1;  // the iterator's own
}

std::vector<std::string> tanimlayicilari(int pid) {
    std::vector<std::string> hedefler;
    const std::filesystem::path klasor = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& giris : std::filesystem::directory_iterator(klasor)) {
        hedefler.push_back(std::filesystem::read_symlink(giris.path()).string());
    }
    return hedefler;
}

std::string sahte_cizici() {
    // An unset variable gives "", since a string cannot be made from null.
    const char* yol = std::getenv("TOVUSKE_SAHTE_CIZICI");
    return yol != nullptr ? yol : "";
}

std::string cocukta(const std::function<std::string()>& is) {
    int boru[2];
    if (::pipe(boru) != 0) return "(boru yok)";
    const pid_t cocuk = ::fork();
    if (cocuk == 0) {
        ::close(boru[0]);
        std::string cevap;
        try {
            cevap = is();
        } catch (const std::exception& e) {
            cevap = std::string("(istisna) ") + e.what();
        }
        const char* p = cevap.data();
        for (size_t kalan = cevap.size(); kalan > 0;) {
            const ssize_t n = ::write(boru[1], p, kalan);
            // _exit skips the exit handlers and stdio buffers copied from the parent, which would
            // otherwise run or be written twice.
            if (n <= 0) ::_exit(2);
            p += n;
            kalan -= static_cast<size_t>(n);
        }
        ::_exit(0);
    }
    ::close(boru[1]);
    // With the parent's write end closed, read returns 0 once the child's end closes too; were it
    // open, the loop would run to the deadline.
    std::string cevap;
    // One deadline for the whole answer: each poll gets only the time left, so a child that sends
    // slowly cannot stretch it.
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool bitti = false;
    while (!bitti) {
        const auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now());
        pollfd p{boru[0], POLLIN, 0};
        if (kalan.count() <= 0 || ::poll(&p, 1, static_cast<int>(kalan.count())) <= 0) break;
        char parca[512];
        const ssize_t n = ::read(boru[0], parca, sizeof parca);
        if (n <= 0) bitti = true;
        else cevap.append(parca, static_cast<size_t>(n));
    }
    ::close(boru[0]);
    if (!bitti) ::kill(cocuk, SIGKILL);
    // The child is reaped after a timeout too; otherwise it would stay in /proc as a zombie and
    // cocuk_surecler would still list it.
    int durum = 0;
    ::waitpid(cocuk, &durum, 0);
    // Checked before the status, because a child killed at the deadline would otherwise be
    // reported as crashed.
    if (!bitti) return "(bitmedi)";
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0) return "(çocuk düştü)";
    return cevap;
}

bool yuzdede_oldurulur(int32_t yuzde, const std::function<void(tov::Rapor&)>& is) {
    const pid_t cocuk = ::fork();
    if (cocuk < 0) return false;
    if (cocuk == 0) {
        tov::Rapor rapor;
        rapor.ilerleme = [yuzde](int32_t p) {
            // SIGKILL cannot be caught, so no destructor or cleanup runs: the work stops right at
            // the progress report that reaches `yuzde`.
            if (p >= yuzde) ::kill(::getpid(), SIGKILL);
        };
        is(rapor);
        ::_exit(0);
    }
    int durum = 0;
    // False when the work ends before reaching `yuzde` (the child exits with 0) or dies of another
    // signal.
    return ::waitpid(cocuk, &durum, 0) == cocuk && WIFSIGNALED(durum) && WTERMSIG(durum) == SIGKILL;
}

}  // namespace ortak
