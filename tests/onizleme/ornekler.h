#pragma once
// Fixtures of the preview tests: JPEGs with an Exif orientation, PNGs with alpha, and
// PDFs whose pages hold one image drawn by a content stream of the test's choosing.

#include <cstdint>
#include <string>
#include <vector>

namespace ornek {

struct Renk {
    uint8_t r, g, b;
};

// Quadrant colours of dort_renkli: top left, top right, bottom left, bottom right.
constexpr Renk kKirmizi{220, 30, 30}, kYesil{30, 200, 40}, kMavi{30, 40, 220}, kBeyaz{250, 250, 250};

// RGB samples of w x h split in four quadrants of the colours above.
std::vector<uint8_t> dort_renkli(int w, int h);

// JPEG data of the samples (1 or 3 components); with `yonelim` above 0 an Exif block
// carrying that orientation follows the start marker.
std::string jpeg(const std::vector<uint8_t>& ornekler, int w, int h, int bilesen, int yonelim = 0);

// A four-component (CMYK) JPEG with an Exif orientation.
std::string cmyk_jpeg(int w, int h, int yonelim);

// An 8-bit RGBA PNG of straight-alpha samples (w x h x 4).
std::string png(const std::vector<uint8_t>& rgba, int w, int h);

// One page of a resimli_pdf. The image is /Im0; `icerik` draws it.
struct ResimliSayfa {
    double genislik = 612, yukseklik = 792;
    int dondur = 0;                     // /Rotate, left out when 0
    std::string veri;                   // the image stream's stored bytes
    int resim_genislik = 0, resim_yuksekligi = 0;
    std::string filtre = "/DCTDecode";  // the /Filter value as PDF text
    std::string renk = "/DeviceRGB";    // the /ColorSpace value as PDF text
    std::string ek;                     // more image dictionary entries as PDF text
    std::string icerik = "q 612 0 0 792 0 0 cm /Im0 Do Q";
    bool not_var = false;               // a square annotation with a black appearance
};

void resimli_pdf(const std::string& yol, const std::vector<ResimliSayfa>& sayfalar);

// A PDF of blank pages of the given sizes in points.
void bos_pdf(const std::string& yol, const std::vector<std::pair<double, double>>& boyutlar);

}  // namespace ornek
