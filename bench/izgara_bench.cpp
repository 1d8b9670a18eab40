// The delete tool open on a 1,200-page text PDF in a 1200 × 800 DIP window, at scale 1
// and 1.5, driven by real frames as the window drives them: a frame every 15 ms (the
// animation timer) draws the whole tool screen, and the preview worker's message
// brings its answers in between frames. Once the first screen is complete the scroll thumb
// is dragged in one move to the bottom; then back to the top, and the grid is scrolled
// from top to bottom by one wheel notch a frame.
//
// Prints, per scale: the time from opening the file to the first thumbnail on screen, the
// time from the jump to the end until every visible cell shows its own thumbnail, the
// median and 99th percentile of the frame time while scrolling; then the process's peak
// resident memory (VmHWM). Goals: < 100 ms, < 500 ms, p99 < 16 ms, < 120 MiB.
// Real documents given after the folder (or in $TOVUSKE_BELGELER, separated by colons)
// go through the same steps at scale 1, each with the peaks of the PDF helpers beside.
//
// usage: izgara_bench [work folder [PDF...]]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "araclar/izgara_duzeni.h"
#include "araclar/sil_araci.h"
#include "onizleme/onizleme_servisi.h"
#include "otomatik_test/ornek_belgeler.h"
#include "platform/pencere/cizim.h"
#include "platform/pencere/oturum.h"
#include "platform/pencere/yazi.h"
#include "tov/metin.h"
#include "tov/sistem.h"
#include "uygulama/uygulama.h"

