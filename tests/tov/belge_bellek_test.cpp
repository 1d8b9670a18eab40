// Running out of memory while qpdf reads or writes is neither a damaged file, nor a
// document without pages, nor a failed save, nor (worst) a save of a document with
// holes: qpdf itself turns such a failure into a warning and a null object, or words
// zlib's as "insufficient memory". belge_ac and kaydet must let std::bad_alloc out.
//
// The test program starts itself again under a limit of its address space: a fresh
// process, whose heap holds no free memory that would hide the limit. The limit
// grows 128 KiB at a time above what the child uses when it is set, until the call
// succeeds; at every step before that the call must end in std::bad_alloc.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "ortak/ornek_pdf.h"
#include "tov/belge.h"
#include "tov/metin.h"

namespace {

const char* const degisken_is = "TOVUSKE_BELLEK_IS";  // "ac" or "kaydet"
const char* const degisken_ek = "TOVUSKE_BELLEK_EK";
const char* const degisken_girdi = "TOVUSKE_BELLEK_GIRDI";
const char* const degisken_cikti = "TOVUSKE_BELLEK_CIKTI";

void siniri_koy(rlim_t ek) {
    std::ifstream statm("/proc/self/statm");
    rlim_t sayfa = 0;
    statm >> sayfa;
    const rlim_t ust = sayfa * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + ek;
    const rlimit sinir{ust, ust};
    ::setrlimit(RLIMIT_AS, &sinir);
}

// The child's whole life, before main: 0 done, 1 std::bad_alloc, 2 anything else.
int cocuk_olarak(const std::string& is, rlim_t ek, const std::string& girdi, const std::string& cikti) {
    try {
        if (is == "ac") {
            siniri_koy(ek);
            tov::belge_ac(tov::genislet(girdi));
        } else {
            auto belge = tov::belge_ac(tov::genislet(girdi));
            tov::Rapor rapor;
            siniri_koy(ek);
            tov::kaydet(*belge, tov::genislet(cikti), rapor, 0.0, 1.0, false);
        }
    } catch (const std::bad_alloc&) {
        return 1;
    } catch (...) {
        return 2;
    }
    return 0;
}

[[maybe_unused]] const bool cocuk_mu = [] {
    const char* is = std::getenv(degisken_is);
    if (is == nullptr) return false;
    ::_exit(cocuk_olarak(is, std::strtoull(std::getenv(degisken_ek), nullptr, 10),
                         std::getenv(degisken_girdi), std::getenv(degisken_cikti)));
}();

int cocuk_baslat(const std::string& is, rlim_t ek, const std::string& girdi, const std::string& cikti) {
    const pid_t cocuk = ::fork();
    if (cocuk == 0) {
        ::setenv(degisken_is, is.c_str(), 1);
        ::setenv(degisken_ek, std::to_string(ek).c_str(), 1);
        ::setenv(degisken_girdi, girdi.c_str(), 1);
        ::setenv(degisken_cikti, cikti.c_str(), 1);
        ::execl("/proc/self/exe", "/proc/self/exe", static_cast<char*>(nullptr));
        ::_exit(3);
    }
    int durum = 0;
    if (cocuk < 0 || ::waitpid(cocuk, &durum, 0) != cocuk || !WIFEXITED(durum)) return -1;
    return WEXITSTATUS(durum);
}

// How many children ran out of memory before the first that succeeded; -1 as soon
// as one ends otherwise.
int bellek_artirarak(const std::string& is, const std::string& girdi, const std::string& cikti) {
    int yetmedi = 0;
    for (rlim_t ek = 128 * 1024; ek <= 32 * 1024 * 1024; ek += 128 * 1024) {
        const int kod = cocuk_baslat(is, ek, girdi, cikti);
        if (kod == 0) return yetmedi;
        if (kod != 1) return -1;
        ++yetmedi;
    }
    return yetmedi;
}

TEST(BelgeBellek, AcarkenVeYazarkenBadAllocGecer) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "adres sınırı sanitizer ile çalışmaz";
#endif
    ortak::GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", std::vector<double>(400, 100));
    EXPECT_GT(bellek_artirarak("ac", k / "a.pdf", ""), 0);
    EXPECT_GT(bellek_artirarak("kaydet", k / "a.pdf", k / "b.pdf"), 0);
    // The save that finally had room is whole.
    EXPECT_EQ(ortak::sayfa_genislikleri(k / "b.pdf").size(), 400u);
    EXPECT_NE(ortak::cozulmus_icerik(k / "b.pdf").find(ortak::sayfa_yazisi(399)), std::string::npos);
    EXPECT_FALSE(std::ifstream(k / "b.pdf.tmp").good());
}

}  // namespace
