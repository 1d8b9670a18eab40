// Damaged inputs through every operation of the core: an output that the operation
// reports as written opens in other readers, and a failure is the user's Turkish
// sentence, never the library's English text.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "tov/belge.h"
#include "tov/birlestir.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"
#include "tov/sikistir.h"

namespace {

using ortak::GeciciKlasor;
using ortak::hata_metni;

constexpr tov::SikistirmaAyari kHafif{0, 80, false};

std::u16string g(const std::string& s) { return tov::genislet(s); }

// Every operation on the input `girdi` writing into `cikti`, by name; a split
// writes `cikti` alone, a merge takes the input once.
struct Islem {
    const char* ad;
    std::function<void(const std::string& girdi, const std::string& cikti, int32_t sayfa_adedi)> calistir;
};

std::vector<Islem> islemler() {
    auto hepsi = [](int32_t n, int32_t deger) { return std::vector<int32_t>(static_cast<size_t>(n), deger); };
    return {
        {"sirala",
         [](const std::string& a, const std::string& b, int32_t n) {
             std::vector<int32_t> sira;
             for (int32_t i = n - 1; i >= 0; --i) sira.push_back(i);
             tov::Rapor r;
             tov::sayfalari_sirala(g(a), sira, g(b), r);
         }},
        {"sil",
         [](const std::string& a, const std::string& b, int32_t) {
             tov::Rapor r;
             tov::sayfalari_sil(g(a), {0}, g(b), r);
         }},
        {"dondur",
         [hepsi](const std::string& a, const std::string& b, int32_t n) {
             tov::Rapor r;
             tov::sayfalari_dondur(g(a), hepsi(n, 90), g(b), r);
         }},
        {"bol",
         [](const std::string& a, const std::string& b, int32_t) {
             tov::Rapor r;
             tov::bol(g(a), {{0}}, {g(b)}, r);
         }},
        {"birlestir",
         [](const std::string& a, const std::string& b, int32_t) {
             tov::Rapor r;
             tov::birlestir({g(a)}, g(b), {}, r);
         }},
        {"birlestir A4",
         [](const std::string& a, const std::string& b, int32_t) {
             tov::Rapor r;
             tov::birlestir({g(a)}, g(b), {2, 0}, r);
         }},
        // The damaged input after a sound one: the merge must name the right file.
        {"birlestir A4 ikinci",
         [](const std::string& a, const std::string& b, int32_t) {
             const std::string saglam = b + ".saglam.pdf";
             ortak::ornek_pdf(saglam, {100, 200});
             tov::Rapor r;
             tov::birlestir({g(saglam), g(a)}, g(b), {2, 0}, r);
         }},
        {"sikistir",
         [](const std::string& a, const std::string& b, int32_t) {
             tov::Rapor r;
             tov::sikistir(g(a), g(b), kHafif, r);
         }},
        {"sikistir 120",
         [](const std::string& a, const std::string& b, int32_t) {
             tov::Rapor r;
             tov::sikistir(g(a), g(b), {120, 60, true}, r);
         }},
    };
}

bool pdfinfo_okur(const std::string& yol) {
    const std::string komut = "pdfinfo '" + yol + "' >/dev/null 2>&1";
    return std::system(komut.c_str()) == 0;
}

// ---- a trailer without /Size --------------------------------------------
// The key misspelt: qpdf opens the file with a repair, and its writer would then
// leave /Size out of the cross-reference stream, which no reader accepts.
TEST(BozukGirdi, SizeAnahtariYanlisYazilmis) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "g.pdf", {100, 200, 300});
    std::string baytlar = ortak::dosya_oku(k / "g.pdf");
    const size_t iz = baytlar.find("/Size", baytlar.rfind("trailer"));
    ASSERT_NE(iz, std::string::npos);
    baytlar.replace(iz, 5, "/Siqe");
    ortak::dosya_yaz(k / "g.pdf", baytlar);
    for (const Islem& islem : islemler()) {
        SCOPED_TRACE(islem.ad);
        const std::string cikti = k / (std::string(islem.ad) + ".pdf");
        EXPECT_EQ(hata_metni([&] { islem.calistir(k / "g.pdf", cikti, 3); }), "(hata yok)");
        EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
        EXPECT_TRUE(pdfinfo_okur(cikti));
    }
}

