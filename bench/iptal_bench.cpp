// How soon a cancel stops each long job on a real document. Every job is started
// afresh into an empty folder, a cancel is requested MS milliseconds after its start
// (from another thread, as the window's button does), and the time from the request to
// the job's end is printed, then the worst per job and whether anything stayed in the
// folder.
//   iptal_bench GIRDI KLASOR [MS ...] [-IS ...]
// Moments 100 300 800 1500 unless given; "-bol" runs only the split, and so on.
// The jobs: compress (200 dpi, as the tool's default level), merge of GIRDI with a
// copy of it (another path, so both are read) at its own size and fitted to A4, reorder into reverse order, split into one
// file per page.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "araclar/birlestir_araci.h"
#include "araclar/bol_araci.h"
#include "tov/belge.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"
#include "tov/sikistir.h"

namespace {

using Saat = std::chrono::steady_clock;
using Is = std::function<void(tov::Rapor&, const std::u16string& klasor)>;

struct Olcum {
    bool iptal_edildi = false;
    std::string hata;  // a failure other than the cancel
    double gecikme_ms = 0;  // request to end; negative: the job ended before the request
};

size_t kalan_dosyalar(const std::filesystem::path& klasor) {
    size_t adet = 0;
    for (const auto& oge : std::filesystem::recursive_directory_iterator(klasor)) {
        (void)oge;
        ++adet;
    }
    return adet;
}

Olcum olc(const Is& is, const std::filesystem::path& klasor, int ms) {
    std::atomic<bool> iptal{false};
    Olcum olcum;
    Saat::time_point bitis;
    const Saat::time_point bas = Saat::now();
    std::thread is_parcacigi([&] {
        tov::Rapor rapor;
        rapor.ilerleme = [](int32_t) {};
        rapor.iptal = &iptal;
        try {
            is(rapor, tov::genislet(klasor.string()));
        } catch (const tov::Iptal&) {
            olcum.iptal_edildi = true;
        } catch (const std::exception& e) {
            olcum.hata = e.what();
        }
        bitis = Saat::now();
    });
    std::this_thread::sleep_until(bas + std::chrono::milliseconds(ms));
    const Saat::time_point istek = Saat::now();
    iptal.store(true);
    is_parcacigi.join();
    olcum.gecikme_ms = std::chrono::duration<double, std::milli>(bitis - istek).count();
    return olcum;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "kullanim: iptal_bench GIRDI KLASOR [MS ...]\n");
        return 2;
    }
    std::vector<int> anlar;
    std::vector<std::string> secilen;
    for (int i = 3; i < argc; ++i) {
        if (argv[i][0] == '-') {
            secilen.emplace_back(argv[i] + 1);
        } else {
            anlar.push_back(std::atoi(argv[i]));
        }
    }
    if (anlar.empty()) anlar = {100, 300, 800, 1500};
    const std::u16string girdi = tov::genislet(argv[1]);
    const std::filesystem::path kok(argv[2]);
    int32_t sayfa = 0;
    try {
        sayfa = tov::sayfa_sayisi(girdi);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // The copy lies beside the job folders, never inside one.
    const std::filesystem::path kopya = kok / "ikinci.pdf";
    std::filesystem::create_directories(kok);
    std::filesystem::copy_file(argv[1], kopya, std::filesystem::copy_options::overwrite_existing);
    const std::u16string ikinci = tov::genislet(kopya.string());
    std::vector<int32_t> ters;
    for (int32_t s = sayfa - 1; s >= 0; --s) ters.push_back(s);
    BolmePlani her_sayfa;
    for (int32_t s = 0; s < sayfa; ++s) her_sayfa.push_back({s});

    const std::vector<std::pair<const char*, Is>> isler = {
        {"sikistir",
         [&](tov::Rapor& r, const std::u16string& k) { tov::sikistir(girdi, k + u"/c.pdf", {200, 80, false}, r); }},
        {"birlestir",
         [&](tov::Rapor& r, const std::u16string& k) { birlestirme_isi(k, {girdi, ikinci}, {})(r); }},
        {"birlestir_a4",
         [&](tov::Rapor& r, const std::u16string& k) { birlestirme_isi(k, {girdi, ikinci}, {2, 0})(r); }},
        {"sirala",
         [&](tov::Rapor& r, const std::u16string& k) { tov::sayfalari_sirala(girdi, ters, k + u"/c.pdf", r); }},
        {"bol", [&](tov::Rapor& r, const std::u16string& k) { bolme_isi(k, girdi, her_sayfa)(r); }},
    };

    std::printf("%s, %d sayfa\n", argv[1], sayfa);
    double en_kotu_hepsi = 0;
    bool kalan_var = false;
    for (const auto& [ad, is] : isler) {
        if (!secilen.empty() && std::find(secilen.begin(), secilen.end(), ad) == secilen.end()) continue;
        double en_kotu = 0;
        std::printf("%-13s", ad);
        for (int ms : anlar) {
            const std::filesystem::path klasor = kok / (std::string(ad) + "_" + std::to_string(ms));
            std::filesystem::remove_all(klasor);
            std::filesystem::create_directories(klasor);
            const Olcum o = olc(is, klasor, ms);
            const size_t kalan = kalan_dosyalar(klasor);
            if (!o.hata.empty()) {
                std::printf("  %5d ms: hata (%s)", ms, o.hata.c_str());
            } else if (!o.iptal_edildi) {
                std::printf("  %5d ms: istekten önce bitti", ms);
            } else {
                std::printf("  %5d ms: %7.1f", ms, o.gecikme_ms);
                en_kotu = std::max(en_kotu, o.gecikme_ms);
                if (kalan != 0) {
                    std::printf(" (%zu kaldı)", kalan);
                    kalan_var = true;
                }
            }
            std::fflush(stdout);
            std::filesystem::remove_all(klasor);
        }
        std::printf("  | en kötü %.1f ms\n", en_kotu);
        en_kotu_hepsi = std::max(en_kotu_hepsi, en_kotu);
    }
    std::filesystem::remove(kopya);
    std::printf("en kötü durma %.1f ms; klasörde kalan: %s\n", en_kotu_hepsi, kalan_var ? "var" : "yok");
    return 0;
}
