#pragma once
// What an image file's own structure says before any decoder sees it: the toolkit's
// readers allocate what a header claims before they find out that the file cannot
// hold it (2 GB for a 74-byte PNG whose text chunk claims 2^31 bytes, 1 GB for a
// 35-byte GIF claiming 16,000 x 16,000). Only headers and code words are read,
// never a picture's worth of memory.

#include <cstdint>
#include <string>

namespace platform {

enum class YapiSonucu {
    tutarli,   // nothing against it
    tasiyor,   // a PNG whose chunks run past the end of the file, or longer than 2^31 - 1
    yetersiz,  // the image data cannot fill the size the header claims (see below)
};

struct YapiBilgisi {
    YapiSonucu sonuc = YapiSonucu::tutarli;
    bool bakildi = false;       // PNG, BMP, GIF or JPEG: a format whose data was weighed
    uint64_t dosya_boyutu = 0;  // bytes
    // A GIF's logical screen, which its decoder allocates whatever the first frame's
    // size; 0 for other formats.
    int32_t ekran_genisligi = 0;
    int32_t ekran_yuksekligi = 0;
};

// The file at `yol` (UTF-8); a file that cannot be read is tutarli (the decoder says so).
// yetersiz, by each format's best case: a PNG's IDAT data at deflate's best ratio
// (1032 to 1); an uncompressed BMP's rows beyond the end of the file, an RLE BMP's codes
// that stop before every pixel is coded; a GIF's first-frame code words even if each
// one gave the longest string its table can hold; a JPEG's data after its first scan
// header with less than one bit for every 8 x 8 block (1/64 bit with arithmetic coding).
YapiBilgisi yapi_denetle(const std::string& yol);

// For the formats not weighed above: at most this many pixels without any data, and
// this many more for every byte of the file (the best ratio of the weighed formats).
constexpr uint64_t kSerbestPiksel = uint64_t{8} << 20;
constexpr uint64_t kBaytBasinaPiksel = 8256;

}  // namespace platform
