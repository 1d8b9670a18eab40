#pragma once
// Compressing one PDF: page thumbnails and unused resources dropped, large images
// re-encoded as baseline JPEG on a small worker pool when the settings ask for a lower
// resolution or for gray, and the document saved at the strongest settings.
//
// Progress: images 0..0.7 (one step per image taken), save 0.7..1; without an image
// pass nothing is reported before the save. Cancel is checked while the page tree is
// read, before every image, before each page's unused resources are dropped and on
// every block the writer gives.

#include <cstdint>
#include <string>

#include "tov/rapor.h"

namespace tov {

struct SikistirmaAyari {
    int32_t dpi = 0;       // target pixels per inch along the longest side of the largest page showing the image; 0 keeps sizes
    int32_t kalite = 80;   // JPEG quality handed to jpeg_kodla
    bool gri = false;      // RGB images become gray
};
// dpi 0 and gri false: no image is touched, only the structure is rewritten.
// The compress tool's levels: {0, 80}, {200, 80}, {120, 60}, each optionally gray.

struct SikistirmaSonucu {
    uint64_t giris_boyutu = 0;  // input size in bytes, taken before opening
    uint64_t cikis_boyutu = 0;  // written output size in bytes
    int32_t kucultulen = 0;     // images whose data was replaced by JPEG data
};

// Writes a smaller copy of `giris` to `cikis` (through `cikis` + ".tmp").
// Throws tov::Hata with the opening/saving sentences, tov::Hata "Dosya zaten optimize
// edilmiş, daha fazla küçültülemedi. Kayıt yapılmadı." when the result is not smaller
// (no file left at `cikis`), tov::Iptal on cancel (no output, no temporary file), and
// lets std::bad_alloc (also from a worker) pass; any other failure of the PDF library
// while the input is read becomes the input's "okunamadı" sentence (okurken), or its
// change sentence when the input was cut or rewritten meanwhile (Girdiler).
// The calling thread runs at a lower priority until it returns, however it returns.
SikistirmaSonucu sikistir(const std::u16string& giris, const std::u16string& cikis,
                          SikistirmaAyari ayar, Rapor& rapor);

}  // namespace tov
