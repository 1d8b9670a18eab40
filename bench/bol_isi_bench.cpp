// The split tool's job on a long document, as the tool runs it: every page of GIRDI
// into its own file, in a new folder under KLASOR, through bolme_isi.
//   bol_isi_bench GIRDI KLASOR [SAYFA]    prints the parts and the wall time in ms; with
//                                         SAYFA, the page count the tool knows from its
//                                         preview, the file is not opened to count them

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "araclar/bol_araci.h"
#include "tov/belge.h"
#include "tov/metin.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "kullanim: bol_isi_bench GIRDI KLASOR [SAYFA]\n");
        return 2;
    }
    try {
        const std::u16string girdi = tov::genislet(argv[1]);
        const int32_t sayfa = argc == 4 ? std::atoi(argv[3]) : tov::sayfa_sayisi(girdi);
        BolmePlani plan;
        for (int32_t s = 0; s < sayfa; ++s) plan.push_back({s});
        tov::Rapor rapor;
        const auto bas = std::chrono::steady_clock::now();
        const IsSonucu sonuc = bolme_isi(tov::genislet(argv[2]), girdi, std::move(plan))(rapor);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
        std::printf("%zu parca %.1f ms %s\n", sonuc.ciktilar.size(), ms, tov::daralt(sonuc.klasor).c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
