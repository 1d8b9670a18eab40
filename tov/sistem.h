#pragma once
// Files, workers, priority and memory, as the core asks for them. When the system cannot
// answer these give 0, false or zeros; none of them throws.

#include <cstdint>
#include <string>

namespace tov {

struct BellekBilgisi {
    uint64_t ozel_bellek = 0;          // private bytes
    uint64_t calisma_kumesi = 0;       // current working set (resident)
    uint64_t tepe_calisma_kumesi = 0;  // peak working set since the start
};

uint64_t dosya_boyutu(const std::u16string& yol);  // 0 when the path cannot be queried
bool dosya_var_mi(const std::u16string& yol);      // a file or a folder of that path exists

int isci_sayisi();                                 // compressor workers for this machine, 1 to 6
int isci_sayisi_icin(unsigned islemci);            // the same rule for a given processor count: 1 below 2, else n - 1, at most 6

// Lowers the calling job thread's priority; `eski` receives what onceligi_geri_al needs.
// Gives whether the change succeeded. The two always go in pairs.
bool onceligi_dusur(int& eski);
void onceligi_geri_al(int eski);                   // best effort

BellekBilgisi bellek_bilgisi();                    // all zero when the system refuses

}  // namespace tov
