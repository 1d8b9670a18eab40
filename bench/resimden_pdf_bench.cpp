// Images to PDF for the side-by-side benchmark (bench/resimden_pdf_karsilastir).
//   resimden_pdf_bench yap <out.pdf> <image>...      builds the PDF (own size, no margin)
//   resimden_pdf_bench denetle <pdf> <image>...      compares each page's image data with
//       its file (a JPEG's whole bytes, a PNG's IDAT data) and prints
//       "<identical pages>/<pages> <bytes per page besides the image data>"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/resimden_pdf.h"

namespace {

std::string oku(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

uint32_t be32(const std::string& s, size_t i) {
    return (uint32_t(uint8_t(s[i])) << 24) | (uint32_t(uint8_t(s[i + 1])) << 16) | (uint32_t(uint8_t(s[i + 2])) << 8) |
           uint8_t(s[i + 3]);
}

// What a tool that embeds the file unchanged puts into the image stream.
std::string beklenen_veri(const std::string& dosya) {
    if (dosya.rfind("\x89PNG", 0) != 0) return dosya;
    std::string idat;
    for (size_t i = 8; i + 8 <= dosya.size();) {
        const uint32_t uzunluk = be32(dosya, i);
        if (dosya.compare(i + 4, 4, "IDAT") == 0) idat += dosya.substr(i + 8, uzunluk);
        i += 12 + uzunluk;
    }
    return idat;
}

int denetle(const std::string& pdf_yolu, const std::vector<std::string>& resimler) {
    QPDF pdf;
    pdf.processFile(pdf_yolu.c_str());
    auto sayfalar = QPDFPageDocumentHelper(pdf).getAllPages();
    size_t ozdes = 0;
    uint64_t resim_baytlari = 0;
    for (size_t i = 0; i < sayfalar.size() && i < resimler.size(); ++i) {
        for (auto& [ad, resim] : sayfalar[i].getImages()) {
            auto ham = resim.getRawStreamData();
            const std::string veri(reinterpret_cast<const char*>(ham->getBuffer()), ham->getSize());
            resim_baytlari += veri.size();
            ozdes += veri == beklenen_veri(oku(resimler[i]));
            break;
        }
    }
    const auto boyut = static_cast<uint64_t>(oku(pdf_yolu).size());
    std::printf("%zu/%zu %.0f\n", ozdes, sayfalar.size(),
                static_cast<double>(boyut - resim_baytlari) / static_cast<double>(sayfalar.size()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "kullanim: %s yap|denetle <pdf> <resim>...\n", argv[0]);
        return 2;
    }
    const std::string kip = argv[1];
    std::vector<std::string> resimler(argv + 3, argv + argc);
    if (kip == "denetle") return denetle(argv[2], resimler);
    std::vector<std::u16string> yollar;
    for (const auto& r : resimler) yollar.push_back(tov::genislet(r));
    tov::Rapor rapor;
    try {
        tov::resimden_pdf(yollar, tov::genislet(argv[2]), tov::KagitAyari{}, 0, rapor);
    } catch (const tov::Hata& h) {
        std::fprintf(stderr, "%s\n", h.what());
        return 1;
    }
    return 0;
}
