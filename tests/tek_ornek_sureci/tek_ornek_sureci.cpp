// A start of the program reduced to its single-instance check and its end of run, for the
// tests that run several starts as real processes:
//   tek_ornek_sureci KAPANIS_MS [YOL...]
// The runtime folder is $XDG_RUNTIME_DIR's, as for the program. It hands YOL... to the
// instance running and prints "devretti", or becomes the first instance ("ilk") or a
// further one without the lock ("yalniz"). A first or further instance prints each list
// it takes ("aldi" and the paths), ends its loop after the first, and then shuts down as
// the program does, with a shutdown that takes KAPANIS_MS.
#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/pencere/oturum.h"
#include "platform/masaustu/tek_ornek.h"
#include "uygulama/baslangic.h"

namespace {

void yaz(const std::string& satir) {
    std::fputs((satir + "\n").c_str(), stdout);
    std::fflush(stdout);
}

std::string dar(const std::u16string& s) { return std::string(s.begin(), s.end()); }  // ASCII paths only

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    int qt_arguman_sayisi = 1;
    platform::Oturum oturum(qt_arguman_sayisi, argv);
    std::vector<std::u16string> yollar;
    for (int i = 2; i < argc; ++i) yollar.emplace_back(argv[i], argv[i] + std::char_traits<char>::length(argv[i]));

    std::unique_ptr<platform::TekOrnek> tek;
    if (baska_ornege_devret(tek, yollar)) {
        yaz("devretti");
        return 0;
    }
    if (!tek) {
        yaz("yalniz");
        return 0;
    }
    if (!tek->dinle([](std::vector<std::u16string> gelen) {
            std::string satir = "aldi";
            for (const auto& y : gelen) satir += " " + dar(y);
            yaz(satir);
            QCoreApplication::quit();
        }))
        return 3;
    yaz("ilk");
    const int kapanis_ms = std::atoi(argv[1]);
    return dongu_ve_kapanis(tek, [kapanis_ms] { std::this_thread::sleep_for(std::chrono::milliseconds(kapanis_ms)); });
}
