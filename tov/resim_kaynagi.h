#pragma once
// Image sources for images to PDF. Each input image becomes one image XObject of a new
// qpdf document by one of three routes:
//   JPEG      jpeg_bilgisi accepts the header: the file is embedded byte for byte (/DCTDecode)
//   PNG       png_aktar: the IDAT data of an 8-bit gray or RGB PNG without palette or
//             transparency, embedded as it is (/FlateDecode with PNG predictors)
//   decoding  wic_coz: the platform's image decoder, samples deflated into the run's
//             temporary file by resim_yaz
// No route keeps image bytes in memory until the save: every stream reads its data from
// a file (the input or the temporary file) while the document is written, so the input
// files must stay readable until the save has finished.
// dosya_basi_oku and jpeg_bilgisi only read files and share nothing: the preview worker
// calls them at the same time as a job.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace tov {

// The facts about one image. Reset state (the member defaults) is what every caller
// hands to a route; the preview uses it with `resim` left empty.
struct ResimBilgisi {
    QPDFObjectHandle resim;  // the image XObject; uninitialised until a route sets it
    int32_t genislik = 0;    // stored pixels, before orientation
    int32_t yukseklik = 0;
    double dpi_x = 96;
    double dpi_y = 96;
    int32_t yonelim = 1;     // Exif orientation 1..8; 5..8 swap the displayed width and height
};

// The temporary file of one images-to-PDF run: zlib blocks back to back from offset 0,
// no header or index; a block is found only through its stream's file part.
struct GeciciDosya {
    std::u16string yol;          // where the open file reads back
    std::FILE* dosya = nullptr;  // open for binary writing until the run ends
    int64_t konum = 0;           // bytes written so far: the offset of the next block
};

// The first `azami` bytes of the file (fewer when it is shorter), read with one read;
// empty when the file cannot be opened.
std::vector<uint8_t> dosya_basi_oku(const std::u16string& yol, uint64_t azami);

// True when the file is a JPEG that may be embedded unchanged: baseline, extended or
// progressive Huffman coding (SOF0..SOF2), 8-bit samples, 1, 3 or 4 components, the
// frame header within the first 1 MiB, non-zero size. Then genislik, yukseklik and
// `bilesen` are set, and dpi_x, dpi_y (JFIF density, else Exif resolution unless its X
// is 96) and yonelim (from the last APP1 segment that is an Exif block; other APP1
// segments, such as XMP, are passed over) as far as the file says.
// `adobe`: an APP14 "Adobe" segment was seen. `bilgi` must be in its reset state;
// `resim` is not touched. Never throws on bad input; reads outside the head never.
bool jpeg_bilgisi(const std::u16string& yol, ResimBilgisi& bilgi, int32_t& bilesen, bool& adobe);

// The PNG route. True when it made the XObject (resim, genislik, yukseklik set, dpi from
// a pHYs chunk in metres of at least 10 dpi). False when the route does not apply (not a
// PNG, palette, tRNS, not 8-bit, interlaced, alpha, zero or oversized width or height):
// no error; the caller resets `bilgi` and tries the next route. Never throws on bad input.
bool png_aktar(QPDF& pdf, const std::u16string& yol, ResimBilgisi& bilgi);

// The decoding route: any image the platform decoder reads, first frame, orientation not
// applied (yonelim stays 1). Sets resim (gray when every pixel has R = G = B, with an
// /SMask when any alpha is not 255), genislik, yukseklik and, when the file states one
// (both >= 10, not within 0.01 of 96), dpi_x and dpi_y. Writes one or two blocks to
// `gecici`. Throws tov::Hata “name” + one of: "” okunamadı. Dosya bozuk veya
// desteklenmiyor.", "” dönüştürülemedi.", "” çok büyük (400 megapikselden fazla)." (checked
// from the header, before any pixel is allocated), "” çözülemedi."; or resim_yaz's.
void wic_coz(QPDF& pdf, const std::u16string& yol, ResimBilgisi& bilgi, GeciciDosya& gecici);

// Deflates the rows that `satir_doldur` fills, top first (genislik samples, 1 a pixel
// when `gri`, else R, G, B), as a new block at the end of `gecici`, and gives the image
// XObject reading it. Only one row and 64 KiB of output are held at a time. Throws
// tov::Hata "Resim sıkıştırılamadı." or "Geçici dosyaya yazılamadı (disk dolu olabilir).".
QPDFObjectHandle resim_yaz(QPDF& pdf, GeciciDosya& gecici, uint32_t genislik, uint32_t yukseklik, bool gri,
                           const std::function<void(uint32_t satir, uint8_t* hedef)>& satir_doldur);

}  // namespace tov
