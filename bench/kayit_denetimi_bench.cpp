// What the check before the move costs a save: a 1,200-page document of text pages
// (a font, a content stream of about 2 KB each, one annotation) is read from disk and
// saved with kaydet, and the check is timed alone on the written file. Prints the
// median of each over the runs and the check's share of the save.
//   kayit_denetimi_bench [KLASOR] [TEKRAR]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/metin_sayfalari.h"
#include "tov/belge.h"
#include "tov/metin.h"

namespace {

constexpr int kSayfa = 1200;

double saniye(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const std::string klasor = argc > 1 ? argv[1] : std::filesystem::temp_directory_path().string();
    const int tekrar = argc > 2 ? std::atoi(argv[2]) : 7;
    const std::string girdi = klasor + "/denetim_girdi.pdf";
    const std::string cikti = klasor + "/denetim_cikti.pdf";
    metin_sayfalari_yaz(girdi, kSayfa);

    std::vector<double> kayit, denetim;
    for (int i = 0; i < tekrar; ++i) {
        auto belge = tov::belge_ac(tov::genislet(girdi));
        tov::Rapor rapor;
        std::filesystem::remove(cikti);  // a save never replaces a file that is there
        auto bas = std::chrono::steady_clock::now();
        tov::kaydet(*belge, tov::genislet(cikti), rapor, 0.0, 1.0, false);
        kayit.push_back(saniye(std::chrono::steady_clock::now() - bas));
        bas = std::chrono::steady_clock::now();
        tov::yazilani_denetle(cikti, kSayfa);
        denetim.push_back(saniye(std::chrono::steady_clock::now() - bas));
    }
    const double k = ortanca(kayit), d = ortanca(denetim);
    std::printf("%d sayfa, %d tekrar, cikti %ju bayt\n", kSayfa, tekrar,
                static_cast<uintmax_t>(std::filesystem::file_size(cikti)));
    std::printf("kayit (denetim dahil) %.1f ms, denetim %.1f ms, pay %.2f %%\n", k * 1e3, d * 1e3,
                100.0 * d / k);
    std::filesystem::remove(girdi);
    std::filesystem::remove(cikti);
    return 0;
}
