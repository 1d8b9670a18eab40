/*
 * Builds test inputs from code, so no binary samples need to be kept. Samples from dort_renkli
 * pass through jpeg or png to become encoded bytes, and resimli_pdf stores such bytes unchanged as
 * the image of a page. Both PDF builders start from an empty QPDF, add pages in list order and
 * hand the document to ortak::belge_yaz. No state is shared between calls.
 */
#include "onizleme/ornekler.h"

#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "tov/jpeg.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <cstdio>
#include <stdexcept>

namespace ornek {

namespace {

std::string exif_ekle(std::string jpeg, int yonelim) {
    // Offset 2 lies just past the two-byte start marker, ahead of the encoder's own segments. 274
    // is the Exif orientation tag.
    if (yonelim > 0) jpeg.insert(2, ortak::exif(false, {{274, static_cast<uint32_t>(yonelim)}}));
    return jpeg;
}

std::string sayi(double d) {
    char tampon[32];
    // Fixed notation matters because PDF numbers have no exponent form: 595.28 becomes "595.280".
    std::snprintf(tampon, sizeof tampon, "%.3f", d);
    return tampon;
}

}  // namespace

std::vector<uint8_t> dort_renkli(int w, int h) {
    std::vector<uint8_t> s(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Integer halves put the extra column or row of an odd size on the right or bottom:
            // width 5 gives columns 0-1 left and 2-4 right.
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
    // Stops the test here instead of letting it go on with an image that has no bytes.
    if (veri.empty()) throw std::runtime_error("jpeg_kodla");
    return exif_ekle(veri, yonelim);
}

std::string cmyk_jpeg(int w, int h, int yonelim) {
    return ortak::jpeg(w, h, 4, ortak::exif(false, {{274, static_cast<uint32_t>(yonelim)}}));
}

std::string png(const std::vector<uint8_t>& rgba, int w, int h) {
    ortak::PngAyari ayar;
    ayar.genislik = static_cast<uint32_t>(w);
    ayar.yukseklik = static_cast<uint32_t>(h);
    // PNG colour type 6 is truecolour with alpha, four samples a pixel.
    ayar.renk_turu = 6;
    return ortak::png(ayar, std::string(rgba.begin(), rgba.end()));
}

void resimli_pdf(const std::string& yol, const std::vector<ResimliSayfa>& sayfalar) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper belge(pdf);
    for (const ResimliSayfa& s : sayfalar) {
        QPDFObjectHandle resim = pdf.newStream();
        // The bytes go in as already encoded; the filter only says how to decode them.
        resim.replaceStreamData(s.veri, QPDFObjectHandle::parse(s.filtre), QPDFObjectHandle::newNull());
        QPDFObjectHandle sozluk = resim.getDict();
        QPDFObjectHandle ek = QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /BitsPerComponent 8 /Width " + std::to_string(s.resim_genislik) +
            " /Height " + std::to_string(s.resim_yuksekligi) + " /ColorSpace " + s.renk + " " + s.ek + " >>");
        // Copied after replaceStreamData, which sets /Filter and /DecodeParms itself; a
        // /DecodeParms given in `ek` would otherwise be lost.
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
            // /BBox is as large as the annotation's /Rect, so the black square is drawn unscaled
            // at 100 to 200 points.
            for (const auto& anahtar : g.getKeys()) gorunum.getDict().replaceKey(anahtar, g.getKey(anahtar));
            QPDFObjectHandle not_ = QPDFObjectHandle::parse(
                "<< /Type /Annot /Subtype /Square /Rect [100 100 200 200] /F 4 /AP << >> >>");
            not_.getKey("/AP").replaceKey("/N", gorunum);
            sayfa.replaceKey("/Annots", QPDFObjectHandle::newArray({pdf.makeIndirectObject(not_)}));
        }
        // false appends the page, so page indices follow the order of `sayfalar`.
        belge.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(sayfa)), false);
    }
    ortak::belge_yaz(pdf, yol);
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
    ortak::belge_yaz(pdf, yol);
}

}  // namespace ornek