// ---- an odd name the input already has ------------------------------------
// A name with a stray '#' (no two hex digits after it) is written back as it came,
// and every read of it warns. The output is sound all the same: the check before the
// name must not refuse it for the input's own warning.
TEST(BozukGirdi, KaresizDiyezliAdKayittaReddedilmez) {
    GeciciKlasor k;
    const std::string girdi = k / "diyez.pdf";
    // Content that deflates, so that the compressor has something to gain.
    const std::string icerik(2000, ' ');
    ortak::dosya_yaz(girdi,
                     "%PDF-1.4\n"
                     "1 0 obj<</Type/Catalog/Pages 2 0 R/PageMode/Use#>>endobj\n"
                     "2 0 obj<</Type/Pages/Kids[3 0 R 4 0 R]/Count 2/A#x 1>>endobj\n"
                     "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 99 99]/B# 2/Contents 5 0 R>>endobj\n"
                     "4 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 99 99]>>endobj\n"
                     "5 0 obj<</Length 2000>>stream\n" +
                         icerik + "\nendstream endobj\ntrailer<</Root 1 0 R>>\n");
    for (const Islem& islem : islemler()) {
        SCOPED_TRACE(islem.ad);
        const std::string cikti = k / (std::string(islem.ad) + ".pdf");
        EXPECT_EQ(hata_metni([&] { islem.calistir(girdi, cikti, 2); }), "(hata yok)");
        EXPECT_TRUE(pdfinfo_okur(cikti));
    }
}

// ---- malformed page trees -------------------------------------------------
struct BozukAgac {
    const char* ad;
    const char* govde;  // objects 1 (catalog) onwards; no cross-reference table, qpdf rebuilds it
};

// A page listed twice is copied by qpdf, and the copy's /Parent (a string) then
// fails every attribute lookup, as a thrown text of the library.
const BozukAgac kBozukAgaclar[] = {
    {"iki kez listelenen sayfa, /Parent dizge",
     "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
     "2 0 obj<</Type/Pages/Kids[3 0 R 3 0 R]/Count 2>>endobj\n"
     "3 0 obj<</Type/Page/Parent(x)/MediaBox[0 0 99 99]>>endobj\n"},
    {"/Parent sayi, /Rotate kalitimla aranir",
     "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
     "2 0 obj<</Type/Pages/Kids[3 0 R 4 0 R]/Count 2>>endobj\n"
     "3 0 obj<</Type/Page/Parent 7/MediaBox[0 0 99 99]>>endobj\n"
     "4 0 obj<</Type/Page/Parent 2 0 R/MediaBox 5/Resources(r)>>endobj\n"},
    {"/Kids icinde dizge ve kendine donen dugum",
     "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
     "2 0 obj<</Type/Pages/Kids[(a) 3 0 R 2 0 R 5 0 R]/Count 9>>endobj\n"
     "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 99 99]/Contents 4 0 R>>endobj\n"
     "5 0 obj<</Type/Pages/Parent 2 0 R/Kids 3 0 R>>endobj\n"},
    {"ic ice /Pages, /Parent dizi",
     "1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
     "2 0 obj<</Type/Pages/Kids[4 0 R 3 0 R 3 0 R]/Count 3/Rotate(x)>>endobj\n"
     "3 0 obj<</Type/Page/Parent[2 0 R]/MediaBox[0 0 99 99]/Annots 6>>endobj\n"
     "4 0 obj<</Type/Pages/Parent 2 0 R/Kids[3 0 R]/Count 1/Resources[1]>>endobj\n"},
};

TEST(BozukGirdi, BozukSayfaAgaciTurkceCumleVerir) {
    for (const BozukAgac& agac : kBozukAgaclar) {
        SCOPED_TRACE(agac.ad);
        GeciciKlasor k;
        const std::string girdi = k / "agac.pdf";
        ortak::dosya_yaz(girdi, std::string("%PDF-1.3\n") + agac.govde + "trailer<</Root 1 0 R>>\n");
        const std::string okunamadi = "“agac.pdf” okunamadı. Dosya bozuk veya PDF değil.";
        int32_t n = 0;
        const std::string sayma = hata_metni([&] { n = tov::sayfa_sayisi(g(girdi)); });
        ASSERT_TRUE(sayma == "(hata yok)" || sayma == okunamadi) << sayma;
        for (const Islem& islem : islemler()) {
            SCOPED_TRACE(islem.ad);
            const std::string cikti = k / (std::string(islem.ad) + ".pdf");
            const std::string cumle = hata_metni([&] { islem.calistir(girdi, cikti, n); });
            if (cumle == "(hata yok)") {
                EXPECT_TRUE(pdfinfo_okur(cikti));  // the input's own damage may stay in it
                continue;
            }
            // The input's damage is the file's sentence, never the save's.
            const bool turkce = cumle == okunamadi ||
                                cumle == "Dosya zaten optimize edilmiş, daha fazla küçültülemedi. Kayıt yapılmadı.";
            EXPECT_TRUE(turkce) << cumle;
            EXPECT_FALSE(std::filesystem::exists(cikti));
            EXPECT_FALSE(std::filesystem::exists(cikti + ".tmp"));
        }
    }
}

// ---- damage the library meets only while fitting or writing --------------
// Each found by fuzzing; every one gave the user a text of the library's. Two pages,
// so that every operation gets as far as its save. Page 3 0 carries the damage.
struct Kusur {
    const char* ad;
    std::string govde;    // objects 4 onwards (page 3 0's /Resources and /Contents)
    std::string sayfa;    // the rest of page 3 0's dictionary
    std::string kuyruk;   // the trailer's keys beside /Root
    std::vector<const char*> dosyanin;  // operations whose sentence must be the file's
};

