/*
 * Sets glibc's process-wide malloc options; each job setting changes two of the three, so
 * olagan_bellek_ayari sets all three again and undoes either.
 */
#include "platform/sistem/bellek_ayari.h"

#include <malloc.h>

namespace platform {

void bosu_geri_ver() { malloc_trim(0); }

void olagan_bellek_ayari() {
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
    // 64 * 8 / 4 = 128 bytes where size_t has 8.
    mallopt(M_MXFAST, 64 * sizeof(size_t) / 4);  // glibc's own default
    malloc_trim(0);
}

void kucuk_bloklari_hemen_birlestir() {
    mallopt(M_MXFAST, 0);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

void buyuk_bloklari_yeniden_kullan() {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace platform
