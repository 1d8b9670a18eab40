#include "onizleme/ornekler.h"

#include "tov/jpeg.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>
#include <zlib.h>

namespace ornek {

namespace {

void be16(std::string& s, unsigned v) {
    s += static_cast<char>(v >> 8);
    s += static_cast<char>(v & 0xFF);
}

void be32(std::string& s, uint32_t v) {
    be16(s, v >> 16);
    be16(s, v & 0xFFFF);
}

// APP1 with a big-endian TIFF block holding one Orientation entry.
std::string exif_bolumu(int yonelim) {
    std::string tiff = "MM";
    be16(tiff, 42);
    be32(tiff, 8);
    be16(tiff, 1);
    be16(tiff, 274);
    be16(tiff, 3);
    be32(tiff, 1);
    be16(tiff, static_cast<unsigned>(yonelim));
    be16(tiff, 0);
    be32(tiff, 0);
    const std::string yuk = std::string("Exif\0\0", 6) + tiff;
    std::string s = "\xFF\xE1";
    be16(s, static_cast<unsigned>(yuk.size() + 2));
    return s + yuk;
}

std::string exif_ekle(std::string jpeg, int yonelim) {
    if (yonelim > 0) jpeg.insert(2, exif_bolumu(yonelim));
    return jpeg;
}

std::string sayi(double d) {
    char tampon[32];
    std::snprintf(tampon, sizeof tampon, "%.3f", d);
    return tampon;
}

void pdf_yaz(QPDF& pdf, const std::string& yol) {
    QPDFWriter yazici(pdf, yol.c_str());
    yazici.setStaticID(true);
    yazici.write();
}

}  // namespace

std::vector<uint8_t> dort_renkli(int w, int h) {
    std::vector<uint8_t> s(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool sag = x >= w / 2, alt = y >= h / 2;
            const Renk r = alt ? (sag ? kBeyaz : kMavi) : (sag ? kYesil : kKirmizi);
            uint8_t* p = &s[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = r.r;
            p[1] = r.g;
            p[2] = r.b;
        }
    }
    return s;
}

std::string jpeg(const std::vector<uint8_t>& ornekler, int w, int h, int bilesen, int yonelim) {
    const std::string veri = tov::jpeg_kodla(ornekler, w, h, bilesen, 90);
    if (veri.empty()) throw std::runtime_error("jpeg_kodla");
    return exif_ekle(veri, yonelim);
}

std::string cmyk_jpeg(int w, int h, int yonelim) {
    jpeg_compress_struct c{};
    jpeg_error_mgr hata{};
    c.err = jpeg_std_error(&hata);
    jpeg_create_compress(&c);
    unsigned char* tampon = nullptr;
    unsigned long uzunluk = 0;
    jpeg_mem_dest(&c, &tampon, &uzunluk);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 4;
    c.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<uint8_t> satir(static_cast<size_t>(w) * 4, 0);
    for (int x = 0; x < w; ++x) satir[static_cast<size_t>(x) * 4 + 1] = 200;
    while (c.next_scanline < c.image_height) {
        JSAMPROW p = satir.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    std::string veri(reinterpret_cast<char*>(tampon), uzunluk);
    jpeg_destroy_compress(&c);
    std::free(tampon);
    return exif_ekle(veri, yonelim);
}

std::string png(const std::vector<uint8_t>& rgba, int w, int h) {
    std::string ham;
    for (int y = 0; y < h; ++y) {
        ham += '\0';
        ham.append(reinterpret_cast<const char*>(&rgba[static_cast<size_t>(y) * w * 4]), static_cast<size_t>(w) * 4);
    }
    uLongf n = compressBound(static_cast<uLong>(ham.size()));
    std::string sikisik(n, '\0');
    compress2(reinterpret_cast<Bytef*>(sikisik.data()), &n, reinterpret_cast<const Bytef*>(ham.data()),
              static_cast<uLong>(ham.size()), 6);
    sikisik.resize(n);
    std::string s = "\x89PNG\r\n\x1a\n";
    const auto parca = [&s](const std::string& tur, const std::string& veri) {
        be32(s, static_cast<uint32_t>(veri.size()));
        const std::string govde = tur + veri;
        s += govde;
        be32(s, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(govde.data()),
                                             static_cast<uInt>(govde.size()))));
    };
    std::string ihdr;
    be32(ihdr, static_cast<uint32_t>(w));
    be32(ihdr, static_cast<uint32_t>(h));
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);
    parca("IHDR", ihdr);
    parca("IDAT", sikisik);
    parca("IEND", "");
    return s;
}

void yaz(const std::string& yol, const std::string& veri) {
    std::FILE* f = std::fopen(yol.c_str(), "wb");
    if (f == nullptr) throw std::runtime_error("fopen " + yol);
    std::fwrite(veri.data(), 1, veri.size(), f);
    std::fclose(f);
}

void resimli_pdf(const std::string& yol, const std::vector<ResimliSayfa>& sayfalar) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper belge(pdf);
    for (const ResimliSayfa& s : sayfalar) {
        QPDFObjectHandle resim = pdf.newStream();
        resim.replaceStreamData(s.veri, QPDFObjectHandle::parse(s.filtre), QPDFObjectHandle::newNull());
        QPDFObjectHandle sozluk = resim.getDict();
        QPDFObjectHandle ek = QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /BitsPerComponent 8 /Width " + std::to_string(s.resim_genislik) +
            " /Height " + std::to_string(s.resim_yuksekligi) + " /ColorSpace " + s.renk + " " + s.ek + " >>");
        for (const auto& anahtar : ek.getKeys()) sozluk.replaceKey(anahtar, ek.getKey(anahtar));
        QPDFObjectHandle sayfa = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 " + sayi(s.genislik) + " " + sayi(s.yukseklik) +
            "] /Resources << /XObject << >> >> >>");
        sayfa.getKey("/Resources").getKey("/XObject").replaceKey("/Im0", resim);
        if (s.dondur != 0) sayfa.replaceKey("/Rotate", QPDFObjectHandle::newInteger(s.dondur));
        sayfa.replaceKey("/Contents", pdf.newStream(s.icerik));
        if (s.not_var) {
            QPDFObjectHandle gorunum = pdf.newStream("0 0 0 rg 0 0 100 100 re f");
            QPDFObjectHandle g = QPDFObjectHandle::parse(
                "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] >>");
            for (const auto& anahtar : g.getKeys()) gorunum.getDict().replaceKey(anahtar, g.getKey(anahtar));
            QPDFObjectHandle not_ = QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype /Square /Rect [100 100 200 200] /F 4 /AP << >> >>");
            not_.getKey("/AP").replaceKey("/N", gorunum);
            sayfa.replaceKey("/Annots", QPDFObjectHandle::newArray({pdf.makeIndirectObject(not_)}));
        }
        belge.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(sayfa)), false);
    }
    pdf_yaz(pdf, yol);
}

void bos_pdf(const std::string& yol, const std::vector<std::pair<double, double>>& boyutlar) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper belge(pdf);
    for (const auto& [w, h] : boyutlar) {
        QPDFObjectHandle sayfa = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 " + sayi(w) + " " + sayi(h) + "] /Resources << >> >>");
        sayfa.replaceKey("/Contents", pdf.newStream(std::string()));
        belge.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(sayfa)), false);
    }
    pdf_yaz(pdf, yol);
}

}  // namespace ornek
