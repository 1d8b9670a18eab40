#pragma once
// The compressor's worker pool. Private to the compressor (tov/sikistir.cpp); declared
// here for its tests and benchmark.
//
// Only the job thread touches the document: it decodes an image (or, for plain JPEG
// data, only reads the stored bytes), queues it as a ResimIsi and later writes
// accepted results back. The workers only transform bytes (decoding queued JPEG data
// with the library's decoder, gray conversion, Lanczos resampling, JPEG encoding),
// never holding the lock while they do. Decoding the large JPEGs of scans is the
// longest step, so it must not run on the one job thread. The job thread keeps at most as many jobs pending as there are workers, so
// every pending job has a worker of its own.
//
// A failure inside a worker (std::bad_alloc while resampling, say) does not end the
// process or leave anyone waiting: the worker stores it in the job's result, which
// balances the counts like any other, and the job thread rethrows it when it takes it.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tov/rapor.h"
#include "tov/sikistir.h"

namespace tov {

struct ResimIsi {
    uint64_t sira = 0;              // index in the candidate list
    std::vector<uint8_t> ornekler;  // genislik x yukseklik x bilesen bytes, rows packed
    std::string jpeg;               // instead of ornekler: stored DCT data the worker decodes first
    int32_t genislik = 0;
    int32_t yukseklik = 0;
    int32_t bilesen = 0;            // 1 gray, 3 RGB
    double hedef = 0;               // wanted longest side in pixels; 0 keeps the size
    uint64_t ham_boyut = 0;         // the stream's stored (still encoded) length

    ResimIsi() = default;
    ResimIsi(ResimIsi&&) = default;
    ResimIsi& operator=(ResimIsi&&) = default;
    ResimIsi(const ResimIsi&) = delete;  // samples are moved, never copied
    ResimIsi& operator=(const ResimIsi&) = delete;
};

struct ResimSonucu {
    uint64_t sira = 0;
    bool kabul = false;        // the JPEG replaces the stream's data
    std::string jpeg;          // empty unless kabul
    int32_t genislik = 0;      // of the encoded image, after gray and resampling
    int32_t yukseklik = 0;
    int32_t bilesen = 0;
    uint64_t bayt = 0;         // sample bytes the job carried when queued
    std::exception_ptr hata;   // what the worker threw, if anything; then kabul is false
};

// The sample bytes a job holds once decoded: genislik x yukseklik x bilesen.
uint64_t ornek_bayti(const ResimIsi& is);

// One job's work: JPEG data decoded first (dct_coz; data that does not decode to
// exactly the job's size leaves the image as it is), gray conversion when `gri` and 3 components ((299 R + 587 G + 114 B)
// / 1000, truncated), Lanczos resampling when hedef / longest side < 0.95 (sides
// rounded half away from zero, at least 1), baseline JPEG at `kalite`; kept when the
// JPEG is not empty and shorter than 0.95 x ham_boyut. Consumes the samples.
ResimSonucu resim_isle(ResimIsi is, const SikistirmaAyari& ayar);

using Isleyici = std::function<ResimSonucu(ResimIsi, const SikistirmaAyari&)>;

class Havuz {
public:
    // Starts `isci_adedi` (at least 1) workers at once; they wait for jobs.
    Havuz(int isci_adedi, SikistirmaAyari ayar, Isleyici isleyici = resim_isle);
    // Stops and joins the workers. Jobs still queued are worked off first (at most
    // one per worker); results not taken are discarded.
    ~Havuz();
    Havuz(const Havuz&) = delete;
    Havuz& operator=(const Havuz&) = delete;

    int isci_adedi() const { return static_cast<int>(isciler.size()); }
    // Jobs queued, being worked on, or finished with their results not yet taken.
    // Counting the results too keeps them within the room reserved for them: with
    // at most isci_adedi() pending, a worker storing a result never allocates.
    size_t bekleyen_sayisi();
    void ekle(ResimIsi is);                   // queues a job and wakes one worker
    // Takes every finished result, in the order the workers finished them. With
    // `bekle`, first waits until there is one or nothing is pending any more.
    std::vector<ResimSonucu> sonuclari_al(bool bekle);

private:
    void isci_dongusu();
    void durdur();

    SikistirmaAyari ayar;
    Isleyici isleyici;
    std::vector<std::thread> isciler;
    std::mutex kilit;                   // guards kuyruk, sonuclar, bekleyen, dur
    std::condition_variable is_var;     // a job was queued, or the pool stops
    std::condition_variable sonuc_var;  // a result was stored
    std::deque<ResimIsi> kuyruk;
    std::vector<ResimSonucu> sonuclar;  // room for isci_adedi() results, always
    size_t bekleyen = 0;
    bool dur = false;
};

// The admission rule of the job thread: a new image of about `tahmin` sample bytes
// is queued when nothing is pending, or when fewer than `isci` jobs are and the
// samples of pending jobs, `bekleyen_bayt`, plus `tahmin` stay within `butce`. An
// image larger than the whole budget thus goes alone.
bool kabul_edilir(size_t bekleyen, size_t isci, uint64_t bekleyen_bayt, uint64_t tahmin, uint64_t butce);

// Seams for tests and benchmarks: sikistir with the worker count and the workers'
// step chosen by the caller (sikistir itself uses isci_sayisi() and resim_isle).
struct HavuzAyari {
    int isci_adedi = 1;
    Isleyici isleyici = resim_isle;
};
SikistirmaSonucu sikistir(const std::u16string& giris, const std::u16string& cikis,
                          SikistirmaAyari ayar, Rapor& rapor, const HavuzAyari& havuz);

}  // namespace tov
