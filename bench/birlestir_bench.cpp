// Merging for the side-by-side benchmark (bench/birlestir_karsilastir).
//   birlestir_bench fikstur <folder>             writes the inputs: kitap.pdf (1,200 text
//       pages) and ek_1.pdf .. ek_4.pdf (60 to 120 pages), about 75 objects a page: the
//       page, its content, resources, two fonts with descriptors and widths, and 32 links
//       each with its own action
//   birlestir_bench birlestir <folder> <pdf>...  runs the merge tool's job into the folder
//       and prints its result sentence

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdio>
#include <string>
#include <vector>

#include "araclar/birlestir_araci.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/rapor.h"

namespace {

using Nesne = QPDFObjectHandle;

// A fixed pseudo-random sequence, so every run makes the same files.
struct Uretec {
    uint32_t durum = 12345;
    uint32_t operator()(uint32_t ust) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence is the same on each
        // platform.
        durum = durum * 1664525u + 1013904223u;
        // The lowest bits of such a generator repeat after short periods, so eight are dropped.
        // ust must not be 0.
        return (durum >> 8) % ust;
    }
};

// sayfa_ekle draws an index with u(20), so the bound there must follow the length of this list.
const char* const kKelimeler[] = {"belge", "sayfa", "bolum", "tablo", "sonuc", "veri",  "rapor",
                                  "kitap", "yazar", "konu",  "satir", "ozet",  "giris", "ek",
                                  "madde", "kaynak", "ornek", "dizin", "baslik", "not"};

// Adds three indirect objects per call: widths, descriptor and font. It is called anew for each
// page, so pages share no fonts and the merge has more objects to copy.
Nesne yazi_tipi(QPDF& pdf, const char* taban) {
    Nesne genislikler = Nesne::newArray();
    // 95 widths, matching /FirstChar 32 to /LastChar 126 below; code 32 gives 400 + 1184 % 300 =
    // 684.
    for (int i = 32; i < 127; ++i) genislikler.appendItem(Nesne::newInteger(400 + (i * 37) % 300));
    Nesne tanim = Nesne::parse(std::string("<< /Type /FontDescriptor /FontName /") + taban +
                               " /Flags 32 /FontBBox [-166 -225 1000 931] /ItalicAngle 0"
                               " /Ascent 718 /Descent -207 /CapHeight 718 /StemV 88 >>");
    Nesne yazi = Nesne::parse(std::string("<< /Type /Font /Subtype /Type1 /BaseFont /") + taban +
                              " /FirstChar 32 /LastChar 126 /Encoding /WinAnsiEncoding >>");
    yazi.replaceKey("/Widths", pdf.makeIndirectObject(genislikler));
    yazi.replaceKey("/FontDescriptor", pdf.makeIndirectObject(tanim));
    return pdf.makeIndirectObject(yazi);
}

// Makes 74 indirect objects: 6 for the two fonts, 64 for 32 links with their actions, and the
// resources, content, annotation array and page.
void sayfa_ekle(QPDF& pdf, QPDFPageDocumentHelper& sayfalar, Uretec& u, int no) {
    std::string icerik = "BT /F1 10 Tf 12 TL 56 780 Td\n";
    for (int satir = 0; satir < 40; ++satir) {
        icerik += "(";
        for (int k = 0; k < 11; ++k) {
            icerik += kKelimeler[u(20)];
            icerik += ' ';
        }
        // The ' operator moves down by the 12 units set with TL and then shows the string, so 40
        // lines run from y = 768 to 300. The words hold no parentheses or backslashes, so the
        // string needs no escaping.
        icerik += std::to_string(no) + "." + std::to_string(satir) + ") '\n";
        // Switches fonts about halfway, so that both of the page's fonts are really used.
        if (satir == 20) icerik += "/F2 10 Tf\n";
    }
    icerik += "ET\n";

    Nesne yazilar = Nesne::newDictionary();
    yazilar.replaceKey("/F1", yazi_tipi(pdf, "Helvetica"));
    yazilar.replaceKey("/F2", yazi_tipi(pdf, "Times-Roman"));
    Nesne kaynaklar = Nesne::newDictionary();
    kaynaklar.replaceKey("/Font", yazilar);

    Nesne notlar = Nesne::newArray();
    for (int i = 0; i < 32; ++i) {
        // The last link starts at 60 + 31 * 22 = 742 and ends at 754, inside the page height of
        // 842.
        const int y = 60 + i * 22;
        Nesne eylem = Nesne::parse("<< /S /URI /URI (https://o.example/" + std::to_string(no) + "/" +
                                   std::to_string(i) + ") >>");
        Nesne bag = Nesne::parse("<< /Subtype /Link /Rect [56 " + std::to_string(y) + " 300 " +
                                 std::to_string(y + 12) + "] >>");
        bag.replaceKey("/A", pdf.makeIndirectObject(eylem));
        notlar.appendItem(pdf.makeIndirectObject(bag));
    }

    Nesne sayfa = Nesne::parse("<< /Type /Page /MediaBox [0 0 595 842] >>");
    sayfa.replaceKey("/Resources", pdf.makeIndirectObject(kaynaklar));
    // newStream already returns an indirect object, unlike the dictionaries and arrays around it.
    sayfa.replaceKey("/Contents", pdf.newStream(icerik));
    sayfa.replaceKey("/Annots", pdf.makeIndirectObject(notlar));
    // false appends the page at the end instead of putting it first.
    sayfalar.addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(sayfa)), false);
}

void fikstur_yaz(const std::string& yol, int sayfa_adedi, uint32_t tohum) {
    QPDF pdf;
    pdf.emptyPDF();
    QPDFPageDocumentHelper sayfalar(pdf);
    Uretec u{tohum};
    for (int i = 0; i < sayfa_adedi; ++i) sayfa_ekle(pdf, sayfalar, u, i);
    QPDFWriter yazici(pdf, yol.c_str());
    // A fixed file ID, together with the seeded text, keeps the output the same from run to run.
    yazici.setStaticID(true);
    yazici.setCompressStreams(true);
    // Without object streams each object is written on its own, so a reader meets them all singly.
    yazici.setObjectStreamMode(qpdf_o_disable);
    yazici.write();
}

}  // namespace

int main(int argc, char** argv) {
    // Both modes need argv[2]; with fewer arguments kip stays empty and control falls through to
    // the usage text and exit code 2.
    const std::string kip = argc > 2 ? argv[1] : "";
    if (kip == "fikstur") {
        const std::string klasor = argv[2];
        fikstur_yaz(klasor + "/kitap.pdf", 1200, 1);
        const int ekler[] = {60, 80, 100, 120};
        // Seeds 2 to 5, after 1 for kitap.pdf, give each file its own text.
        for (int i = 0; i < 4; ++i) fikstur_yaz(klasor + "/ek_" + std::to_string(i + 1) + ".pdf", ekler[i], i + 2);
        return 0;
    }
    if (kip == "birlestir" && argc > 3) {
        std::vector<std::u16string> girdiler;
        for (int i = 3; i < argc; ++i) girdiler.push_back(tov::genislet(argv[i]));
        // The job is built and run inside the same try, so a tov::Hata from either step prints its
        // text and exits with 1.
        try {
            IsIslevi is = birlestirme_isi(tov::genislet(argv[2]), girdiler, {});
            tov::Rapor rapor;
            std::printf("%s\n", tov::daralt(is(rapor).mesaj).c_str());
        } catch (const tov::Hata& h) {
            std::fprintf(stderr, "%s\n", h.what());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "kullanim: %s fikstur <klasor> | birlestir <klasor> <pdf>...\n", argv[0]);
    return 2;
}
