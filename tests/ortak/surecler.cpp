/*
 * Reads /proc for this process's children and for open descriptors, and the environment for a
 * program path. Nothing is kept between calls, so each result is a snapshot of that moment.
 */
#include "ortak/surecler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace ortak {

std::vector<int> cocuk_surecler() {
    std::vector<int> cocuklar;
    for (const auto& giris : std::filesystem::directory_iterator("/proc")) {
        const std::string ad = giris.path().filename();
        // Process folders have all-digit names; the rest of /proc is skipped.
        if (ad.find_first_not_of("0123456789") != std::string::npos) continue;
        std::ifstream dosya(giris.path() / "stat");
        std::string satir;
        // If the process has gone since the listing, the line stays empty and the search for ')'
        // skips it.
        std::getline(dosya, satir);
        // pid (name) state ppid ...: the name may hold spaces and parentheses.
        const size_t kapanis = satir.rfind(')');
        if (kapanis == std::string::npos) continue;
        // For "42 (a b) S 7" this leaves " S 7", so the parent is 7.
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
    const char* yol = std::getenv("TOVUSKE_SAHTE_CIZICI");
    // A std::string must not be built from a null pointer, so an unset variable becomes "".
    return yol != nullptr ? yol : "";
}

}  // namespace ortak
