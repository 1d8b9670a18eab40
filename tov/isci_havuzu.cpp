/*
 * Recompresses images on worker threads. ekle queues a job and raises bekleyen; a worker takes it
 * in isci_dongusu, runs isleyici without the lock and stores the result; sonuclari_al hands
 * results over and only then lowers bekleyen. The pool itself enforces no limit: its caller must
 * keep the pending jobs at or below the worker count, or storing a result could exceed the
 * reserved room.
 */
#include "tov/isci_havuzu.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "tov/jpeg.h"
#include "tov/olcekle.h"
#include "tov/resim_toplama.h"

namespace tov {

namespace {

constexpr double kOlcekEsigi = 0.95;  // closer to the target than this: keep the size
constexpr double kKazancEsigi = 0.95;  // a JPEG must save at least 5 % to replace the data

// Works in place: the write index i never passes the read index 3 * i, so no unread sample is
// overwritten. The weights add up to 1000, so the result fits a byte; pure red (255, 0, 0) gives
// 76.
void griye_cevir(ResimIsi& is) {
    const size_t piksel = is.ornekler.size() / 3;
    for (size_t i = 0; i < piksel; ++i) {
        const unsigned r = is.ornekler[3 * i];
        const unsigned g = is.ornekler[3 * i + 1];
        const unsigned b = is.ornekler[3 * i + 2];
        is.ornekler[i] = static_cast<uint8_t>((299 * r + 587 * g + 114 * b) / 1000);
    }
    is.ornekler.resize(piksel);
    is.ornekler.shrink_to_fit();
    is.bilesen = 1;
}

int32_t yuvarla(double deger) { return std::max(1, static_cast<int32_t>(std::lround(deger))); }

}  // namespace

bool kabul_edilir(size_t bekleyen, size_t isci, uint64_t bekleyen_bayt, uint64_t tahmin, uint64_t butce) {
    return bekleyen == 0 || (bekleyen < isci && bekleyen_bayt + tahmin <= butce);
}

uint64_t ornek_bayti(const ResimIsi& is) {
    // Widened before multiplying, since 30000 x 30000 x 3 does not fit 32 bits.
    return static_cast<uint64_t>(is.genislik) * static_cast<uint64_t>(is.yukseklik) *
           static_cast<uint64_t>(is.bilesen);
}

ResimSonucu resim_isle(ResimIsi is, const SikistirmaAyari& ayar) {
    ResimSonucu sonuc;
    sonuc.sira = is.sira;
    sonuc.bayt = ornek_bayti(is);
    if (!is.jpeg.empty()) {
        // Returning here leaves kabul false, so undecodable data counts as a normal rejected
        // result, not an error.
        if (!dct_coz(is.jpeg, is.genislik, is.yukseklik, is.bilesen, is.ornekler)) return sonuc;
        // The swap releases the compressed bytes before the resampling and encoding buffers are
        // needed; clear() could keep the capacity.
        std::string().swap(is.jpeg);
    }
    if (ayar.gri && is.bilesen == 3) griye_cevir(is);
    if (is.hedef > 0) {
        // 4000 x 3000 with hedef 1000 gives s = 0.25 and 1000 x 750. An image smaller than hedef
        // has s above 1 and is not enlarged.
        const double s = is.hedef / std::max(is.genislik, is.yukseklik);
        if (s < kOlcekEsigi) {
            const int32_t en = yuvarla(is.genislik * s);
            const int32_t boy = yuvarla(is.yukseklik * s);
            is.ornekler = olcekle(is.ornekler, is.genislik, is.yukseklik, is.bilesen, en, boy);
            is.genislik = en;
            is.yukseklik = boy;
        }
    }
    std::string jpeg = jpeg_kodla(is.ornekler, is.genislik, is.yukseklik, is.bilesen, ayar.kalite);
    // For a ham_boyut of 100000, a JPEG of 94000 bytes is kept and one of 96000 is not; a
    // rejection discards the gray conversion and resizing too.
    sonuc.kabul = !jpeg.empty() &&
                  static_cast<double>(jpeg.size()) < kKazancEsigi * static_cast<double>(is.ham_boyut);
    if (sonuc.kabul) sonuc.jpeg = std::move(jpeg);
    sonuc.genislik = is.genislik;
    sonuc.yukseklik = is.yukseklik;
    sonuc.bilesen = is.bilesen;
    return sonuc;
}

Havuz::Havuz(int isci_adedi, SikistirmaAyari ayar, Isleyici isleyici)
    : ayar(ayar), isleyici(std::move(isleyici)) {
    sonuclar.reserve(static_cast<size_t>(std::max(1, isci_adedi)));
    try {
        for (int i = 0; i < std::max(1, isci_adedi); ++i) isciler.emplace_back([this] { isci_dongusu(); });
    } catch (...) {
        // A throwing constructor skips the destructor, and destroying a joinable std::thread
        // terminates the process.
        durdur();  // threads already started must not outlive a half-built pool
        throw;
    }
}

Havuz::~Havuz() { durdur(); }

void Havuz::durdur() {
    {
        // Setting dur under the lock keeps a worker from missing the wake-up between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> k(kilit);
        dur = true;
    }
    is_var.notify_all();
    for (std::thread& isci : isciler) isci.join();
    isciler.clear();
}

size_t Havuz::bekleyen_sayisi() {
    std::lock_guard<std::mutex> k(kilit);
    return bekleyen;
}

void Havuz::ekle(ResimIsi is) {
    {
        std::lock_guard<std::mutex> k(kilit);
        kuyruk.push_back(std::move(is));
        ++bekleyen;
    }
    is_var.notify_one();
}

std::vector<ResimSonucu> Havuz::sonuclari_al(bool bekle) {
    std::unique_lock<std::mutex> k(kilit);
    // The test for bekleyen == 0 keeps a call on an idle pool from waiting forever.
    if (bekle) sonuc_var.wait(k, [this] { return !sonuclar.empty() || bekleyen == 0; });
    // The store keeps its room: allocated here, on the job thread, never in a worker.
    std::vector<ResimSonucu> alinan;
    // Reserved before anything changes: if this throws, the stored results and the count stay
    // intact.
    alinan.reserve(isciler.size());
    alinan.swap(sonuclar);
    bekleyen -= alinan.size();
    return alinan;
}

void Havuz::isci_dongusu() {
    for (;;) {
        ResimIsi is;
        {
            std::unique_lock<std::mutex> k(kilit);
            is_var.wait(k, [this] { return dur || !kuyruk.empty(); });
            // Reached with an empty queue only when stopping, so queued jobs are finished before
            // the worker leaves.
            if (kuyruk.empty()) return;
            is = std::move(kuyruk.front());
            kuyruk.pop_front();
        }
        // Copied out now because the job is moved into isleyici and cannot be read afterwards.
        const uint64_t sira = is.sira;
        const uint64_t bayt = ornek_bayti(is);
        ResimSonucu sonuc;
        try {
            sonuc = isleyici(std::move(is), ayar);
        } catch (...) {
            // Handed to the job thread; the result still balances the counts.
            sonuc = ResimSonucu{};
            sonuc.sira = sira;
            sonuc.hata = std::current_exception();
        }
        // Set on both paths, so a failed job or another isleyici still reports the size the job
        // was queued with.
        sonuc.bayt = bayt;
        {
            std::lock_guard<std::mutex> k(kilit);
            // Results waiting count as pending, so there is always room for this one.
            assert(sonuclar.size() < sonuclar.capacity());
            sonuclar.push_back(std::move(sonuc));
        }
        sonuc_var.notify_all();
    }
}

}  // namespace tov
