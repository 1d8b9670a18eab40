#pragma once
// Lanczos-3 resampling of 8-bit samples (any number of components, interleaved,
// rows packed). Both functions keep no state and may run on several threads at once;
// they fail only when memory runs out (std::bad_alloc).

#include <cstdint>
#include <memory>
#include <vector>

namespace tov {

// The taps of one output sample along one axis.
struct AgirlikListesi {
    int32_t ilk = 0;                // first source index that contributes
    std::vector<float> agirliklar;  // weights of sources ilk, ilk + 1, ...; they sum to 1
};

// One list per output sample, in order; empty when `hedef` is 0. Shrinking stretches
// the kernel by kaynak / hedef; enlarging keeps its width. Taps never leave
// 0 .. kaynak − 1.
std::vector<AgirlikListesi> lanczos_agirliklari(int32_t kaynak, int32_t hedef);

// Resamples genislik × yukseklik × bilesen samples (`ornekler` holds at least that
// many bytes) to yeni_genislik × yeni_yukseklik (all at least 1): across first, then
// down, in single precision, every result rounded half away from zero and clamped to
// 0..255. The same size gives the input back; a uniform image stays uniform. Only
// the filtered source rows one output row needs are kept, not a filtered image.
std::vector<uint8_t> olcekle(const std::vector<uint8_t>& ornekler, int32_t genislik,
                             int32_t yukseklik, int32_t bilesen, int32_t yeni_genislik,
                             int32_t yeni_yukseklik);

// The same resampling fed one source row at a time, top first, so that a source never
// has to be held whole: a frame converted row by row from its own depth. The result is
// byte for byte olcekle's.
class SatirOlcekleyici {
public:
    SatirOlcekleyici(int32_t genislik, int32_t yukseklik, int32_t bilesen, int32_t yeni_genislik,
                     int32_t yeni_yukseklik);
    ~SatirOlcekleyici();
    SatirOlcekleyici(const SatirOlcekleyici&) = delete;
    SatirOlcekleyici& operator=(const SatirOlcekleyici&) = delete;

    // The next source row: genislik x bilesen bytes. Called once for each row, in order.
    void satir_ekle(const uint8_t* satir);
    // After the last row: yeni_genislik x yeni_yukseklik x bilesen bytes.
    std::vector<uint8_t> bitir();

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

}  // namespace tov
