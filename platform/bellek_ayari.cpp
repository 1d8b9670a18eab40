/*
 * Two mallopt presets for glibc; setting either threshold also turns off its automatic adjustment.
 */
#include "platform/bellek_ayari.h"

#include <malloc.h>

namespace platform {

void buyuk_bloklari_yeniden_kullan() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void buyuk_bloklari_iade_et() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

}  // namespace platform
