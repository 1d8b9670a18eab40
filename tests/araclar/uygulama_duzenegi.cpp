/*
 * Builds an application whose clock and preview worker move only when told: kare advances the time
 * and draws, onizlemeleri_isle steps the worker until it has nothing left, while bitmesini_bekle
 * watches in real time for a job's end.
 */
#include "uygulama_duzenegi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "onizleme/onizleme_servisi.h"
#include "platform/yazi.h"

UygulamaDuzenegi::UygulamaDuzenegi(float genislik, float yukseklik, float olcek) {
    auto sahip = std::make_unique<platform::ResimGrafigi>(genislik, yukseklik, olcek);
    // Taken before the move below, which leaves sahip empty.
    grafik = sahip.get();
    u.ui.saat = [this] { return zaman; };
    u.ui.kur(std::move(sahip), platform::qt_yazi_fabrikasi(), nullptr);
    u.ui.dpi_ayarla(96 * olcek);
    u.ui.tema = ui::acik_tema();
    u.onizleme_servisi = std::make_unique<OnizlemeServisi>([] {}, gercek_kaynak(),
                                                            OnizlemeServisi::IsciKipi::elle);
}

UygulamaDuzenegi::~UygulamaDuzenegi() {
    if (u.calisiyor) bitmesini_bekle();
}

bool UygulamaDuzenegi::kare(const std::function<void()>& ciz, float saniye) {
    // Advanced before drawing, so ciz sees the new time; the default step adds 16,666,667 ns.
    zaman += static_cast<std::int64_t>(saniye * 1e9);
    return u.ui.kare([&] {
        u.onizleme_servisi->kare_basi(u.ui);
        ciz();
    });
}

void UygulamaDuzenegi::onizlemeleri_isle() {
    while (u.onizleme_servisi->isci_adimi()) {
    }
    u.onizleme_servisi->sonuclari_al(u.ui);
}

void UygulamaDuzenegi::bitmesini_bekle() {
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        {
            // Held for the check alone; sleeping with it would keep the job from storing its end.
            std::lock_guard kilit(u.sonuc_kilidi);
            if (u.bitti) break;
        }
        // After a minute the failure is noted and is_bitti is not called.
        if (std::chrono::steady_clock::now() > son) {
            ADD_FAILURE() << "the job did not end";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    u.is_bitti();
}
