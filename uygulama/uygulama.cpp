/*
 * Implements the application object's basics: stopping the job thread, reading the clock and
 * adding toasts.
 */
#include "uygulama/uygulama.h"

Uygulama* uygulama = nullptr;

Uygulama::Uygulama() = default;

Uygulama::~Uygulama() { isi_durdur(); }

void Uygulama::isi_durdur() {
    if (!is_parcacigi.joinable()) return;
    // Set before the join, which would otherwise wait for the whole job.
    iptal_istendi.store(true);
    is_parcacigi.join();
}

std::uint64_t Uygulama::simdi_ms() const {
    return static_cast<std::uint64_t>(ui.saat() / 1'000'000);
}

void Uygulama::bildirim_goster(std::u16string_view metin, std::int32_t tur) {
    bildirimler.push_back({std::u16string(metin), tur, simdi_ms()});
    if (bildirimler.size() > kBildirimSiniri) bildirimler.erase(bildirimler.begin());
    ui.yeniden_ciz = true;
}
