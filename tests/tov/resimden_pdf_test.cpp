// Images to PDF: page geometry for every orientation, the three routes end to end, and
// the failures the user sees, with no output and no temporary file left behind.
#include "tov/resimden_pdf.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <atomic>
#include <clocale>
#include <cstdlib>
#include <filesystem>

#include "ortak/beklemeden.h"
#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/surecler.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

using ortak::GeciciKlasor;

// The tool takes UTF-16 paths, while the helpers and std::filesystem here work with narrow
// strings, so paths are widened at the call.
std::u16string g(const std::string& s) { return tov::genislet(s); }

// Points TMPDIR at a folder of the test, so that left-over "tvk" files can be counted.
class GeciciOrtam {
public:
    // An unset TMPDIR is kept as an empty string, which the destructor reads as "unset it again".
    // The null check comes first because a std::string must not be built from a null pointer.
    GeciciOrtam() : eski_(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "") {
        // The subfolder keeps temporary files apart from the inputs and outputs that the tests
        // write beside it. It has to exist before TMPDIR points at it.
        std::filesystem::create_directory(klasor_ / "tmp");
        setenv("TMPDIR", (klasor_ / "tmp").c_str(), 1);
    }
    // The body runs before the members are destroyed, so TMPDIR no longer points into klasor_ by
    // the time that member goes.
    ~GeciciOrtam() {
        if (eski_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", eski_.c_str(), 1);
    }
    std::string operator/(const std::string& ad) const { return klasor_ / ad; }
    size_t artik_sayisi() const {
        size_t n = 0;
        // rfind with position 0 tests for a prefix: "tvk1" adds 1, while "a.tvk" adds 0.
        for (const auto& girdi : std::filesystem::directory_iterator(klasor_ / "tmp")) n += girdi.path().filename().string().rfind("tvk", 0) == 0;
        return n;
    }

private:
    GeciciKlasor klasor_;
    std::string eski_;
};

// Returns the stream as stored, before a filter is undone, so an embedded JPEG or PNG stream can
// be compared byte for byte with its source. The explicit size matters because binary data may
// hold zero bytes.
std::string ham_veri(QPDFObjectHandle akis) {
    auto tampon = akis.getRawStreamData();
    return std::string(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
}

// What the tests look at on a page. The resim handle refers into the QPDF it came from, so that
// document has to outlive this struct.
struct Sayfa {
    QPDFObjectHandle resim;
    std::string icerik;
    std::vector<double> kutu;
};

// Collects the pages in document order. It expects the picture under the name /Im0 and a single
// content stream, which is the shape the expected strings below also rely on.
std::vector<Sayfa> sayfalar(QPDF& pdf) {
    std::vector<Sayfa> sonuc;
    for (auto& s : QPDFPageDocumentHelper(pdf).getAllPages()) {
        Sayfa sayfa;
        sayfa.resim = s.getObjectHandle().getKey("/Resources").getKey("/XObject").getKey("/Im0");
        // Unlike ham_veri, this reads decoded data, so the drawing operators can be compared as
        // text even when the writer compressed them.
        auto tampon = s.getObjectHandle().getKey("/Contents").getStreamData();
        sayfa.icerik.assign(reinterpret_cast<const char*>(tampon->getBuffer()), tampon->getSize());
        auto kutu = s.getObjectHandle().getKey("/MediaBox");
        for (int i = 0; i < kutu.getArrayNItems(); ++i) sayfa.kutu.push_back(kutu.getArrayItem(i).getNumericValue());
        sonuc.push_back(sayfa);
    }
    return sonuc;
}

// A written PDF read back; the document stays open while its pages are looked at.
struct Cikti {
    // Held by pointer because a QPDF cannot be copied and the handles in s refer to it: moving a
    // Cikti moves the pointer and leaves the document where it is. Being declared first, it is
    // also destroyed after s.
    std::unique_ptr<QPDF> pdf = std::make_unique<QPDF>();
    std::vector<Sayfa> s;
};

Cikti oku(const std::string& yol) {
    Cikti c;
    c.pdf->processFile(yol.c_str());
    c.s = sayfalar(*c.pdf);
    return c;
}

TEST(ResimdenPdf, UcYolBirdenVeriDegismedenGomulur) {
    GeciciOrtam ortam;
    // Carries a 300 dpi JFIF density and EXIF tag 274 (orientation) with value 6. The file must
    // still come out byte for byte, so orientation has to be handled by the page and not by
    // re-encoding.
    const std::string foto = ortak::jpeg(40, 20, 3, ortak::jfif(1, 300, 300) + ortak::exif(true, {{274, 6}}));
    ortak::dosya_yaz(ortam / "a.jpg", foto);
    ortak::PngAyari ayar;
    ayar.genislik = 5;
    ayar.yukseklik = 4;
    ayar.idat_boyu = 7;
    // 5 x 4 pixels of three bytes make 60 sample bytes, and "xyz" adds three beyond the picture's
    // size. The comparison below is on the compressed data, so the surplus has to be carried along
    // too.
    const std::string png = ortak::png(ayar, std::string(60, '\x40') + "xyz");
    ortak::dosya_yaz(ortam / "b.png", png);
    // 3 x 2 pixels of three bytes: the 18 letters a to r.
    ortak::dosya_yaz(ortam / "c.bmp", ortak::bmp(3, 2, "abcdefghijklmnopqr", 0));
    tov::Rapor rapor;
    tov::resimden_pdf({g(ortam / "a.jpg"), g(ortam / "b.png"), g(ortam / "c.bmp")}, g(ortam / "o.pdf"), {}, 0, rapor);
    ASSERT_TRUE(ortak::qpdf_denetimi(ortam / "o.pdf"));
    // pdf looks unused but must stay bound: it owns the document that the handles in s read from.
    auto [pdf, s] = oku(ortam / "o.pdf");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(ham_veri(s[0].resim), foto);
    EXPECT_EQ(s[0].resim.getDict().getKey("/Filter").getName(), "/DCTDecode");
    EXPECT_EQ(ham_veri(s[1].resim), ortak::idat_verisi(png));
    // Predictor 15 tells a PDF reader that each row starts with a PNG filter byte. Without it the
    // untouched IDAT data would decode to garbled rows.
    EXPECT_EQ(s[1].resim.getDict().getKey("/DecodeParms").getKey("/Predictor").getIntValue(), 15);
    EXPECT_EQ(s[2].resim.getDict().getKey("/ColorSpace").getName(), "/DeviceRGB");
    EXPECT_EQ(ortam.artik_sayisi(), 0u);
}

}  // namespace

namespace {

// One expected page: icerik is the exact content stream, sayfa_g and sayfa_y the page width and
// height in points.
struct YerlesimDurumu {
    int32_t yonelim;
    tov::KagitAyari kagit;
    const char* icerik;
    double sayfa_g, sayfa_y;
};

// A 40 x 20 image at 72 dpi: at its own size and on A5 with automatic orientation.
TEST(SayfayaYerlestir, SekizYonelimKendiBoyundaVeKagitta) {
    // The first field picks the paper, 0 for the image's own size and 3 for A5; a 0 in the second
    // leaves the orientation automatic.
    const tov::KagitAyari kendi{0, 0}, a5{3, 0};
    // The cm matrix maps the unit square onto the page. Orientation 6 gives x = 20y and y = 40 -
    // 40x: a quarter turn clockwise, so the page becomes 20 x 40. On A5 the scale is 595.28 / 40 =
    // 14.882, the height 20 x 14.882 = 297.64, and the spare 419.53 - 297.64 = 121.89 is halved to
    // 60.945. A flipped axis starts from the far edge, hence 60.945 + 297.64 = 358.585 in
    // orientation 3. Orientation 0 is laid out like 1.
    const YerlesimDurumu durumlar[] = {
        {1, kendi, "q 40.0000 0.0000 0.0000 20.0000 0.0000 0.0000 cm /Im0 Do Q", 40, 20},
        {2, kendi, "q -40.0000 0.0000 0.0000 20.0000 40.0000 0.0000 cm /Im0 Do Q", 40, 20},
        {3, kendi, "q -40.0000 0.0000 0.0000 -20.0000 40.0000 20.0000 cm /Im0 Do Q", 40, 20},
        {4, kendi, "q 40.0000 0.0000 0.0000 -20.0000 0.0000 20.0000 cm /Im0 Do Q", 40, 20},
        {5, kendi, "q 0.0000 -40.0000 -20.0000 0.0000 20.0000 40.0000 cm /Im0 Do Q", 20, 40},
        {6, kendi, "q 0.0000 -40.0000 20.0000 0.0000 0.0000 40.0000 cm /Im0 Do Q", 20, 40},
        {7, kendi, "q 0.0000 40.0000 20.0000 0.0000 0.0000 0.0000 cm /Im0 Do Q", 20, 40},
        {8, kendi, "q 0.0000 40.0000 -20.0000 0.0000 20.0000 0.0000 cm /Im0 Do Q", 20, 40},
        {0, kendi, "q 40.0000 0.0000 0.0000 20.0000 0.0000 0.0000 cm /Im0 Do Q", 40, 20},
        {1, a5, "q 595.2800 0.0000 0.0000 297.6400 0.0000 60.9450 cm /Im0 Do Q", 595.28, 419.53},
        {2, a5, "q -595.2800 0.0000 0.0000 297.6400 595.2800 60.9450 cm /Im0 Do Q", 595.28, 419.53},
        {3, a5, "q -595.2800 0.0000 0.0000 -297.6400 595.2800 358.5850 cm /Im0 Do Q", 595.28, 419.53},
        {4, a5, "q 595.2800 0.0000 0.0000 -297.6400 0.0000 358.5850 cm /Im0 Do Q", 595.28, 419.53},
        {5, a5, "q 0.0000 -595.2800 -297.6400 0.0000 358.5850 595.2800 cm /Im0 Do Q", 419.53, 595.28},
        {6, a5, "q 0.0000 -595.2800 297.6400 0.0000 60.9450 595.2800 cm /Im0 Do Q", 419.53, 595.28},
        {7, a5, "q 0.0000 595.2800 297.6400 0.0000 60.9450 0.0000 cm /Im0 Do Q", 419.53, 595.28},
        {8, a5, "q 0.0000 595.2800 -297.6400 0.0000 358.5850 0.0000 cm /Im0 Do Q", 419.53, 595.28},
    };
    QPDF pdf;
    pdf.emptyPDF();
    for (const auto& d : durumlar) {
        tov::ResimBilgisi bilgi;
        // An empty stream will do as the picture: the placement is worked out from the size,
        // resolution and orientation set below.
        bilgi.resim = pdf.newStream();
        bilgi.genislik = 40;
        bilgi.yukseklik = 20;
        // At 72 dpi a pixel is a point, so own-size pages measure exactly 40 by 20, or 20 by 40
        // when turned.
        bilgi.dpi_x = bilgi.dpi_y = 72;
        bilgi.yonelim = d.yonelim;
        // Each call appends one page to the shared document, which is why page i answers to row i
        // further down.
        tov::sayfaya_yerlestir(pdf, bilgi, d.kagit, 0);
    }
    auto s = sayfalar(pdf);
    // Must stop the test on a mismatch, since the loop uses the page index to look up the table.
    ASSERT_EQ(s.size(), std::size(durumlar));
    for (size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].icerik, durumlar[i].icerik);
        // An exact comparison: the box entries have to parse to the same doubles as the literals,
        // 419.53 included.
        EXPECT_EQ(s[i].kutu, (std::vector<double>{0, 0, durumlar[i].sayfa_g, durumlar[i].sayfa_y}));
    }
}

