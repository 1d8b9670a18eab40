#pragma once
// PDFs with image XObjects for the compressor's tests, made with qpdf, zlib and
// libjpeg in memory.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ortak {

// Photo-like samples (smooth gradients plus seeded noise), w x h x bilesen bytes.
// Noise keeps them from compressing well, as a scan's would not.
std::vector<uint8_t> foto_ornekleri(int genislik, int yukseklik, int bilesen, unsigned tohum);

// zlib (deflate) data of the bytes, at the library's default level.
std::string deflate(const std::string& veri);
std::string deflate(const std::vector<uint8_t>& veri);

// An image XObject stream: /Width, /Height, /ColorSpace, /BitsPerComponent 8 and
// the data stored as given under `filtre` ("" for none, else a name such as
// "/FlateDecode").
QPDFObjectHandle resim_akisi(QPDF& belge, int genislik, int yukseklik, QPDFObjectHandle renk_uzayi,
                             const std::string& veri, const std::string& filtre);

// A stream of deflated foto_ornekleri, RGB (3) or gray (1).
QPDFObjectHandle foto_akisi(QPDF& belge, int genislik, int yukseklik, int bilesen, unsigned tohum);

// A new empty document.
std::unique_ptr<QPDF> bos_belge();

// Appends a page `en` x `boy` points whose own resources list the images as /Im0,
// /Im1, ... and whose content draws each over the whole page.
QPDFObjectHandle resimli_sayfa(QPDF& belge, double en, double boy,
                               const std::vector<QPDFObjectHandle>& resimler);

}  // namespace ortak
