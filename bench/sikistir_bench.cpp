// The compressor on realistic inputs, driven by bench/sikistir_karsilastir.
//   sikistir_bench fikstur KLASOR SAYFA   writes KLASOR/tarama_SAYFA.pdf (each page one
//                                         2480 x 3508 RGB JPEG at quality 90, A4 at
//                                         300 dpi) and KLASOR/metin_SAYFA.pdf (text pages)
//   sikistir_bench DUZEY GIRIS CIKIS      compresses at level 1, 2 or 3 (3g: level 3 in
//                                         gray); TOVUSKE_ISCI overrides the worker count.
//                                         Prints "kucultulen N" or the error sentence.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tov/hata.h"
#include "tov/isci_havuzu.h"
#include "tov/jpeg.h"
#include "tov/metin.h"
#include "tov/sikistir.h"
#include "tov/sistem.h"

namespace {

// The same sizes stand as literals in the image dictionary, the page's MediaBox and the scan's
// drawing matrix below, so a change here must be made there too.
constexpr int kTaramaEn = 2480, kTaramaBoy = 3508;
constexpr double kA4En = 595.28, kA4Boy = 841.89;

// A "scan": smooth colour gradients, a few soft bands and light noise, different
// on every page. Made while the file is written, so that a 200-page fixture never
// sits in memory.
std::string tarama_jpeg(int sayfa) {
    std::vector<uint8_t> ornekler(static_cast<size_t>(kTaramaEn) * kTaramaBoy * 3);
    // The seed depends on the page number alone, so a page comes out byte for byte the same
    // whenever it is made. The xorshift steps below would stay at zero forever from a zero state.
    uint32_t durum = 2463534242u + static_cast<uint32_t>(sayfa) * 7919u;
    size_t i = 0;
    for (int y = 0; y < kTaramaBoy; ++y) {
        // Bands are 180 rows high and move up 97 rows per page: on page 0 rows 0 to 179 are raised
        // by 30, on page 1 only rows 0 to 82 of that band remain.
        const int bant = ((y + sayfa * 97) / 180) % 2 == 0 ? 30 : 0;
        for (int x = 0; x < kTaramaEn; ++x) {
            durum ^= durum << 13;
            durum ^= durum >> 17;
            durum ^= durum << 5;
            // From -12 to 12, one value for all three channels, so the noise changes brightness
            // rather than hue.
            const int gurultu = static_cast<int>(durum % 25) - 12;
            const int r = 200 - x * 80 / kTaramaEn + bant + gurultu;
            const int g = 170 + y * 60 / kTaramaBoy - bant / 2 + gurultu;
            const int b = 120 + (x + y + sayfa * 50) * 90 / (kTaramaEn + kTaramaBoy) + gurultu;
            // Blue grows with the page number: the last pixel of page 199 reaches 120 + 239 = 359
            // before noise, which would wrap to 103 without the clamp.
            for (int v : {r, g, b}) ornekler[i++] = static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
        }
    }
    return tov::jpeg_kodla(ornekler, kTaramaEn, kTaramaBoy, 3, 90);
}

// One provider serves all the images of a document: it keeps just the page number of each stream
// and encodes the JPEG when qpdf asks for the data.
class TaramaSaglayici : public QPDFObjectHandle::StreamDataProvider {
public:
    using StreamDataProvider::provideStreamData;
    // Each stream must be entered before the document is written; the lookup in provideStreamData
    // throws for an unknown one.
    void ekle(QPDFObjGen kimlik, int sayfa) { sayfalar_[kimlik] = sayfa; }
    void provideStreamData(QPDFObjGen const& kimlik, Pipeline* boru) override {
        const std::string jpeg = tarama_jpeg(sayfalar_.at(kimlik));
        boru->write(reinterpret_cast<const unsigned char*>(jpeg.data()), jpeg.size());
        boru->finish();
    }

private:
    std::map<QPDFObjGen, int> sayfalar_;
};

// Appends a page to the end of the document; the page is made indirect first, so that the page
// tree refers to it.
QPDFObjectHandle sayfa_ekle(QPDF& belge, QPDFObjectHandle kaynaklar, const std::string& icerik) {
    QPDFObjectHandle sayfa = QPDFObjectHandle::parse(
        "<< /Type /Page /MediaBox [0 0 595.28 841.89] >>");
    sayfa.replaceKey("/Resources", kaynaklar);
    sayfa.replaceKey("/Contents", belge.newStream(icerik));
    QPDFObjectHandle dolayli = belge.makeIndirectObject(sayfa);
    QPDFPageDocumentHelper(belge).addPage(QPDFPageObjectHelper(dolayli), false);
    return dolayli;
}

void yaz(QPDF& belge, const std::string& yol) {
    QPDFWriter yazici(belge, yol.c_str());
    yazici.setObjectStreamMode(qpdf_o_disable);  // as a scanner or an office program writes
    yazici.write();
}

void tarama_pdf(const std::string& yol, int sayfa_adedi) {
    QPDF belge;
    belge.emptyPDF();
    auto saglayici = std::make_shared<TaramaSaglayici>();
    for (int i = 0; i < sayfa_adedi; ++i) {
        QPDFObjectHandle resim = belge.newStream();
        resim.replaceDict(QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /Width 2480 /Height 3508 /ColorSpace /DeviceRGB "
            "/BitsPerComponent 8 >>"));
        // The provider's bytes are already JPEG, so the filter name only declares them; null means
        // no decode parameters. Nothing is encoded yet.
        resim.replaceStreamData(saglayici, QPDFObjectHandle::newName("/DCTDecode"),
                                QPDFObjectHandle::newNull());
        saglayici->ekle(resim.getObjGen(), i);
        QPDFObjectHandle kaynaklar = QPDFObjectHandle::parse("<< /XObject << >> >>");
        kaynaklar.getKey("/XObject").replaceKey("/Im0", resim);
        // An image fills the unit square, so the matrix stretches it over the whole page.
        sayfa_ekle(belge, kaynaklar, "q 595.28 0 0 841.89 0 0 cm /Im0 Do Q\n");
    }
    // The provider runs inside this call, one page's JPEG at a time.
    yaz(belge, yol);
}

