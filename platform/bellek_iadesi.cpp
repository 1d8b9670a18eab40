/*
 * Fixes glibc's mmap threshold at 1 MiB, 1 << 20 bytes.
 */
#include "platform/bellek_iadesi.h"

#include <malloc.h>

namespace platform {

void buyuk_bloklari_iade_et() { mallopt(M_MMAP_THRESHOLD, 1 << 20); }

}  // namespace platform
