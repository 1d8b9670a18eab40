#pragma once
// Plays the file systems a save may meet: the test binary puts its own open and fsync
// in front of the system's, which behave normally unless armed. Each arming holds
// while its object lives.

namespace ortak {

// open(2) with O_TMPFILE fails with EOPNOTSUPP, as on vfat: saves take the ".tmp" way.
class AdsizDosyaYok {
public:
    AdsizDosyaYok();
    ~AdsizDosyaYok();
    AdsizDosyaYok(const AdsizDosyaYok&) = delete;
    AdsizDosyaYok& operator=(const AdsizDosyaYok&) = delete;
};

// fsync(2) of a folder fails with EIO.
class KlasorEsitlenmez {
public:
    KlasorEsitlenmez();
    ~KlasorEsitlenmez();
    KlasorEsitlenmez(const KlasorEsitlenmez&) = delete;
    KlasorEsitlenmez& operator=(const KlasorEsitlenmez&) = delete;
};

// fsync(2) of a file (not a folder) fails with `kod`: a disk that refuses what was
// written only when it is flushed (a full quota, a failing device).
class DosyaEsitlenmez {
public:
    explicit DosyaEsitlenmez(int kod);
    ~DosyaEsitlenmez();
    DosyaEsitlenmez(const DosyaEsitlenmez&) = delete;
    DosyaEsitlenmez& operator=(const DosyaEsitlenmez&) = delete;
};

// How many times a folder was synced (fsync on a folder) in this process so far.
int klasor_esitlemeleri();

// True when the folder's file system makes unnamed files (O_TMPFILE).
bool adsiz_dosya_olur(const char* klasor);

}  // namespace ortak
