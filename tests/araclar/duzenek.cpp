/*
 * The constructor ties the UI context to an offscreen image and the rig's own clock, kare() moves
 * that clock before it draws, and onizlemeleri_isle() empties the preview queue.
 */
#include "duzenek.h"

#include <memory>

#include "onizleme/onizleme_servisi.h"
#include "platform/pencere/yazi.h"
#include "uygulama/uygulama.h"

template <class Ortam>
Duzenek<Ortam>::Duzenek(float genislik, float yukseklik, float olcek) {
    auto sahip = std::make_unique<platform::ResimGrafigi>(genislik, yukseklik, olcek);
    // Taken while sahip still holds the image; the move into u.ui empties it.
    grafik = sahip.get();
    u.ui.saat = [this] { return zaman; };
    u.ui.kur(std::move(sahip), platform::qt_yazi_fabrikasi(), nullptr);
    u.ui.dpi_ayarla(96 * olcek);
    u.ui.tema = ui::acik_tema();
    u.onizleme_servisi = std::make_unique<OnizlemeServisi>([] {}, gercek_kaynak(),
                                                            OnizlemeServisi::IsciKipi::elle);
}

template <class Ortam>
bool Duzenek<Ortam>::kare(const std::function<void()>& ciz, float saniye) {
    zaman += static_cast<std::int64_t>(saniye * 1e9);
    return u.ui.kare([&] {
        u.onizleme_servisi->kare_basi(u.ui);
        ciz();
    });
}

template <class Ortam>
void Duzenek<Ortam>::onizlemeleri_isle() {
    while (u.onizleme_servisi->isci_adimi()) {
    }
    u.onizleme_servisi->sonuclari_al(u.ui);
}

// The template's bodies live here, so another Ortam needs its own line to link.
template struct Duzenek<Uygulama>;
template struct Duzenek<SahteOrtam>;
