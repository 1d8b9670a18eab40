#pragma once
// A context drawing with the real Qt back end into an offscreen image, with a clock the
// test moves by hand: for tests that look at pixels.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/pencere/cizim.h"
#include "ui/baglam.h"

struct ResimDuzenegi {
    ResimDuzenegi(float genislik, float yukseklik, float olcek);
    platform::ResimGrafigi* grafik = nullptr;  // owned by baglam
    std::int64_t zaman = 1'000'000'000;        // ns
    ui::Baglam baglam;

    // Advances the clock by saniye and runs one frame.
    bool kare(float saniye, const std::function<void()>& cizim);
    platform::Goruntu goruntu() const { return grafik->son_kare(); }
};

// The pixel at (x, y) as 0xRRGGBB.
std::uint32_t piksel(const platform::Goruntu& g, int x, int y);
// Writes the image as a PNG file; false when it cannot be written.
bool png_yaz(const platform::Goruntu& g, const std::string& yol);
