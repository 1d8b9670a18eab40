/*
 * Builds each sample PDF as qpdf objects and writes it out once all its pages exist. Both writers
 * make a resource dictionary and a content stream for every page, and sayfa_ekle appends the page,
 * so call order is page order. Text pages take their coordinates from a Yerlesim and share one
 * font object; image pages each carry their own JPEG.
 */
#include "otomatik_test/ornek_belgeler.h"

#include <charconv>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "otomatik_test/ornek_resimler.h"
#include "tov/dosya_parcalari.h"
#include "tov/jpeg.h"
#include "tov/metin.h"

namespace oto {
namespace {

// Positions that depend on the orientation, in points.
struct Yerlesim {
    const char* medya_kutusu;
    int32_t kutu_y;
    int32_t yazi_y;
    int32_t cubuk_y[4];
};

// Both layouts keep the same distances from the top edge: the text at 842 − 752 = 595 − 505 = 90,
// the first bar at 842 − 582 = 595 − 335 = 260. Change them together.
constexpr Yerlesim dikey{"[0 0 595 842]", 642, 752, {582, 562, 542, 522}};
constexpr Yerlesim yatay{"[0 0 842 595]", 395, 505, {335, 315, 295, 275}};
constexpr int32_t cubuk_genisligi[4] = {480, 420, 450, 300};

// Numbers for page contents: never the locale's decimal separator.
std::string sayi(int32_t deger) {
    // An int32_t takes at most 11 characters with its sign, so to_chars cannot run out of room
    // here.
    char tampon[16];
    return {tampon, std::to_chars(tampon, tampon + sizeof tampon, deger).ptr};
}

// Fixed notation, because PDF numbers have no exponent form: 37 / 255 becomes 0.15. The buffer
// suits the fractions passed here, not every double.
std::string iki_basamak(double deger) {
    char tampon[32];
    return {tampon,
            std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed, 2).ptr};
}

// A fill colour holds until the next one is set, so the dark gray must come between box and text,
// while a single 0.75 g serves all four bars.
std::string sayfa_icerigi(const Yerlesim& y, double kirmizi, int32_t numara, int32_t sayfa) {
    std::string icerik = iki_basamak(kirmizi) + " 0.45 0.85 rg 50 " + sayi(y.kutu_y) +
                         " 160 70 re f 0.2 0.2 0.2 rg BT /F1 30 Tf 50 " + sayi(y.yazi_y) +
                         " Td (Belge " + sayi(numara) + " - Sayfa " + sayi(sayfa) + ") Tj ET 0.75 g";
    for (int b = 0; b < 4; ++b)
        icerik += " 50 " + sayi(y.cubuk_y[b]) + " " + sayi(cubuk_genisligi[b]) + " 6 re f";
    return icerik;
}

void sayfa_ekle(QPDF& belge, const char* medya_kutusu, QPDFObjectHandle kaynaklar,
                const std::string& icerik) {
    auto sayfa = QPDFObjectHandle::newDictionary();
    sayfa.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    sayfa.replaceKey("/MediaBox", QPDFObjectHandle::parse(medya_kutusu));
    sayfa.replaceKey("/Resources", kaynaklar);
    sayfa.replaceKey("/Contents", QPDFObjectHandle::newStream(&belge, icerik));
    // The page is made indirect first, since a PDF page tree refers to its pages by reference;
    // false appends it after the last page.
    QPDFPageDocumentHelper(belge).addPage(QPDFPageObjectHelper(belge.makeIndirectObject(sayfa)),
                                          false);
}

// The writer's defaults as qpdf 12 has them: generalized filters decoded. The writer
// keeps the name's pointer until it is done, so the name outlives it.
void belgeyi_yaz(QPDF& belge, const std::u16string& yol) {
    const std::string ad = tov::daralt(yol);
    QPDFWriter yazici(belge, ad.c_str());
    // This level leaves DCTDecode alone, so the JPEGs of the image pages reach the file still
    // encoded.
    yazici.setDecodeLevel(qpdf_dl_generalized);
    yazici.write();
}

}  // namespace

void test_pdf_yaz(const std::u16string& yol, int32_t n, int32_t numara, bool yatay_mi) {
    QPDF belge;
    belge.emptyPDF();
    const auto font = belge.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"));
    const Yerlesim& y = yatay_mi ? yatay : dikey;
    for (int32_t p = 0; p < n; ++p) {
        // For document 2, page index 4: 74 + 212 = 286, 286 mod 255 = 31, and 31 / 255 is written
        // as 0.12.
        const int32_t v = 37 * numara + 53 * p;
        auto fontlar = QPDFObjectHandle::newDictionary();
        fontlar.replaceKey("/F1", font);
        auto kaynaklar = QPDFObjectHandle::newDictionary();
        kaynaklar.replaceKey("/Font", fontlar);
        sayfa_ekle(belge, y.medya_kutusu, kaynaklar,
                   sayfa_icerigi(y, (v % 255) / 255.0, numara, p + 1));
    }
    belgeyi_yaz(belge, yol);
}

void test_resimli_pdf_yaz(const std::u16string& yol, int32_t n, uint32_t tohum) {
    constexpr int32_t w = 1240, h = 1754;
    QPDF belge;
    belge.emptyPDF();
    for (int32_t p = 0; p < n; ++p) {
        const std::string jpeg =
            tov::jpeg_kodla(test_deseni(w, h, tohum + static_cast<uint32_t>(p)), w, h, 3, 85);
        auto resim = QPDFObjectHandle::newStream(&belge);
        // Naming the filter tells qpdf that the bytes are already encoded; the null means no
        // decode parameters.
        resim.replaceStreamData(jpeg, QPDFObjectHandle::newName("/DCTDecode"),
                                QPDFObjectHandle::newNull());
        tov::resim_sozlugu_yaz(resim.getDict(), w, h, "/DeviceRGB");
        auto resimler = QPDFObjectHandle::newDictionary();
        resimler.replaceKey("/Im0", resim);
        auto kaynaklar = QPDFObjectHandle::newDictionary();
        kaynaklar.replaceKey("/XObject", resimler);
        // An image is drawn into the unit square, so this matrix stretches it over the whole page.
        sayfa_ekle(belge, dikey.medya_kutusu, kaynaklar, "q 595 0 0 842 0 0 cm /Im0 Do Q");
    }
    belgeyi_yaz(belge, yol);
}

}  // namespace oto
