#pragma once
// JPEG coding in memory through libjpeg-turbo.
//
// Samples: width × height × components bytes, rows top to bottom, pixels left to
// right, one byte per component, no gaps; 1 component is gray, 3 are R, G, B.
// Both functions keep no state and may run on several threads at once. Errors of the
// library never leave them as exceptions and its warnings are never shown: an error
// ends the call with the failure result, a warning lets the library go on. The codec
// and its buffers are released on every path.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tov {

// Encodes baseline JPEG with optimised Huffman tables; everything else (subsampling,
// tables scaled by `kalite`) is the library's default, and the library clamps
// `kalite` to 1..100. Empty on any failure: a size or component count of 0 or less,
// fewer samples than the size needs, components the colour space refuses (neither
// 1 nor 3), an image too large for JPEG, or memory running out.
std::string jpeg_kodla(const std::vector<uint8_t>& ornekler, int32_t genislik,
                       int32_t yukseklik, int32_t bilesen, int32_t kalite);

// Decodes JPEG data to gray (1 component) or RGB (3) samples with the fast integer
// inverse transform. When `istenen_genislik` > 0, the library shrinks by the largest
// of 1/8, 1/4, 1/2 that keeps both sides at least the wanted size (integer
// division), else decodes at full size; a wanted width of 0 or less never reduces.
// False on any library error and on files with other than 1 or 3 components (CMYK,
// YCCK); the outputs must not be used then. Running out of memory for the sample
// array itself throws std::bad_alloc (after the codec has been released).
bool jpeg_coz(const uint8_t* veri, size_t uzunluk, int32_t istenen_genislik,
              int32_t istenen_yukseklik, std::vector<uint8_t>& ornekler,
              int32_t& genislik, int32_t& yukseklik, int32_t& bilesen);

}  // namespace tov
