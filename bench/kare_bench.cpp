// A busy frame at 1200 × 800 DIPs, at scale 1 and 1.5, drawn through the same Qt drawing
// object as the window (offscreen): a full-window scroll view over 150 rounded cards with
// shadows and two text lines each and 100 bitmaps of 160 × 220 pixels scaled into tiles,
// every tile hovered and animating, the scroll offset easing. Prints the median frame time
// (wall clock and the process's processor time) and the share of it spent in text: the
// difference to the same frames without the text, since drawing is carried out at the end
// of the frame, not inside the calls.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/pencere/cizim.h"
#include "platform/pencere/oturum.h"
#include "platform/pencere/yazi.h"
#include "tov/metin.h"
#include "ui/baglam.h"

namespace {

using Saat = std::chrono::steady_clock;

constexpr int KART = 150;
constexpr int RESIM = 100;
constexpr int SUTUN = 10;
constexpr float KARO_W = 112, KARO_H = 150, ADIM_X = 118, ADIM_Y = 158;
constexpr int ISINMA = 30;
constexpr int OLCUM = 300;

ui::Renk karistir(ui::Renk a, ui::Renk b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

struct Sonuc {
    double medyan_ms = 0;
    double islemci_ms = 0;  // processor time of the process, all threads
    int gorunen = 0;
};

Sonuc olc(float olcek, bool yazili) {
    ui::Baglam b;
    auto grafik = std::make_unique<platform::ResimGrafigi>(1200, 800, olcek);
    b.kur(std::move(grafik), platform::qt_yazi_fabrikasi(), nullptr);
    b.dpi_ayarla(96 * olcek);
    b.tema = ui::acik_tema();
    b.kare([] {});  // makes the target, so bitmaps can be made

    std::vector<std::unique_ptr<ui::Bitmap>> resimler;
    std::vector<std::uint8_t> piksel(160 * 220 * 4);
    for (int i = 0; i < RESIM; ++i) {
        for (int y = 0; y < 220; ++y) {
            for (int x = 0; x < 160; ++x) {
                std::uint8_t* p = &piksel[(static_cast<std::size_t>(y) * 160 + x) * 4];
                p[0] = static_cast<std::uint8_t>(x + i * 7);
                p[1] = static_cast<std::uint8_t>(y + i * 3);
                p[2] = static_cast<std::uint8_t>((x ^ y) + i);
                p[3] = 255;
            }
        }
        resimler.push_back(b.bitmap_olustur(160, 220, piksel.data()));
    }
    std::vector<std::u16string> basliklar, altlar;
    for (int i = 0; i < KART; ++i) {
        basliklar.push_back(tov::genislet("Belge " + std::to_string(i + 1) + ".pdf"));
        altlar.push_back(tov::genislet(std::to_string(3 + i % 40) + " sayfa · 1,2 MB"));
    }

    const ui::Kimlik liste = ui::kimlik_uret("liste");
    const int satirlar = (KART + RESIM + SUTUN - 1) / SUTUN;
    const float icerik = 20 + satirlar * ADIM_Y;
    int gorunen = 0;
    int kare_no = 0;

    auto ciz = [&] {
        const ui::Tema& t = b.tema;
        gorunen = 0;
        const float ofset = b.kaydirma_basla(liste, {0, 0, 1200, 800}, icerik);
        for (int i = 0; i < KART + RESIM; ++i) {
            const float x = 14 + static_cast<float>(i % SUTUN) * ADIM_X;
            const float y = 14 + static_cast<float>(i / SUTUN) * ADIM_Y;
            if (y + KARO_H > ofset && y < ofset + 800) ++gorunen;
            // Every tile hovered in turn, so every frame has motion.
            const float h = b.canlandir(ui::kimlik_uret("karo", static_cast<std::uint64_t>(i)),
                                        ((kare_no / 20 + i) % 2) ? 1.0f : 0.0f, 14);
            const ui::Dikd r{x, y - 3 * h, KARO_W, KARO_H};
            b.golge_ciz(r, 10, 0.5f + 0.5f * h);
            b.dikd_doldur(r, karistir(t.renkler[1], t.renkler[10], h), 10);
            b.kenarlik_ciz(r, karistir(t.renkler[4], t.renkler[8], h), 10, 1);
            if (i < KART) {
                if (yazili) {
                    b.yazi_yaz({r.x + 10, r.y + 96, r.w - 20, 20}, basliklar[i], 13.5f, t.renkler[5], 600);
                    b.yazi_yaz({r.x + 10, r.y + 118, r.w - 20, 18}, altlar[i], 12, t.renkler[6], 400);
                }
                b.daire_doldur(r.x + r.w / 2, r.y + 46, 26, karistir(t.renkler[2], t.renkler[8], h));
            } else {
                b.bitmap_ciz(resimler[i - KART].get(), {r.x + 6, r.y + 6, r.w - 12, r.h - 12},
                             0.6f + 0.4f * h);
            }
        }
        b.kaydirma_bitir();
    };

    std::vector<double> sureler, islemci;
    for (int i = 0; i < ISINMA + OLCUM; ++i) {
        if (i % 40 == 0) b.kaydirma_ayarla(liste, static_cast<float>((i / 40) % 4) * 450);
        timespec c0{}, c1{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        const auto once = Saat::now();
        b.kare(ciz);
        const double sure = std::chrono::duration<double>(Saat::now() - once).count();
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        islemci.push_back((c1.tv_sec - c0.tv_sec) + (c1.tv_nsec - c0.tv_nsec) * 1e-9);
        ++kare_no;
        if (i >= ISINMA) sureler.push_back(sure);
        if (i < ISINMA) islemci.pop_back();
    }
    std::sort(sureler.begin(), sureler.end());
    std::sort(islemci.begin(), islemci.end());
    return {sureler[sureler.size() / 2] * 1000, islemci[islemci.size() / 2] * 1000, gorunen};
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Oturum oturum(argc, argv);
    std::printf("kare_bench: 1200x800 DIP, %d kart + %d resim (160x220), %d kare\n", KART, RESIM, OLCUM);
    std::printf("%-6s %14s %14s %20s %12s %14s\n", "olcek", "medyan (ms)", "islemci (ms)",
                "yazisiz medyan (ms)", "yazi payi", "gorunen karo");
    for (float olcek : {1.0f, 1.5f}) {
        const Sonuc s = olc(olcek, true);
        const Sonuc yazisiz = olc(olcek, false);
        const double pay = std::max(0.0, 1 - yazisiz.medyan_ms / s.medyan_ms);
        std::printf("%-6.1f %14.2f %14.2f %20.2f %11.1f%% %14d\n", static_cast<double>(olcek),
                    s.medyan_ms, s.islemci_ms, yazisiz.medyan_ms, pay * 100, s.gorunen);
    }
    return 0;
}
