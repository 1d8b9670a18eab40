#pragma once
// A rendered thumbnail, as the preview worker hands it to the UI thread.

#include <cstddef>
#include <cstdint>
#include <vector>

struct SayfaGoruntusu {
    int32_t genislik = 0;
    int32_t yukseklik = 0;
    std::vector<uint8_t> piksel;  // genislik x yukseklik x 4 bytes: blue, green, red, alpha; rows top first, packed

    // Sets the size and makes `piksel` exactly that many pixels, every byte 0xFF (opaque
    // white), whatever it held before.
    void hazirla(int32_t yeni_genislik, int32_t yeni_yukseklik);
};
