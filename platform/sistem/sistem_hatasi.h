#pragma once
// errno, sorted into the causes the program words apart for the user. The layer never
// hands the system's own text upwards: on Linux that text is English.

namespace platform {

enum class SistemHatasiTuru {
    yok,             // no failure (yet)
    yer_kalmadi,     // ENOSPC
    kota_doldu,      // EDQUOT
    dosya_cok_buyuk, // EFBIG: the file system's (or the process's) largest file
    salt_okunur,     // EROFS
    izin_yok,        // EACCES, EPERM
    bulunamadi,      // ENOENT, ENOTDIR: the folder is gone or is a file
    ad_cok_uzun,     // ENAMETOOLONG
    ad_dolu,         // EEXIST, EISDIR: a file or folder already has the name
    aygit_hatasi,    // EIO
    cok_dosya_acik,  // EMFILE, ENFILE
    bellek_yetmedi,  // ENOMEM
    diger,           // anything else; `kod` tells which
};

struct SistemHatasi {
    SistemHatasiTuru tur = SistemHatasiTuru::yok;
    int kod = 0;  // the errno value itself, 0 for none
};

SistemHatasi sistem_hatasi(int kod);  // sorts an errno value; 0 gives `yok`

}  // namespace platform