// Like YerlesimDurumu, with the pixel size, resolution and margin varying too. Here kenar is in
// points, whereas resimden_pdf takes a choice, where 1 stands for 14.17 points.
struct OlcuDurumu {
    int32_t genislik, yukseklik;
    double dpi;
    int32_t yonelim;
    tov::KagitAyari kagit;
    double kenar;
    const char* icerik;
    double sayfa_g, sayfa_y;
};

TEST(SayfayaYerlestir, CozunurlukKenarVeKagit) {
    // At its own size a side is pixels x 72 / dpi: 3000 x 72 / 300 = 720. A margin widens that
    // page on both sides: 720 + 2 x 14.17 = 748.34. On fixed paper the resolution drops out and
    // the tighter side decides: 1000 x 1500 on A4 scales by 841.89 / 1500, is 561.26 wide and is
    // centred at (595.28 - 561.26) / 2 = 17.01. There the margin shrinks the picture instead:
    // 595.28 - 2 x 28.35 = 538.58. A turned image is fitted by its turned size, 3000 x 4000 in the
    // fifth row.
    const OlcuDurumu durumlar[] = {
        {3000, 2000, 300, 1, {0, 0}, 0, "q 720.0000 0.0000 0.0000 480.0000 0.0000 0.0000 cm /Im0 Do Q", 720, 480},
        {3000, 2000, 300, 1, {0, 0}, 14.17, "q 720.0000 0.0000 0.0000 480.0000 14.1700 14.1700 cm /Im0 Do Q",
         748.34, 508.34},
        {1000, 1500, 96, 1, {2, 0}, 0, "q 561.2600 0.0000 0.0000 841.8900 17.0100 0.0000 cm /Im0 Do Q", 595.28,
         841.89},
        {4000, 3000, 72, 6, {0, 0}, 0, "q 0.0000 -4000.0000 3000.0000 0.0000 0.0000 4000.0000 cm /Im0 Do Q", 3000,
         4000},
        {4000, 3000, 72, 6, {2, 0}, 0, "q 0.0000 -793.7067 595.2800 0.0000 0.0000 817.7983 cm /Im0 Do Q", 595.28,
         841.89},
        {500, 500, 96, 1, {2, 0}, 28.35, "q 538.5800 0.0000 0.0000 538.5800 28.3500 151.6550 cm /Im0 Do Q", 595.28,
         841.89},
        {400, 300, 96, 1, {1, 2}, 0, "q 1122.5200 0.0000 0.0000 841.8900 34.0150 0.0000 cm /Im0 Do Q", 1190.55,
         841.89},
    };
    QPDF pdf;
    pdf.emptyPDF();
    for (const auto& d : durumlar) {
        tov::ResimBilgisi bilgi;
        bilgi.resim = pdf.newStream();
        bilgi.genislik = d.genislik;
        bilgi.yukseklik = d.yukseklik;
        bilgi.dpi_x = bilgi.dpi_y = d.dpi;
        bilgi.yonelim = d.yonelim;
        tov::sayfaya_yerlestir(pdf, bilgi, d.kagit, d.kenar);
    }
    auto s = sayfalar(pdf);
    for (size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].icerik, durumlar[i].icerik);
        // Guards the indexing of the two entries read next.
        ASSERT_EQ(s[i].kutu.size(), 4u);
        // The tolerance absorbs floating-point noise in sums such as 720 + 2 x 14.17.
        EXPECT_NEAR(s[i].kutu[2], durumlar[i].sayfa_g, 1e-9);
        EXPECT_NEAR(s[i].kutu[3], durumlar[i].sayfa_y, 1e-9);
    }
}

}  // namespace

