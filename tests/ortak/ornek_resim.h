#pragma once
// Image files for the tests, made byte by byte (headers, PNG chunks, BMP) or with
// libjpeg (real JPEG data). Byte strings are std::string.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ortak {

void dosya_yaz(const std::string& yol, const std::string& baytlar);
std::string dosya_oku(const std::string& yol);

std::string be16(uint32_t v);
std::string be32(uint32_t v);

// One JPEG marker segment: FF m, the length, the payload.
std::string jpeg_segmenti(uint8_t isaret, const std::string& yuk);
// APP0 JFIF with the given units and density.
std::string jfif(uint8_t birim, uint16_t x, uint16_t y);
// A frame header segment (marker m: C0 baseline, C2 progressive, ...).
std::string sof(uint8_t isaret, uint8_t hassasiyet, uint16_t genislik, uint16_t yukseklik, uint8_t bilesen);
// The header of a JPEG without scan data: SOI, the segments, EOI.
std::string jpeg_basligi(const std::string& segmentler);

// An APP1 Exif segment. Entries are (tag, value): tags 282 and 283 take a rational
// numerator/denominator placed after the directory, other tags a 16-bit value.
struct ExifGirdisi {
    uint16_t etiket;
    uint32_t deger;
    uint32_t payda = 1;
};
std::string exif(bool kucuk_sonlu, const std::vector<ExifGirdisi>& girdiler);

// A real JPEG (libjpeg, quality 90) of the given size: 1 gray, 3 RGB, 4 CMYK (the library
// writes an Adobe segment for CMYK). `segmentler` are put right after SOI, in place of
// the library's JFIF segment. `aritmetik`: arithmetic coding in place of Huffman.
std::string jpeg(int genislik, int yukseklik, int bilesen, const std::string& segmentler = "",
                 bool aritmetik = false);

// A PNG: IHDR with the given fields, the chunks in `ekler` before the data (each as
// (type, data)), the zlib stream of the rows (filter byte 0 in front of each) cut into
// IDAT chunks of at most `idat_boyu` bytes, IEND. `ornekler` are the raw samples (below
// 8 bits packed, each row to whole bytes); rows beyond their end are left out (a
// header-only image when empty).
struct PngAyari {
    uint32_t genislik = 2;
    uint32_t yukseklik = 2;
    uint8_t bit_derinligi = 8;
    uint8_t renk_turu = 2;    // 0 gray, 2 RGB, 3 palette (give a PLTE chunk in ekler), 4 gray+alpha, 6 RGBA
    uint8_t aralikli = 0;
    std::vector<std::pair<std::string, std::string>> ekler;
    size_t idat_boyu = 1 << 20;
};
std::string png(const PngAyari& ayar, const std::string& ornekler);
// The concatenated IDAT data of a PNG made by png().
std::string idat_verisi(const std::string& png_dosyasi);
// A pHYs chunk's data.
std::string phys(uint32_t x, uint32_t y, uint8_t birim);

// A 24-bit BMP (bottom-up rows) of the given RGB samples and resolution in pixels per metre.
std::string bmp(int genislik, int yukseklik, const std::string& rgb, int32_t nokta_metre);

// A BMP with a palette (4 bytes a colour: blue, green, red, 0) and `veri` as its pixel
// data as it is: rows bottom-up and padded to 4 bytes, or RLE codes; a negative
// height makes it top-down.
std::string bmp_paletli(int32_t genislik, int32_t yukseklik, int bit, const std::string& palet, const std::string& veri,
                        uint32_t sikistirma = 0);

// A GIF with a global palette (R, G, B a colour) and one frame at the top left of the
// screen, one LZW code an index.
std::string gif(uint16_t ekran_genisligi, uint16_t ekran_yuksekligi, uint16_t genislik, uint16_t yukseklik,
                const std::string& palet, const std::string& indeksler);

}  // namespace ortak