namespace {

using Saat = std::chrono::steady_clock;

constexpr int kSayfa = 1200;
constexpr float kGenislik = 1200, kYukseklik = 800;
constexpr auto kKareAraligi = std::chrono::milliseconds(15);
constexpr auto kSabir = std::chrono::seconds(60);  // any phase longer than this is a failure

// Where the tool screen puts the grid at this window size (its main area less the card),
// for the pointer that drags the scroll thumb.
constexpr float kPanel = 340;
const ui::Dikd kAlan{22, 74, kGenislik - 62 - kPanel, kYukseklik - 92};
const ui::Dikd kIzgara{kAlan.x, kAlan.y + 78, kAlan.w, kAlan.h - 78};

double ms(Saat::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Olcum {
    double ilk_resim_ms = -1;
    double sicrama_ms = -1;
    double medyan_ms = 0;
    double p99_ms = 0;
    int kare = 0;
    double once_mib = 0, sonra_mib = 0;  // resident size before the file opened and after it was forgotten
    double yardimci_mib = 0;             // the PDF helpers' peaks, summed
};

// The sum of the peak resident sizes (VmHWM) of this process's children, the PDF
// helpers, in MiB: an upper bound of their peak together.
double cocuk_tepeleri() {
    double toplam = 0;
    for (const auto& gorev : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream cocuklar(gorev.path() / "children");
        for (int pid = 0; cocuklar >> pid;) {
            std::ifstream durum("/proc/" + std::to_string(pid) + "/status");
            for (std::string satir; std::getline(durum, satir);) {
                if (satir.rfind("VmHWM:", 0) == 0) toplam += std::atof(satir.c_str() + 6) / 1024.0;
            }
        }
    }
    return toplam;
}

double yerlesik_mib() { return static_cast<double>(tov::bellek_bilgisi().calisma_kumesi) / (1024.0 * 1024.0); }

class Tezgah {
public:
    Tezgah(float olcek, const std::u16string& yol, int32_t sayfa) : yol_(yol), sayfa_(sayfa) {
        u_.ui.kur(std::make_unique<platform::ResimGrafigi>(kGenislik, kYukseklik, olcek),
                  platform::qt_yazi_fabrikasi(), nullptr);
        u_.ui.dpi_ayarla(96 * olcek);
        u_.ui.tema = ui::acik_tema();
        u_.ui.ctrl_basili = u_.ui.shift_basili = [] { return false; };
        u_.onizleme_servisi = std::make_unique<OnizlemeServisi>([this] { mesaj_.store(true); }, gercek_kaynak());
        u_.gecerli_arac = &arac_;
        sonraki_ = Saat::now();
    }

    Olcum calistir() {
        Olcum o;
        for (int i = 0; i < 5; ++i) kare();
        o.once_mib = yerlesik_mib();
        const auto acilis = Saat::now();
        arac_.dosya_ekle(u_, {yol_});
        while (u_.onizleme_servisi->onbellek_adedi() == 0 && Saat::now() - acilis < kSabir) kare();
        const BelgeBilgisi& bilgi = u_.onizleme_servisi->belge_bilgisi(yol_);
        if (bilgi.hazir && bilgi.hata.empty()) sayfa_ = bilgi.sayfa_adedi;
        kare();  // the frame that shows it
        o.ilk_resim_ms = ms(Saat::now() - acilis);
        tamamlanana_kadar();

        // From the complete first screen straight to the end: none of it was made yet.
        const auto sicrama = Saat::now();
        tutamagi_cek(true);
        if (tamamlanana_kadar()) o.sicrama_ms = ms(Saat::now() - sicrama);

        // Back to the top, then top to bottom at one notch a frame.
        tutamagi_cek(false);
        tamamlanana_kadar();
        std::vector<double> sureler;
        u_.ui.fare_konumu(kIzgara.x + kIzgara.w / 2, kIzgara.y + kIzgara.h / 2);
        const auto basla = Saat::now();
        while (!altta() && Saat::now() - basla < kSabir) {
            u_.ui.tekerlek(-90);
            sureler.push_back(kare());
        }
        std::sort(sureler.begin(), sureler.end());
        o.kare = static_cast<int>(sureler.size());
        if (!sureler.empty()) {
            o.medyan_ms = sureler[sureler.size() / 2];
            o.p99_ms = sureler[std::min(sureler.size() - 1, sureler.size() * 99 / 100)];
        }
        o.yardimci_mib = cocuk_tepeleri();
        // The file forgotten, as when the tool is left: its document closes, its bitmaps go.
        u_.onizleme_servisi->unut(yol_);
        const auto unutma = Saat::now();
        while (u_.onizleme_servisi->acik_belge_sayisi() > 0 && Saat::now() - unutma < kSabir) kare();
        for (int i = 0; i < 5; ++i) kare();
        o.sonra_mib = yerlesik_mib();
        return o;
    }

private:
    // One frame at the timer's pace; the worker's answers are taken first, as the window
    // takes them on the posted message. Returns the frame's own time in ms.
    double kare() {
        std::this_thread::sleep_until(sonraki_);
        sonraki_ = std::max(sonraki_ + kKareAraligi, Saat::now());
        if (mesaj_.exchange(false)) u_.onizleme_servisi->sonuclari_al(u_.ui);
        const auto once = Saat::now();
        u_.ui.kare([&] { u_.ciz(); });
        return ms(Saat::now() - once);
    }

    IzgaraDuzeni duzen() { return izgara_duzeni(kIzgara, arac_.izgara.hucre_genisligi, sayfa_); }

    bool altta() {
        const ui::KaydirmaDurumu& s = u_.ui.kaydirmalar[arac_.izgara.kimlik];
        return s.icerik > 0 && s.konum >= s.icerik - s.gorunen - 0.5f;
    }

    // Presses the scroll thumb and moves it in one step past the top or the bottom.
    void tutamagi_cek(bool asagi) {
        const IzgaraDuzeni z = duzen();
        const ui::KaydirmaDurumu& s = u_.ui.kaydirmalar[arac_.izgara.kimlik];
        const float en_cok = s.icerik - s.gorunen;
        const float boy = std::max(36.0f, s.gorunen * s.gorunen / s.icerik);
        const float x = z.sol + kIzgara.w - 20 - 7;
        const float y = z.tepe + 2 + (s.konum / en_cok) * (s.gorunen - 4 - boy) + boy / 2;
        u_.ui.fare_konumu(x, y);
        u_.ui.fare_basildi(false);
        kare();
        u_.ui.fare_konumu(x, asagi ? z.tepe + s.gorunen + 400 : z.tepe - 400);
        kare();
        u_.ui.fare_birakildi();
        kare();
    }

    // Frames until every visible cell has its own thumbnail; false after kSabir.
    bool tamamlanana_kadar() {
        const auto basla = Saat::now();
        while (Saat::now() - basla < kSabir) {
            kare();
            if (tamam()) return true;
        }
        return false;
    }

    bool tamam() {
        const IzgaraDuzeni z = duzen();
        const float o = u_.ui.kaydirmalar[arac_.izgara.kimlik].konum;
        const int32_t piksel = static_cast<int32_t>(
            std::max(z.kutu_genisligi, z.kutu_yuksekligi) * u_.ui.dpi / 96);
        const int32_t sinif = OnizlemeServisi::genislik_sinifi(piksel);
        const SatirAraligi satirlar = gorunen_satirlar(z, o);
        for (int32_t k = satirlar.ilk * z.sutun; k < std::min(sayfa_, (satirlar.son + 1) * z.sutun); ++k) {
            // Its own width class (the page fits a square of it), not a neighbour standing in.
            const ui::Bitmap* b = u_.onizleme_servisi->sayfa_onizleme(yol_, k, piksel);
            if (!b || std::abs(std::max(b->genislik(), b->yukseklik()) - sinif) > 2) return false;
        }
        return true;
    }

    std::u16string yol_;
    int32_t sayfa_;
    Uygulama u_;
    SilAraci arac_;
    std::atomic<bool> mesaj_{false};
    Saat::time_point sonraki_;
};

void satir_yaz(const char* etiket, const Olcum& o) {
    std::printf("%-14s %16.1f %20.1f %10d %14.2f %12.2f\n", etiket, o.ilk_resim_ms, o.sicrama_ms, o.kare,
                o.medyan_ms, o.p99_ms);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Oturum oturum(argc, argv);
    const std::filesystem::path klasor =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::temp_directory_path() / "izgara_bench";
    std::filesystem::create_directories(klasor);
    const std::u16string yol = tov::genislet((klasor / "metin_1200.pdf").string());
    oto::test_pdf_yaz(yol, kSayfa, 1, false);

    std::printf("izgara_bench: Sayfa Sil, %d sayfalik metin PDF, pencere %.0fx%.0f DIP\n", kSayfa,
                static_cast<double>(kGenislik), static_cast<double>(kYukseklik));
    std::printf("%-14s %16s %20s %10s %14s %12s\n", "olcek", "ilk resim (ms)", "sicrama tamam (ms)",
                "kare", "medyan (ms)", "p99 (ms)");
    for (float olcek : {1.0f, 1.5f}) {
        Tezgah tezgah(olcek, yol, kSayfa);
        const Olcum o = tezgah.calistir();
        satir_yaz(olcek == 1.0f ? "1.0" : "1.5", o);
    }
    const double tepe = static_cast<double>(tov::bellek_bilgisi().tepe_calisma_kumesi) / (1024.0 * 1024.0);
    std::printf("tepe bellek (VmHWM): %.1f MiB\n", tepe);
    std::printf("hedefler: ilk resim < 100 ms, sicrama < 500 ms, p99 < 16 ms, tepe < 120 MiB\n");
    std::filesystem::remove(klasor / "metin_1200.pdf");

    std::vector<std::string> belgeler(argv + std::min(argc, 2), argv + argc);
    if (const char* ortam = std::getenv("TOVUSKE_BELGELER"); belgeler.empty() && ortam != nullptr) {
        std::stringstream liste(ortam);
        for (std::string b; std::getline(liste, b, ':');) {
            if (!b.empty()) belgeler.push_back(b);
        }
    }
    for (const std::string& belge : belgeler) {
        std::printf("\n%s, olcek 1.0\n", belge.c_str());
        double yardimcilar = 0;
        {
            Tezgah tezgah(1.0f, tov::genislet(belge), 1);
            const Olcum o = tezgah.calistir();
            yardimcilar = o.yardimci_mib;
            satir_yaz("1.0", o);
            std::printf("yerlesik bellek: acmadan once %.1f MiB, unutulduktan sonra %.1f MiB\n", o.once_mib,
                        o.sonra_mib);
        }
        std::printf("tepe bellek: program %.1f MiB (VmHWM, bu surecin butun olcumleri), yardimcilar %.1f MiB\n",
                    static_cast<double>(tov::bellek_bilgisi().tepe_calisma_kumesi) / (1024.0 * 1024.0), yardimcilar);
    }
    return 0;
}
