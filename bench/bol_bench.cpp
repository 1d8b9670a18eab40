// The split of a long document, as the split tool runs it: the benchmarks' text
// document of 1,200 pages is split with tov::bol into parts of N pages each (one page
// each unless told), written into a new folder.
//   bol_bench ornek GIRDI [SAYFA]         writes the document (1,200 pages unless told)
//   bol_bench bol GIRDI KLASOR [N [SAYFA]]  splits GIRDI into the new folder KLASOR and
//                                         prints the parts and the wall time in ms; with
//                                         SAYFA, its page count as the tool knows it, the
//                                         file is not opened an extra time to count them

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/metin_sayfalari.h"
#include "tov/belge.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"

namespace {

int bol(const std::string& girdi, const std::string& klasor, int parca_boyu, int sayfa) {
    if (!std::filesystem::create_directory(klasor)) {
        std::fprintf(stderr, "klasor zaten var: %s\n", klasor.c_str());
        return 2;
    }
    if (sayfa <= 0) sayfa = tov::sayfa_sayisi(tov::genislet(girdi));
    std::vector<std::vector<int32_t>> gruplar;
    std::vector<std::u16string> ciktilar;
    for (int bas = 0; bas < sayfa; bas += parca_boyu) {
        gruplar.emplace_back();
        for (int i = bas; i < sayfa && i < bas + parca_boyu; ++i) gruplar.back().push_back(i);
        char ad[32];
        std::snprintf(ad, sizeof ad, "/parca_%04zu.pdf", gruplar.size());
        ciktilar.push_back(tov::genislet(klasor + ad));
    }
    tov::Rapor rapor;
    const auto bas = std::chrono::steady_clock::now();
    tov::bol(tov::genislet(girdi), gruplar, ciktilar, rapor);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
    std::printf("%zu parca %.1f ms\n", gruplar.size(), ms);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string kip = argc > 2 ? argv[1] : "";
    try {
        if (kip == "ornek") {
            metin_sayfalari_yaz(argv[2], argc > 3 ? std::atoi(argv[3]) : 1200);
            return 0;
        }
        if (kip == "bol" && argc > 3)
            return bol(argv[2], argv[3], argc > 4 ? std::max(1, std::atoi(argv[4])) : 1,
                       argc > 5 ? std::atoi(argv[5]) : 0);
    } catch (const tov::Hata& h) {
        std::fprintf(stderr, "%s\n", h.what());
        return 1;
    }
    std::fprintf(stderr, "kullanim: bol_bench ornek GIRDI [SAYFA] | bol GIRDI KLASOR [N [SAYFA]]\n");
    return 2;
}
