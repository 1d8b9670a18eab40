#pragma once
// The self-test's sample pictures: a noisy gradient made from a fixed seed (the
// photos and the image pages) and a PNG with transparency. The same arguments give
// the same bytes on every machine.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oto {

// w × h RGB samples, rows top to bottom: a red gradient across, a green one down and
// a blue wave, each with noise 0..19 from MT19937 seeded with `tohum` (three draws a
// pixel, R, G, B, row by row). R and G keep only their low 8 bits near the right and
// bottom edges; B lies in 68..207.
std::vector<uint8_t> test_deseni(int32_t w, int32_t h, uint32_t tohum);

// Appends one PNG chunk to `png`: big-endian length, the 4-letter type, the data and
// the CRC-32 of type and data.
void png_parcasi_yaz(std::string& png, std::string_view tur, std::string_view veri);

// Writes the 600 × 400 RGBA sample PNG: red gradient across, green down, blue 160,
// opaque inside the circle of radius 200 around (300, 200), alpha 60 outside it
// (and on it). Nothing is written when the file cannot be created. False when it was not
// written whole (test_dosyasi_yaz).
bool test_png_yaz(const std::u16string& yol);

// Writes `veri` to the file at `yol` in binary mode, replacing it. False when the
// file cannot be created (nothing is written then) or did not take every byte (a full
// disk; what was written stays).
bool test_dosyasi_yaz(const std::u16string& yol, std::string_view veri);

}  // namespace oto
