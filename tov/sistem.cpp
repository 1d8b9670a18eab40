/*
 * Passes the core's system queries to the platform layer, with 0 standing in for a missing size or
 * priority; the caller carries the old priority between lowering and restoring.
 */
#include "tov/sistem.h"

#include <algorithm>

#include "platform/dosyalar/dosya_bilgisi.h"
#include "platform/sistem/sistem.h"
#include "tov/metin.h"

namespace tov {

namespace {
// One step below normal, as a nice value.
constexpr int kDusukOncelik = 5;
constexpr int kNormalOncelik = 0;
}  // namespace

uint64_t dosya_boyutu(const std::u16string& yol) {
    return platform::boyut(daralt(yol)).value_or(0);
}

bool dosya_var_mi(const std::u16string& yol) { return platform::var_mi(daralt(yol)); }

int isci_sayisi_icin(unsigned islemci) {
    // Also keeps 0 from reaching the unsigned subtraction below, which would wrap and give 6
    // workers.
    if (islemci < 2) return 1;
    return static_cast<int>(std::min(islemci - 1, 6u));
}

int isci_sayisi() { return isci_sayisi_icin(platform::kullanilabilir_islemci_sayisi()); }

bool onceligi_dusur(int& eski) {
    eski = platform::is_parcacigi_onceligi().value_or(kNormalOncelik);
    // A higher nice value means lower priority, so a thread already at 10 stays at 10 instead of
    // being raised to 5.
    return platform::is_parcacigi_onceligini_ayarla(std::max(eski, kDusukOncelik));
}

void onceligi_geri_al(int eski) { platform::is_parcacigi_onceligini_ayarla(eski); }

BellekBilgisi bellek_bilgisi() {
    const platform::BellekSayaclari s = platform::bellek_sayaclari();
    return {s.ozel, s.yerlesik, s.tepe_yerlesik};
}

}  // namespace tov