namespace {

TEST(ResimdenPdf, CmykAdobeVeKodlamaTuruneGoreYol) {
    GeciciOrtam ortam;
    const std::string cmyk = ortak::jpeg(16, 16, 4);  // the library writes an Adobe segment
    ortak::dosya_yaz(ortam / "cmyk.jpg", cmyk);
    // Just a header: baseline frame, 8 bits, 16 x 16, four components and no Adobe segment. It
    // shows that four components alone do not bring in the inverted /Decode.
    ortak::dosya_yaz(ortam / "cmyk_adobesuz.jpg",
                     ortak::jpeg_basligi(ortak::sof(0xC0, 8, 16, 16, 4)));
    // The final argument selects arithmetic coding, which the embedding route must not take.
    ortak::dosya_yaz(ortam / "aritmetik.jpg", ortak::jpeg(16, 8, 3, "", true));
    tov::Rapor rapor;
    tov::resimden_pdf({g(ortam / "cmyk.jpg"), g(ortam / "cmyk_adobesuz.jpg"), g(ortam / "aritmetik.jpg")},
                      g(ortam / "o.pdf"), {}, 0, rapor);
    auto [pdf, s] = oku(ortam / "o.pdf");
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(ham_veri(s[0].resim), cmyk);
    EXPECT_EQ(s[0].resim.getDict().getKey("/ColorSpace").getName(), "/DeviceCMYK");
    // Adobe CMYK JPEGs store inverted ink values. As the bytes are embedded untouched, /Decode has
    // to turn the four channels round, or the picture would show as a negative.
    EXPECT_EQ(s[0].resim.getDict().getKey("/Decode").unparse(), "[ 1 0 1 0 1 0 1 0 ]");
    EXPECT_FALSE(s[1].resim.getDict().hasKey("/Decode"));
    // Arithmetic coding is decoded and deflated, never passed on as /DCTDecode.
    EXPECT_EQ(s[2].resim.getDict().getKey("/Filter").getName(), "/FlateDecode");
    EXPECT_EQ(s[2].resim.getDict().getKey("/Width").getIntValue(), 16);
}

TEST(ResimdenPdf, IlerlemeVeIptal) {
    GeciciOrtam ortam;
    ortak::dosya_yaz(ortam / "a.jpg", ortak::jpeg(8, 8, 3));
    std::vector<int32_t> yuzdeler;
    tov::Rapor rapor;
    rapor.ilerleme = [&](int32_t p) { yuzdeler.push_back(p); };
    tov::resimden_pdf({g(ortam / "a.jpg"), g(ortam / "a.jpg")}, g(ortam / "o.pdf"), {}, 0, rapor);
    // Needed before indexing. With two pictures, adding them fills the first half of the scale, 25
    // and then 50, and saving fills the rest up to 100.
    ASSERT_GE(yuzdeler.size(), 3u);
    EXPECT_EQ(yuzdeler[0], 25);
    EXPECT_EQ(yuzdeler[1], 50);
    EXPECT_EQ(yuzdeler.back(), 100);

    std::atomic<bool> iptal{false};
    tov::Rapor iptalli;
    iptalli.iptal = &iptal;
    // Cancels from inside the first report, so the job has to notice the flag at a later check,
    // with work already begun, and clean up after itself.
    iptalli.ilerleme = [&](int32_t) { iptal = true; };
    EXPECT_THROW(tov::resimden_pdf({g(ortam / "a.jpg"), g(ortam / "a.jpg")}, g(ortam / "iptal.pdf"), {}, 0, iptalli),
                 tov::Iptal);
    EXPECT_FALSE(std::filesystem::exists(ortam / "iptal.pdf"));
    EXPECT_EQ(ortam.artik_sayisi(), 0u);
}

// Refused before any route with the file's sentence, as the list refuses them: a PNG
// cut short by an interrupted download (the embedding route took it, and the save
// failed with the library's text), and a JPEG whose data cannot fill its size (the
// embedding route took it whole).
TEST(ResimdenPdf, YapisiTutmayanDosyalarBastanReddedilir) {
    GeciciOrtam ortam;
    ortak::PngAyari ayar;
    ayar.genislik = 40;
    ayar.yukseklik = 40;
    std::string ornekler(40 * 40 * 3, '\0');
    // The values run through 0 to 250 in scattered order (0, 138, 25, ...) and repeat after 251
    // bytes, so deflate cannot shrink them to a handful and the 100-byte cut below lands in
    // picture data.
    for (size_t i = 0; i < ornekler.size(); ++i) ornekler[i] = static_cast<char>(i * 7919 % 251);
    const std::string tam = ortak::png(ayar, ornekler);
    std::string jpeg = ortak::jpeg(16, 16, 3);
    // FF C0 marks the baseline frame header. A miss has to stop the test, because npos + 5 would
    // wrap round to a small offset.
    const size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    // Past the marker (2 bytes), the length (2) and the precision (1) come height and width, two
    // bytes each. They now claim 16000 x 16000 over the data of a 16 x 16 picture.
    jpeg.replace(sof + 5, 4, ortak::be16(16000) + ortak::be16(16000));
    // The closing IEND chunk takes 12 bytes, so dropping 12 + 100 also removes the end of the
    // chunk before it.
    const std::pair<const char*, std::string> durumlar[] = {
        {"yarim.png", tam.substr(0, tam.size() - 12 - 100)},
        {"yalanci.jpg", jpeg},
    };
    tov::Rapor rapor;
    for (const auto& [ad, baytlar] : durumlar) {
        ortak::dosya_yaz(ortam / ad, baytlar);
        // The sentence names the file without its folder, and the same text serves both kinds of
        // damage.
        EXPECT_EQ(ortak::hata_metni([&] { tov::resimden_pdf({g(ortam / ad)}, g(ortam / "o.pdf"), {}, 0, rapor); }),
                  std::string("“") + ad + "” okunamadı. Dosya bozuk veya desteklenmiyor.");
        EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf")) << ad;
    }
}

TEST(ResimdenPdf, Hatalar) {
    GeciciOrtam ortam;
    ortak::dosya_yaz(ortam / "a.jpg", ortak::jpeg(8, 8, 3));
    ortak::dosya_yaz(ortam / "c.bmp", ortak::bmp(2, 2, std::string(12, 'c'), 0));
    // A sound header except for 12 bits a sample.
    ortak::dosya_yaz(ortam / "on_iki.jpg", ortak::jpeg_basligi(ortak::sof(0xC0, 12, 8, 8, 3)));
    ortak::PngAyari dev;
    // One above 2^31, beyond the PNG limit of 2^31 - 1; read as a signed 32-bit number it would
    // turn negative.
    dev.genislik = 0x80000001u;
    ortak::dosya_yaz(ortam / "dev.png", ortak::png(dev, ""));
    tov::Rapor rapor;
    // Runs the job on files of the test folder, on A4 with margin choice 1, and returns the
    // sentence of the failure. The runs share o.pdf, so a single existence check further down
    // covers them together.
    const auto calistir = [&](std::vector<std::string> adlar) {
        std::vector<std::u16string> yollar;
        for (const auto& ad : adlar) yollar.push_back(g(ortam / ad));
        return ortak::hata_metni([&] { tov::resimden_pdf(yollar, g(ortam / "o.pdf"), {2, 0}, 1, rapor); });
    };
    EXPECT_EQ(ortak::hata_metni([&] { tov::resimden_pdf({}, g(ortam / "o.pdf"), {}, 0, rapor); }), "Resim seçilmedi.");
    // The missing file stands between two good ones, so the sentence has to pick out the right
    // name and not just the first or last.
    EXPECT_EQ(calistir({"a.jpg", "yok.png", "c.bmp"}), "“yok.png” bulunamadı.");
    EXPECT_EQ(calistir({"a.jpg", "on_iki.jpg"}), "“on_iki.jpg” okunamadı. Dosya bozuk veya desteklenmiyor.");
    EXPECT_EQ(calistir({"dev.png"}), "“dev.png” okunamadı. Dosya bozuk veya desteklenmiyor.");
    // A FIFO would hold the job in its open for good.
    ASSERT_EQ(::mkfifo((ortam / "boru.jpg").c_str(), 0600), 0);
    std::string boru_metni;
    // Opening a FIFO for reading blocks until a writer appears, so the call goes through this
    // helper. The sentence leaves the lambda through boru_metni.
    ortak::beklemeden_calistir(ortam / "boru.jpg", [&] { boru_metni = calistir({"a.jpg", "boru.jpg"}); });
    EXPECT_EQ(boru_metni, "“boru.jpg” okunamadı. Dosya bozuk veya desteklenmiyor.");
    EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf"));
    EXPECT_EQ(ortam.artik_sayisi(), 0u);

    // An input that vanishes after it was added: the save names it.
    tov::Rapor siliyor;
    siliyor.ilerleme = [&](int32_t p) {
        // 50 is reported once both inputs have been added, so the file disappears between intake
        // and save. A repeated report at 50 does no harm: removing a missing file just returns
        // false.
        if (p == 50) std::filesystem::remove(ortam / "a.jpg");
    };
    const std::string cumle =
        ortak::hata_metni([&] { tov::resimden_pdf({g(ortam / "c.bmp"), g(ortam / "a.jpg")}, g(ortam / "o.pdf"), {}, 0, siliyor); });
    EXPECT_EQ(cumle, "“a.jpg” okunamadı. Dosya bozuk veya desteklenmiyor.");
    EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf"));
    EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf.tmp"));
    EXPECT_EQ(ortam.artik_sayisi(), 0u);
}

// A run killed (SIGKILL) while it decodes pictures into its temporary file, or while
// it saves, leaves nothing in the temporary folder: the file never had a name there.
TEST(ResimdenPdf, OldurulenIsGeciciDosyaBirakmaz) {
    // With four pictures each one adds 12.5, so 25 falls after the second, in the middle of
    // decoding, and 75 falls within the save.
    for (const int32_t an : {25, 75}) {
        GeciciOrtam ortam;
        std::string rgb;
        for (int i = 0; i < 64 * 64; ++i) rgb += {static_cast<char>(i), static_cast<char>(i / 7), 'x'};
        ortak::dosya_yaz(ortam / "a.bmp", ortak::bmp(64, 64, rgb, 0));
        // Must be asserted: if the job ended by itself instead of being killed, the checks after
        // it would say nothing about a killed run.
        ASSERT_TRUE(ortak::yuzdede_oldurulur(an, [&](tov::Rapor& rapor) {
            const std::u16string a = g(ortam / "a.bmp");
            tov::resimden_pdf({a, a, a, a}, g(ortam / "o.pdf"), {}, 0, rapor);
        })) << an;
        // Stricter than artik_sayisi: a leftover under another name would count as well.
        EXPECT_TRUE(std::filesystem::is_empty(ortam / "tmp")) << an;
        EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf")) << an;
    }
}

// A PNG cut short (an interrupted download): its last IDAT runs past the end of the
// file. Refused at intake or when its data is read for the save, it is the image's
// sentence, never a text of the library's.
TEST(ResimdenPdf, KesikPngKendiCumlesiyle) {
    GeciciOrtam ortam;
    ortak::PngAyari ayar;
    ayar.genislik = ayar.yukseklik = 64;
    std::string ornekler(64 * 64 * 3, '\0');
    for (size_t i = 0; i < ornekler.size(); ++i) ornekler[i] = static_cast<char>(i * 7919 % 251);
    const std::string png = ortak::png(ayar, ornekler);
    // Half the file is gone here, a far deeper cut than the 100 bytes of the earlier test.
    ortak::dosya_yaz(ortam / "kesik.png", png.substr(0, png.size() / 2));
    tov::Rapor rapor;
    const std::string cumle =
        ortak::hata_metni([&] { tov::resimden_pdf({g(ortam / "kesik.png")}, g(ortam / "o.pdf"), {}, 0, rapor); });
    EXPECT_EQ(cumle, "“kesik.png” okunamadı. Dosya bozuk veya desteklenmiyor.");
    EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf"));
    EXPECT_EQ(ortam.artik_sayisi(), 0u);
}

TEST(ResimdenPdf, GeciciDosyaAcilamazsa) {
    GeciciOrtam ortam;
    // A BMP, because its pixels are decoded by way of the temporary file that cannot be created
    // here.
    ortak::dosya_yaz(ortam / "c.bmp", ortak::bmp(2, 2, std::string(12, 'c'), 0));
    // Replaces the folder set by GeciciOrtam with one that does not exist; its destructor still
    // puts the first value back.
    setenv("TMPDIR", (ortam / "olmayan").c_str(), 1);
    tov::Rapor rapor;
    EXPECT_EQ(ortak::hata_metni([&] { tov::resimden_pdf({g(ortam / "c.bmp")}, g(ortam / "o.pdf"), {}, 0, rapor); }),
              "Geçici dosya oluşturulamadı.");
    EXPECT_FALSE(std::filesystem::exists(ortam / "o.pdf"));
}

// Under a locale whose decimal separator is a comma, contents and boxes keep the point.
TEST(ResimdenPdf, OndalikAyiriciYerelAyardanBagimsiz) {
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) GTEST_SKIP() << "tr_TR.UTF-8 yok";
    // Makes sure the locale really uses a comma; otherwise the test would pass without proving
    // anything.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    // printf-style formatting follows the C locale, while new streams take the global C++ one, so
    // both are switched to cover either way of writing numbers.
    const std::locale eski = std::locale::global(std::locale("tr_TR.UTF-8"));
    GeciciOrtam ortam;
    ortak::dosya_yaz(ortam / "a.jpg", ortak::jpeg(300, 200, 3, ortak::jfif(1, 300, 300)));
    tov::Rapor rapor;
    // The failure is kept as text, so that no exception or failed assertion can leave the test
    // before the locale is put back.
    const std::string hata = ortak::hata_metni([&] { tov::resimden_pdf({g(ortam / "a.jpg")}, g(ortam / "o.pdf"), {}, 1, rapor); });
    std::locale::global(eski);
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(hata, "(hata yok)");
    // Read back after the locale is restored, so that parsing the numbers is not itself affected
    // by the comma.
    auto [pdf, s] = oku(ortam / "o.pdf");
    ASSERT_EQ(s.size(), 1u);
    // 300 x 200 pixels at 300 dpi make 72 x 48 points, and margin choice 1 adds 14.17 a side: 72 +
    // 28.34 = 100.34 and 48 + 28.34 = 76.34.
    EXPECT_EQ(s[0].icerik, "q 72.0000 0.0000 0.0000 48.0000 14.1700 14.1700 cm /Im0 Do Q");
    EXPECT_EQ(s[0].kutu, (std::vector<double>{0, 0, 100.34, 76.34}));
}

}  // namespace
