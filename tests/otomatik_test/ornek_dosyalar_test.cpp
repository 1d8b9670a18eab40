/*
 * Writes the runner's sample files, reads them back with qpdf, zlib and the JPEG decoder, and
 * compares structure, text and bytes with fixed expectations. Tests that write into the sample
 * folder create a GeciciKlasor first, since it points oto::test_klasoru at a new folder and
 * deletes that at the end. Expected JPEG bytes come from the same encoder and pattern generator,
 * so those checks cover seeds, sizes and placement rather than the encoder itself.
 */
#include "otomatik_test/ornek_dosyalar.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <zlib.h>

#include "ortak/ornek_resim.h"
#include "otomatik_test/ornek_belgeler.h"
#include "otomatik_test/ornek_resimler.h"
#include "tov/jpeg.h"
#include "tov/metin.h"

namespace {

namespace fs = std::filesystem;

std::string dosyayi_oku(const std::u16string& yol) { return ortak::dosya_oku(tov::daralt(yol)); }

// The pages of a written PDF: MediaBox as text and decoded contents.
struct Sayfa {
    std::string medya_kutusu;
    std::string icerik;
    mutable QPDFObjectHandle nesne;  // qpdf 11 getters are not const
};

// Holds the document next to its pages because the page handles need it alive; keep the Okunan for
// as long as a nesne is used.
struct Okunan {
    std::shared_ptr<QPDF> belge = std::make_shared<QPDF>();
    std::vector<Sayfa> sayfalar;
};

Okunan pdf_oku(const std::u16string& yol) {
    Okunan o;
    o.belge->processFile(tov::daralt(yol).c_str());
    for (auto& sayfa : QPDFPageDocumentHelper(*o.belge).getAllPages()) {
        auto nesne = sayfa.getObjectHandle();
        // Returns the data with its filters undone. It expects /Contents to be a single stream,
        // not an array.
        auto veri = nesne.getKey("/Contents").getStreamData();
        o.sayfalar.push_back({nesne.getKey("/MediaBox").unparse(),
                              std::string(reinterpret_cast<const char*>(veri->getBuffer()),
                                          veri->getSize()),
                              nesne});
    }
    return o;
}

uint32_t buyuk_sonlu(const std::string& s, size_t i) {
    uint32_t d = 0;
    // The cast to an unsigned byte keeps values above 0x7F from spreading their sign into the
    // higher bits. Bytes 00 00 02 58 give 600. The caller makes sure four bytes are left.
    for (size_t k = 0; k < 4; ++k) d = d << 8 | static_cast<uint8_t>(s[i + k]);
    return d;
}

// A fresh test folder for one test, removed afterwards.
struct GeciciKlasor {
    fs::path yol;
    GeciciKlasor() {
        static int sayac = 0;
        // The process id separates test processes running at the same time, the counter separates
        // tests within one process.
        yol = fs::temp_directory_path() /
              ("tovuske_ornek_" + std::to_string(::getpid()) + "_" + std::to_string(sayac++));
        fs::create_directories(yol);
        // This global is not put back by the destructor, so a later test needs its own
        // GeciciKlasor before writing.
        oto::test_klasoru = tov::genislet(yol.string());
    }
    ~GeciciKlasor() { fs::remove_all(yol); }
};

std::string jpeg_akisi(QPDFObjectHandle sayfa) {
    // The raw bytes are still JPEG data, so they can be compared directly with the encoder's
    // output.
    auto ham = sayfa.getKey("/Resources").getKey("/XObject").getKey("/Im0").getRawStreamData();
    return {reinterpret_cast<const char*>(ham->getBuffer()), ham->getSize()};
}

TEST(TestDeseni, IlkPikseller) {
    const auto sifir = oto::test_deseni(1600, 1, 0);
    // Nine bytes are the first three pixels of the row, three components each.
    EXPECT_EQ(std::vector<uint8_t>(sifir.begin(), sifir.begin() + 9),
              (std::vector<uint8_t>{4, 19, 141, 0, 3, 147, 7, 3, 146}));
    const auto yedi = oto::test_deseni(1600, 1, 7);
    EXPECT_EQ(std::vector<uint8_t>(yedi.begin(), yedi.begin() + 6),
              (std::vector<uint8_t>{15, 12, 149, 6, 3, 154}));
    const auto desen = oto::test_deseni(1600, 40, 3);
    ASSERT_EQ(desen.size(), 1600u * 40 * 3);
    // Starts at 2 and steps by 3, so only the third component of each pixel is checked against the
    // range.
    for (size_t i = 2; i < desen.size(); i += 3) {
        ASSERT_GE(desen[i], 68);
        ASSERT_LE(desen[i], 207);
    }
}

// The whole set once: names, order, page counts and which writer made which file.
TEST(OrnekSeti, TumDosyalar) {
    GeciciKlasor klasor;
    const oto::OrnekDosyalar dosyalar = oto::ornek_dosyalari_yaz();
    ASSERT_EQ(dosyalar.belgeler.size(), 10u);
    ASSERT_EQ(dosyalar.resimler.size(), 6u);
    EXPECT_EQ(dosyalar.belgeler[7], oto::test_klasoru + u"/belge7.pdf");
    EXPECT_EQ(dosyalar.resimler[0], oto::test_klasoru + u"/foto0.jpg");
    EXPECT_EQ(dosyalar.resimler[5], oto::test_klasoru + u"/logo1.png");
    // The text documents have 12 + 7 * i pages, for example 40 for i = 4. Documents 3 and 7 are
    // the picture ones and break the series with 9 and 13.
    const size_t sayfa_sayilari[] = {12, 19, 26, 9, 40, 47, 54, 13, 68, 75};
    for (size_t i = 0; i < 10; ++i) {
        const auto okunan = pdf_oku(dosyalar.belgeler[i]);
        ASSERT_EQ(okunan.sayfalar.size(), sayfa_sayilari[i]) << i;
        const auto& son = okunan.sayfalar.back();
        EXPECT_EQ(son.medya_kutusu, i == 5 ? "[ 0 0 842 595 ]" : "[ 0 0 595 842 ]") << i;
        if (i == 3 || i == 7) {
            EXPECT_EQ(son.icerik, "q 595 0 0 842 0 0 cm /Im0 Do Q");
        } else {
            // The last page's number equals the page count, which shows that numbering starts at 1
            // and runs in order.
            const std::string yazi = "(Belge " + std::to_string(i) + " - Sayfa " +
                                     std::to_string(sayfa_sayilari[i]) + ") Tj";
            EXPECT_NE(son.icerik.find(yazi), std::string::npos) << i;
        }
    }
    EXPECT_EQ(jpeg_akisi(pdf_oku(dosyalar.belgeler[3]).sayfalar[0].nesne),
              tov::jpeg_kodla(oto::test_deseni(1240, 1754, 33), 1240, 1754, 3, 85));
    const std::string foto1 = dosyayi_oku(dosyalar.resimler[1]);
    EXPECT_EQ(foto1, tov::jpeg_kodla(oto::test_deseni(1600, 1200, 7), 1600, 1200, 3, 88));
    std::vector<uint8_t> ornekler;
    int32_t w = 0, h = 0, k = 0;
    ASSERT_TRUE(tov::jpeg_coz(reinterpret_cast<const uint8_t*>(foto1.data()), foto1.size(), 0, 0,
                              ornekler, w, h, k));
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(h, 1200);
    EXPECT_EQ(k, 3);
    // Checked first because two empty files would also pass the equality below.
    EXPECT_FALSE(dosyayi_oku(dosyalar.resimler[4]).empty());
    EXPECT_EQ(dosyayi_oku(dosyalar.resimler[4]), dosyayi_oku(dosyalar.resimler[5]));
}

TEST(TestPdf, SayfaIcerikleri) {
    GeciciKlasor klasor;
    const std::u16string yol = oto::test_yolu(u"b.pdf");
    oto::test_pdf_yaz(yol, 12, 0, false);
    const auto b0 = pdf_oku(yol);
    EXPECT_EQ(b0.sayfalar[1].medya_kutusu, "[ 0 0 595 842 ]");
    // The whole content of the second page, so a change in spacing, number format or drawing order
    // fails here.
    EXPECT_EQ(b0.sayfalar[1].icerik,
              "0.21 0.45 0.85 rg 50 642 160 70 re f 0.2 0.2 0.2 rg BT /F1 30 Tf 50 752 Td "
              "(Belge 0 - Sayfa 2) Tj ET 0.75 g 50 582 480 6 re f 50 562 420 6 re f "
              "50 542 450 6 re f 50 522 300 6 re f");
    EXPECT_EQ(b0.sayfalar[0].icerik.substr(0, 5), "0.00 ");
    // One font object shared by every page.
    const auto font = [](const Sayfa& s) {
        return s.nesne.getKey("/Resources").getKey("/Font").getKey("/F1");
    };
    // Equal object ids mean one indirect object; separate fonts with the same content would
    // differ.
    EXPECT_EQ(font(b0.sayfalar[0]).getObjGen(), font(b0.sayfalar[11]).getObjGen());
    EXPECT_EQ(font(b0.sayfalar[0]).unparseResolved(), "<< /BaseFont /Helvetica /Subtype /Type1 /Type /Font >>");
    // The same path is overwritten. qpdf loads objects from the file on demand, so the checks that
    // use b0's handles have to come before this.
    oto::test_pdf_yaz(yol, 1, 1, false);
    EXPECT_EQ(pdf_oku(yol).sayfalar[0].icerik.substr(0, 5), "0.15 ");
    oto::test_pdf_yaz(yol, 75, 9, false);
    const auto b9 = pdf_oku(yol);
    EXPECT_EQ(b9.sayfalar[74].icerik.substr(0, 5), "0.69 ");
    EXPECT_NE(b9.sayfalar[74].icerik.find("(Belge 9 - Sayfa 75) Tj"), std::string::npos);
}

TEST(TestPdf, YatayBelge) {
    GeciciKlasor klasor;
    const std::u16string yol = oto::test_yolu(u"yatay.pdf");
    oto::test_pdf_yaz(yol, 47, 5, true);
    const auto b5 = pdf_oku(yol);
    ASSERT_EQ(b5.sayfalar.size(), 47u);
    for (const auto& s : b5.sayfalar) {
        EXPECT_EQ(s.medya_kutusu, "[ 0 0 842 595 ]");
        // Heights are measured from the top edge, so they follow the page height: 595 - 200 = 395
        // here, against 842 - 200 = 642 on the upright page. The text line likewise moves from 752
        // to 505.
        EXPECT_NE(s.icerik.find(" 50 395 160 70 re f "), std::string::npos);
        EXPECT_NE(s.icerik.find(" 50 505 Td "), std::string::npos);
        EXPECT_NE(s.icerik.find(" 50 335 480 6 re f 50 315 420 6 re f 50 295 450 6 re f "
                                "50 275 300 6 re f"),
                  std::string::npos);
    }
}

// Page p carries the picture of seed + p; the image dictionary is complete.
TEST(TestPdf, ResimliSayfalar) {
    GeciciKlasor klasor;
    const std::u16string yol = oto::test_yolu(u"resimli.pdf");
    oto::test_resimli_pdf_yaz(yol, 2, 88);
    const auto okunan = pdf_oku(yol);
    ASSERT_EQ(okunan.sayfalar.size(), 2u);
    const auto& sayfa = okunan.sayfalar[1];
    EXPECT_EQ(sayfa.icerik, "q 595 0 0 842 0 0 cm /Im0 Do Q");
    EXPECT_EQ(sayfa.medya_kutusu, "[ 0 0 595 842 ]");
    auto resim = sayfa.nesne.getKey("/Resources").getKey("/XObject").getKey("/Im0");
    auto sozluk = resim.getDict();
    // The length depends on the encoded size, so it is dropped to leave a dictionary with fixed
    // text. This changes only the copy in memory.
    sozluk.removeKey("/Length");
    EXPECT_EQ(sozluk.unparse(),
              "<< /BitsPerComponent 8 /ColorSpace /DeviceRGB /Filter /DCTDecode /Height 1754 "
              "/Subtype /Image /Type /XObject /Width 1240 >>");
    // The second page has index 1, so its seed is 88 + 1 = 89.
    EXPECT_EQ(jpeg_akisi(sayfa.nesne),
              tov::jpeg_kodla(oto::test_deseni(1240, 1754, 89), 1240, 1754, 3, 85));
}

TEST(TestPng, ParcalarVePikseller) {
    GeciciKlasor klasor;
    oto::test_png_yaz(oto::test_yolu(u"logo.png"));
    const std::string png = dosyayi_oku(oto::test_yolu(u"logo.png"));
    ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::vector<std::string> turler;
    std::string ihdr, idat;
    // A chunk is a 4-byte length, a 4-byte type, n data bytes and a 4-byte CRC, so 12 bytes is the
    // smallest one. IHDR starts at 8 with n = 13: its CRC is at 29 and the next chunk at 33.
    for (size_t i = 8; i + 12 <= png.size();) {
        const uint32_t n = buyuk_sonlu(png, i);
        // Type and data together, since the CRC covers both but not the length.
        const std::string govde = png.substr(i + 4, 4 + n);
        EXPECT_EQ(buyuk_sonlu(png, i + 8 + n),
                  crc32(0, reinterpret_cast<const Bytef*>(govde.data()), govde.size()));
        turler.push_back(govde.substr(0, 4));
        if (turler.back() == "IHDR") ihdr = govde.substr(4);
        if (turler.back() == "IDAT") idat = govde.substr(4);
        i += 12 + n;
    }
    EXPECT_EQ(turler, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
    // Width 0x258 = 600, height 0x190 = 400, 8 bits a channel, colour type 6 (RGBA). The explicit
    // length is needed because the text contains zero bytes.
    EXPECT_EQ(ihdr, std::string("\0\0\x02\x58\0\0\x01\x90\x08\x06\0\0\0", 13));
    // 400 rows of 1 filter byte and 600 * 4 sample bytes: 400 * 2401 = 960400. Longer data would
    // not fit and uncompress would fail.
    std::string ham(960400, '\0');
    uLongf boyut = ham.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(ham.data()), &boyut,
                         reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
              Z_OK);
    ASSERT_EQ(boyut, 960400u);
    const auto piksel = [&](int x, int y) {
        // The 1 skips the row's filter byte, so piksel(0, 1) starts at 2402.
        const size_t i = static_cast<size_t>(y) * 2401 + 1 + static_cast<size_t>(x) * 4;
        return std::vector<uint8_t>(ham.begin() + i, ham.begin() + i + 4);
    };
    // The expected red and green equal x * 255 / 600 and y * 255 / 400 rounded down: 127 and 127
    // at the centre, 254 and 254 in the last corner.
    EXPECT_EQ(piksel(300, 200), (std::vector<uint8_t>{127, 127, 160, 255}));
    EXPECT_EQ(piksel(0, 0), (std::vector<uint8_t>{0, 0, 160, 60}));
    // This point is 200 from the centre (300, 200), and its alpha of 60 matches the corners, so
    // the edge counts as outside.
    EXPECT_EQ(piksel(500, 200)[3], 60);  // exactly on the circle
    EXPECT_EQ(piksel(599, 399), (std::vector<uint8_t>{254, 254, 160, 60}));
    // Filter type 0 means unfiltered rows; with another type the bytes read by piksel would be
    // differences, not colours.
    for (int y = 0; y < 400; ++y) EXPECT_EQ(ham[static_cast<size_t>(y) * 2401], 0);
}

TEST(TestPdf, VirgulluYerelAyardaNokta) {
    GeciciKlasor klasor;
    if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8") && !std::setlocale(LC_NUMERIC, "tr_TR.utf8"))
        GTEST_SKIP() << "no Turkish locale";
    const std::u16string yol = oto::test_yolu(u"yerel.pdf");
    oto::test_pdf_yaz(yol, 2, 0, false);
    // The locale belongs to the whole process, so it is put back before anything is checked and
    // later tests do not inherit it.
    std::setlocale(LC_NUMERIC, "C");
    // With the locale's decimal comma this would read "0,21 0,45 0,85", which PDF does not accept
    // as numbers.
    EXPECT_EQ(pdf_oku(yol).sayfalar[1].icerik.substr(0, 18), "0.21 0.45 0.85 rg ");
}

TEST(TestPng, YazilamayanDosyaAtlanir) {
    GeciciKlasor klasor;
    // The folder "yok" is never created, so opening the file fails. The writer must neither throw
    // nor make the folder.
    const std::u16string yol = oto::test_yolu(u"yok/logo.png");
    oto::test_png_yaz(yol);
    EXPECT_FALSE(oto::test_dosyasi_yaz(yol, "x"));
    EXPECT_FALSE(fs::exists(tov::daralt(yol)));
}

// A file that opens but does not take the bytes (a full disk) is no success either.
TEST(TestDosyasi, DiskDoluysaYanlis) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "/dev/full yok";
    // More than a usual stream buffer holds, so a buffered writer meets the error while writing.
    EXPECT_FALSE(oto::test_dosyasi_yaz(u"/dev/full", std::string(100000, 'x')));
    // A single byte can sit in a buffer until flush or close, so the result must take those into
    // account too.
    EXPECT_FALSE(oto::test_dosyasi_yaz(u"/dev/full", "x"));
}

}  // namespace
