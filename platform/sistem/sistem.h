#pragma once
// Processor count, memory counters and the job thread's priority.

#include <cstdint>
#include <optional>

namespace platform {

// Processors this process may run on (its affinity mask); 0 when the system cannot tell.
unsigned kullanilabilir_islemci_sayisi();

// Process memory in bytes, all zero when the system refuses to tell:
// private = resident private pages plus swapped-out pages (/proc/self/smaps_rollup),
// resident = VmRSS, peak resident = VmHWM (/proc/self/status).
struct BellekSayaclari {
    uint64_t ozel = 0;
    uint64_t yerlesik = 0;
    uint64_t tepe_yerlesik = 0;
};
BellekSayaclari bellek_sayaclari();

// Linux keeps the nice value per thread: these act on the calling thread alone.
// The current nice value of the calling thread; empty when it cannot be read.
std::optional<int> is_parcacigi_onceligi();
// Sets the calling thread's nice value; false when the system refuses (raising priority
// back needs a privilege, so a restore is best effort).
bool is_parcacigi_onceligini_ayarla(int nice_degeri);

}  // namespace platform
