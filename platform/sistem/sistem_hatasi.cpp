/*
 * Sorts an errno value into a cause with one switch and keeps the number beside it, so codes that
 * share a cause can still be told apart.
 */
#include "platform/sistem/sistem_hatasi.h"

#include <cerrno>

namespace platform {

SistemHatasi sistem_hatasi(int kod) {
    using T = SistemHatasiTuru;
    switch (kod) {
        case 0: return {T::yok, 0};
        case ENOSPC: return {T::yer_kalmadi, kod};
        // A quota can be used up while the disk still has room, hence a cause apart from ENOSPC.
        case EDQUOT: return {T::kota_doldu, kod};
        case EFBIG: return {T::dosya_cok_buyuk, kod};
        case EROFS: return {T::salt_okunur, kod};
        case EACCES:
        case EPERM: return {T::izin_yok, kod};
        case ENOENT:
        case ENOTDIR: return {T::bulunamadi, kod};
        case ENAMETOOLONG: return {T::ad_cok_uzun, kod};
        case EEXIST:
        case EISDIR: return {T::ad_dolu, kod};
        case EIO: return {T::aygit_hatasi, kod};
        case EMFILE:
        case ENFILE: return {T::cok_dosya_acik, kod};
        case ENOMEM: return {T::bellek_yetmedi, kod};
        // For example, EBUSY has no case here and comes out as diger with kod EBUSY.
        default: return {T::diger, kod};
    }
}

}  // namespace platform