std::string zlib_sifirlari(size_t adet);

std::vector<Kusur> kusurlar() {
    const std::string sifirlar = zlib_sifirlari(400);
    return {
        // qpdf's flattening copies /Resources and cannot copy a stream.
        {"kaynaklar akis", "4 0 obj<</Length 2>>stream\nxx\nendstream endobj\n", "/Resources 4 0 R", "",
         {"birlestir A4", "birlestir A4 ikinci"}},
        {"icerik cozulemez",
         "4 0 obj<</Length 8/Filter/FlateDecode>>stream\nabcdefg\nendstream endobj\n", "/Contents 4 0 R", "",
         {"birlestir A4", "birlestir A4 ikinci"}},
        // Built in the first input's own document, the merge draws such a page as empty.
        {"icerik sayi", "", "/Contents 7", "", {"birlestir A4 ikinci"}},
        // The writer reads the old identifier as a string.
        {"kimlik null", "", "", "/ID[null null]", {"sirala", "sil", "dondur", "sikistir", "sikistir 120"}},
        // Flate parameters the predictor refuses: the strong save decodes the image.
        {"uc bitlik ongorucu",
         "4 0 obj<</XObject<</I 5 0 R>>>>endobj\n6 0 obj<</Length 5>>stream\n/I Do\nendstream endobj\n"
         "5 0 obj<</Type/XObject/Subtype/Image/Width 20/Height 20/ColorSpace/DeviceGray/BitsPerComponent 8"
         "/Filter/FlateDecode/DecodeParms<</Predictor 15/Colors 1/BitsPerComponent 3/Columns 20>>/Length " +
             std::to_string(sifirlar.size()) + ">>stream\n" + sifirlar + "\nendstream endobj\n",
         "/Resources 4 0 R/Contents 6 0 R", "", {"sikistir", "sikistir 120"}},
    };
}

std::string zlib_sifirlari(size_t adet) {
    // A stored deflate block: header, one block of `adet` zero bytes, Adler-32.
    std::string z = "\x78\x01\x01";
    z += static_cast<char>(adet & 0xff);
    z += static_cast<char>(adet >> 8);
    z += static_cast<char>(~adet & 0xff);
    z += static_cast<char>((~adet >> 8) & 0xff);
    z += std::string(adet, '\0');
    const uint32_t adler = static_cast<uint32_t>(((adet % 65521) << 16) | 1);
    for (int kay = 24; kay >= 0; kay -= 8) z += static_cast<char>((adler >> kay) & 0xff);
    return z;
}

TEST(BozukGirdi, KutuphaneninMetniHicbirIslemdeKullaniciyaUlasmaz) {
    for (const Kusur& kusur : kusurlar()) {
        SCOPED_TRACE(kusur.ad);
        GeciciKlasor k;
        const std::string girdi = k / "x.pdf";
        const std::string baytlar =
            "%PDF-1.3\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
            "2 0 obj<</Type/Pages/Kids[3 0 R 9 0 R]/Count 2>>endobj\n"
            "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 99 99]" + kusur.sayfa + ">>endobj\n"
            "9 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 99 99]>>endobj\n" + kusur.govde +
            "trailer<</Root 1 0 R" + kusur.kuyruk + ">>\n";
        ASSERT_LT(baytlar.size(), 1024u);
        ortak::dosya_yaz(girdi, baytlar);
        ASSERT_EQ(hata_metni([&] { EXPECT_EQ(tov::sayfa_sayisi(g(girdi)), 2); }), "(hata yok)");
        for (const Islem& islem : islemler()) {
            SCOPED_TRACE(islem.ad);
            const std::string cikti = k / (std::string(islem.ad) + ".pdf");
            std::string cumle;
            try {
                cumle = hata_metni([&] { islem.calistir(girdi, cikti, 2); });
            } catch (const std::exception& e) {
                ADD_FAILURE() << "not a sentence: " << e.what();
                continue;
            }
            EXPECT_EQ(ortak::ingilizce_sozcuk(cumle), "") << cumle;
            const auto& beklenen = kusur.dosyanin;
            if (std::find_if(beklenen.begin(), beklenen.end(), [&](const char* ad) {
                    return std::string(ad) == islem.ad;
                }) != beklenen.end()) {
                EXPECT_EQ(cumle, "“x.pdf” okunamadı. Dosya bozuk veya PDF değil.");
            }
            if (cumle == "(hata yok)") {
                EXPECT_TRUE(pdfinfo_okur(cikti));  // the input's own damage may stay in it
            } else {
                EXPECT_FALSE(std::filesystem::exists(cikti));
            }
        }
    }
}

}  // namespace