void metin_pdf(const std::string& yol, int sayfa_adedi) {
    QPDF belge;
    belge.emptyPDF();
    QPDFObjectHandle kaynaklar = QPDFObjectHandle::parse("<< /Font << >> >>");
    // The font is an indirect object, so every page's resources point to the same one.
    kaynaklar.getKey("/Font").replaceKey("/F1", belge.makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>")));
    const char* kelimeler[] = {"belge", "sayfa", "rapor", "toplanti", "karar", "madde", "proje",
                               "butce", "tarih", "imza", "ek", "tablo", "sonuc", "oneri", "kurul"};
    // A fixed seed gives the same text on each run; the state carries on across pages, so they
    // don't repeat one another.
    uint32_t durum = 12345;
    for (int s = 0; s < sayfa_adedi; ++s) {
        // The ' operator moves down 12 points before it shows a line, so the 60 baselines run from
        // 778 to 70.
        std::string icerik = "BT /F1 10 Tf 12 TL 56 790 Td\n";
        for (int satir = 0; satir < 60; ++satir) {
            std::string yazi;
            for (int k = 0; k < 12; ++k) {
                durum = durum * 1103515245u + 12345u;
                // The upper bits choose the word, because the low bits of this kind of generator
                // repeat after short periods.
                yazi += kelimeler[(durum >> 16) % 15];
                yazi += ' ';
            }
            // Each line opens with its page and line number, such as "2.15". The words hold no
            // parentheses or backslashes, so the PDF string needs no escaping.
            icerik.append("(").append(std::to_string(s + 1)).append(".");
            icerik.append(std::to_string(satir + 1)).append(" ").append(yazi).append(") '\n");
        }
        icerik += "ET\n";
        sayfa_ekle(belge, kaynaklar, icerik);
    }
    yaz(belge, yol);
}

// An unknown level ends the process with the usage code 2 while the arguments are being evaluated,
// before the compressor is entered.
tov::SikistirmaAyari duzey(const std::string& ad) {
    if (ad == "1") return {0, 80, false};
    if (ad == "2") return {200, 80, false};
    if (ad == "3") return {120, 60, false};
    if (ad == "3g") return {120, 60, true};
    std::fprintf(stderr, "bilinmeyen düzey: %s\n", ad.c_str());
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    // Both forms take three arguments, so the first word must be tested before it is read as a
    // level.
    if (argc == 4 && std::string(argv[1]) == "fikstur") {
        const std::string klasor = argv[2];
        const int sayfa = std::atoi(argv[3]);
        tarama_pdf(klasor + "/tarama_" + argv[3] + ".pdf", sayfa);
        metin_pdf(klasor + "/metin_" + argv[3] + ".pdf", sayfa);
        return 0;
    }
    if (argc != 4) {
        std::fprintf(stderr, "kullanım: sikistir_bench fikstur KLASOR SAYFA | DUZEY GIRIS CIKIS\n");
        return 2;
    }
    tov::HavuzAyari havuz{tov::isci_sayisi(), tov::resim_isle};
    if (const char* isci = std::getenv("TOVUSKE_ISCI")) havuz.isci_adedi = std::atoi(isci);
    tov::Rapor rapor;
    try {
        const tov::SikistirmaSonucu s =
            tov::sikistir(tov::genislet(argv[2]), tov::genislet(argv[3]), duzey(argv[1]), rapor, havuz);
        std::printf("kucultulen %d\n", s.kucultulen);
    } catch (const tov::Hata& h) {
        // The error goes to standard output like the result; the exit code tells them apart, 1
        // here and 0 on success.
        std::printf("%s\n", h.what());
        return 1;
    }
    return 0;
}
