#pragma once
// Which image streams the compressor may re-encode, and their pixels as plain 8-bit
// samples. Private to the compressor (tov/sikistir.cpp); declared here for its tests.
// Everything here runs on the job thread and only reads the document: no copy of a
// shared attribute is made, nothing is resolved into a new object.
//
// Never a candidate: an image serving as another's /SMask or /Mask, an /ImageMask,
// anything but 8 bits per component, /JBIG2Decode, /CCITTFaxDecode or /JPXDecode
// anywhere in the filters, a side of 95 pixels or less, a stored /Length below
// 20480, and an image whose look depends on exact sample values at its own size:
// a colour-key /Mask array, or an /SMask carrying /Matte (pre-blended colours).

#include <cstdint>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

namespace tov {

struct ResimAdayi {
    QPDFObjectHandle nesne;  // the image XObject stream
    double inc = 0;          // longest side, in inches, of the largest page that lists it
};

// Longest side of the page's effective (possibly inherited) media box in inches;
// 11.7 when the box is not an array of 4 items; items that are not numbers count as 0.
double sayfa_inc(QPDFPageObjectHelper sayfa);

// 1 for gray, 3 for RGB (device, calibrated, or ICC-based with /N 1 or 3); 0 for
// every other colour space (CMYK, indexed, separation, DeviceN, Lab, missing).
int bilesen_sayisi(QPDFObjectHandle renk_uzayi);

// The "/Filter" names with their slash, in order; a single name gives one item,
// items of an array that are not names are skipped, anything else gives none.
std::vector<std::string> filtre_listesi(QPDFObjectHandle sozluk);

// Decodes one image to 8-bit samples (rows top to bottom, no gaps): `bilesen` is 1
// or 3; an indexed image is expanded to its base colour space. False, with the
// outputs unusable, for: any /Decode entry, a colour space not handled, an
// unusable lookup table, data the library cannot fully decode, and decoded data
// that is shorter OR longer than /Width x /Height x components. Decoding stops as
// soon as the data passes that size, so a decompression bomb never occupies more
// than the image's own size. Never throws for a decoding problem; failures outside
// the data (reading the dictionary) pass to the caller.
bool resim_ornekleri(QPDFObjectHandle resim, std::vector<uint8_t>& ornekler, int32_t& genislik,
                     int32_t& yukseklik, int32_t& bilesen);

// For an image stored as plain DCT data (/Filter /DCTDecode alone, no /DecodeParms,
// no /Decode) in gray or RGB: its stored bytes and the size its samples must have, so
// that a worker can decode them with dct_coz. False, outputs unusable, for every other
// image. Any other image with /DCTDecode among its filters is never decoded at all
// (resim_ornekleri refuses it): decode parameters such as /ColorTransform would be
// ignored, and a JPEG can only be measured before decoding when it stands alone.
bool dct_verisi(QPDFObjectHandle resim, std::string& jpeg, int32_t& genislik, int32_t& yukseklik,
                int32_t& bilesen);

// Decodes DCT data with jpeg_coz (never with the PDF library's decoder): true when its
// frame header says exactly genislik x yukseklik with `bilesen` components and it
// decodes to that (data cut short is completed as the JPEG library does); the header
// is read first, so a lying one costs no decoding. Never throws;
// touches no document and keeps no state, so workers call it at the same time.
bool dct_coz(const std::string& jpeg, int32_t genislik, int32_t yukseklik, int32_t bilesen,
             std::vector<uint8_t>& ornekler);

// The images worth re-encoding, in the order of QPDF::getAllObjects; each at most once.
// `inc` is the largest sayfa_inc among the pages whose own resources list the image,
// else the largest page size among pages that list any image (11.7 when none does).
std::vector<ResimAdayi> resimleri_topla(QPDF& belge);

}  // namespace tov
