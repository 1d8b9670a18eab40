/*
 * Copies the hard limit over the soft one, which needs no privilege because the hard limit stays
 * unchanged.
 */
#include "platform/dosyalar/dosya_siniri.h"

#include <sys/resource.h>

namespace platform {

bool acik_dosya_sinirini_yukselt() {
    rlimit sinir{};
    if (::getrlimit(RLIMIT_NOFILE, &sinir) != 0) return false;
    if (sinir.rlim_cur == sinir.rlim_max) return true;
    sinir.rlim_cur = sinir.rlim_max;
    return ::setrlimit(RLIMIT_NOFILE, &sinir) == 0;
}

}  // namespace platform
