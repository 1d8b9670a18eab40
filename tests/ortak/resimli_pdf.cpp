/*
 * Builds small PDFs with images in memory. Seeded gradient samples are compressed with zlib and
 * wrapped in an image XObject, then a page names such images in its resources and paints them from
 * a generated content stream. Streams are created inside the QPDF that is passed in, so a page
 * must be built in the same document as its images, and that document must outlive the returned
 * handles.
 */
#include "ortak/resimli_pdf.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <stdexcept>

namespace ortak {

std::vector<uint8_t> foto_ornekleri(int genislik, int yukseklik, int bilesen, unsigned tohum) {
    // The standard fixes this generator's sequence, so one seed gives the same samples on every
    // platform.
    std::mt19937 rastgele(tohum);
    std::vector<uint8_t> ornekler(static_cast<size_t>(genislik) * yukseklik * bilesen);
    size_t i = 0;
    for (int y = 0; y < yukseklik; ++y) {
        for (int x = 0; x < genislik; ++x) {
            for (int k = 0; k < bilesen; ++k) {
                // Each component weighs the vertical gradient more than the one before, so the
                // channels differ. At x = 50 of 100 and y = 0 the horizontal part is 127, giving
                // 63, 42 and 31 for k = 0, 1 and 2.
                const int egim = (x * 255 / genislik + y * 255 / yukseklik * (k + 1)) / (k + 2);
                // The remainder is taken while the number is still unsigned, which keeps the noise
                // within -24 to 23.
                const int gurultu = static_cast<int>(rastgele() % 48) - 24;
                ornekler[i++] = static_cast<uint8_t>(std::clamp(egim + gurultu, 0, 255));
            }
        }
    }
    return ornekler;
}

std::string deflate(const std::string& veri) {
    // The worst-case size, so the output always fits. compress then overwrites uzunluk with the
    // length really used.
    uLongf uzunluk = compressBound(static_cast<uLong>(veri.size()));
    std::string cikti(uzunluk, '\0');
    if (compress(reinterpret_cast<Bytef*>(cikti.data()), &uzunluk,
                 reinterpret_cast<const Bytef*>(veri.data()), static_cast<uLong>(veri.size())) != Z_OK)
        throw std::runtime_error("compress");
    cikti.resize(uzunluk);
    return cikti;
}

std::string deflate(const std::vector<uint8_t>& veri) {
    return deflate(std::string(veri.begin(), veri.end()));
}

QPDFObjectHandle resim_akisi(QPDF& belge, int genislik, int yukseklik, QPDFObjectHandle renk_uzayi,
                             const std::string& veri, const std::string& filtre) {
    QPDFObjectHandle akis = belge.newStream();
    // The bytes are stored as they come and must already be encoded as filtre says. A null filter
    // declares them uncompressed.
    akis.replaceStreamData(veri, filtre.empty() ? QPDFObjectHandle::newNull()
                                                : QPDFObjectHandle::newName(filtre),
                           QPDFObjectHandle::newNull());
    QPDFObjectHandle sozluk = akis.getDict();
    sozluk.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    sozluk.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    sozluk.replaceKey("/Width", QPDFObjectHandle::newInteger(genislik));
    sozluk.replaceKey("/Height", QPDFObjectHandle::newInteger(yukseklik));
    sozluk.replaceKey("/ColorSpace", renk_uzayi);
    sozluk.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    return akis;
}

QPDFObjectHandle foto_akisi(QPDF& belge, int genislik, int yukseklik, int bilesen, unsigned tohum) {
    // A count other than 1 is labelled RGB, so bilesen has to be 1 or 3 for the samples to match
    // the colour space.
    return resim_akisi(belge, genislik, yukseklik,
                       QPDFObjectHandle::newName(bilesen == 1 ? "/DeviceGray" : "/DeviceRGB"),
                       deflate(foto_ornekleri(genislik, yukseklik, bilesen, tohum)), "/FlateDecode");
}

std::unique_ptr<QPDF> bos_belge() {
    auto belge = std::make_unique<QPDF>();
    // A QPDF has no catalog or page tree until this call, and adding a page needs both.
    belge->emptyPDF();
    return belge;
}

QPDFObjectHandle resimli_sayfa(QPDF& belge, double en, double boy,
                               const std::vector<QPDFObjectHandle>& resimler) {
    QPDFObjectHandle xnesneler = QPDFObjectHandle::newDictionary();
    std::string icerik;
    for (size_t i = 0; i < resimler.size(); ++i) {
        const std::string ad = "/Im" + std::to_string(i);
        xnesneler.replaceKey(ad, resimler[i]);
        // An image fills the unit square, so the matrix stretches it to en x boy. q and Q keep
        // that scale from multiplying into the next image's.
        icerik += "q " + std::to_string(en) + " 0 0 " + std::to_string(boy) + " 0 0 cm " + ad + " Do Q\n";
    }
    QPDFObjectHandle kaynaklar = QPDFObjectHandle::newDictionary();
    kaynaklar.replaceKey("/XObject", xnesneler);
    QPDFObjectHandle sayfa = QPDFObjectHandle::newDictionary();
    sayfa.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    sayfa.replaceKey("/MediaBox", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                      QPDFObjectHandle::newInteger(0), QPDFObjectHandle::newInteger(0),
                                      QPDFObjectHandle::newReal(en, 2), QPDFObjectHandle::newReal(boy, 2)}));
    sayfa.replaceKey("/Resources", kaynaklar);
    sayfa.replaceKey("/Contents", belge.newStream(icerik));
    // Made indirect before it is added, so the returned handle and the page tree refer to the same
    // object.
    QPDFObjectHandle dolayli = belge.makeIndirectObject(sayfa);
    QPDFPageDocumentHelper(belge).addPage(QPDFPageObjectHelper(dolayli), false);
    return dolayli;
}

}  // namespace ortak
