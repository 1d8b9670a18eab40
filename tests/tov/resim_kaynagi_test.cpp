// Image sources: the JPEG header test and its resolution and orientation rules, the
// PNG route's choice, and the decoding route's gray, mask and size decisions.
#include "tov/resim_kaynagi.h"

#include <gtest/gtest.h>

#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sistem.h"

namespace {

using ortak::GeciciKlasor;
using ortak::exif;
using ortak::jfif;
using ortak::jpeg_basligi;
using ortak::jpeg_segmenti;
using ortak::sof;

std::u16string g(const std::string& s) { return tov::genislet(s); }

// What one run of the header test gave. bilesen starts at -1, which is no component count, so a
// case can tell a file refused for its first bytes (still -1) from one refused later (0, or the
// count that was read).
struct JpegSonucu {
    bool kabul;
    tov::ResimBilgisi bilgi;
    int32_t bilesen = -1;
    bool adobe = false;
};

// Takes whole file contents, not segments, so a case can also break the start of the file. The
// bytes go through a real file because jpeg_bilgisi takes a path.
JpegSonucu jpeg_dene(const std::string& baytlar) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "r.jpg", baytlar);
    JpegSonucu s;
    s.kabul = tov::jpeg_bilgisi(g(k / "r.jpg"), s.bilgi, s.bilesen, s.adobe);
    return s;
}

// A segment of `boy` payload bytes, to push later segments further into the file.
std::string dolgu(size_t boy) { return jpeg_segmenti(0xE2, std::string(boy, 'x')); }

// bilesen is compared for refused files too, which pins how far the parser got; genislik is
// compared only for accepted ones.
struct KabulDurumu {
    const char* ad;
    std::string baytlar;
    bool kabul;
    int32_t bilesen;
    int32_t genislik = 0;  // when accepted
};

// Accepted are 8-bit frames of the kinds C0, C1 and C2 with 1, 3 or 4 components. A wrong
// precision or frame kind is refused with bilesen at 0, while 2 components or a height of 0 are
// refused with the count already reported.
TEST(JpegBilgisi, GomulebilirBasliklar) {
    // The two 1 MiB cases stand on either side of the search limit of 1048576 bytes. A filler
    // segment takes 65004 bytes: 65000 of payload, 2 of marker and 2 of length. Sixteen of them
    // put the frame header near byte 1040066, inside the limit; seventeen put it near 1105070,
    // beyond it. In the RST case an extra FF comes before the marker, and the marker has no length
    // field to skip by.
    const KabulDurumu durumlar[] = {
        {"temel RGB", jpeg_basligi(sof(0xC0, 8, 640, 480, 3)), true, 3, 640},
        {"genisletilmis gri", jpeg_basligi(sof(0xC1, 8, 640, 480, 1)), true, 1, 640},
        {"asamali CMYK", jpeg_basligi(sof(0xC2, 8, 640, 480, 4)), true, 4, 640},
        {"dolgu bayti ve RST", "\xFF\xD8\xFF\xFF\xD0" + sof(0xC0, 8, 1, 1, 3), true, 3, 1},
        {"1 MiB icinde", jpeg_basligi(dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) +
                                      dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) +
                                      dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) +
                                      dolgu(65000) + sof(0xC0, 8, 8, 8, 3)), true, 3, 8},
        {"12 bit", jpeg_basligi(sof(0xC0, 12, 640, 480, 3)), false, 0},
        {"2 bilesen", jpeg_basligi(sof(0xC0, 8, 640, 480, 2)), false, 2},
        {"kayipsiz", jpeg_basligi(sof(0xC3, 8, 640, 480, 3)), false, 0},
        {"hiyerarsik", jpeg_basligi(sof(0xC5, 8, 640, 480, 3)), false, 0},
        {"aritmetik", jpeg_basligi(sof(0xC9, 8, 640, 480, 3)), false, 0},
        {"aritmetik asamali", jpeg_basligi(sof(0xCA, 8, 640, 480, 3)), false, 0},
        {"yukseklik 0", jpeg_basligi(sof(0xC0, 8, 640, 0, 3)), false, 3},
        {"kare basi yok", jpeg_basligi(jfif(1, 72, 72)), false, 0},
        {"kisa kare basi", jpeg_basligi(jpeg_segmenti(0xC0, "\x08\x00\x01\x00\x01")), false, 0},
        {"SOI yok", "\xFF\xD9" + sof(0xC0, 8, 640, 480, 3), false, -1},
        {"4 bayttan kisa", "\xFF\xD8\xFF", false, -1},
        {"isaretler arasinda cop", "\xFF\xD8" + jfif(1, 72, 72) + "!" + sof(0xC0, 8, 640, 480, 3), false, 0},
        {"1 MiB disinda", jpeg_basligi(dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) +
                                       dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) +
                                       dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) + dolgu(65000) +
                                       dolgu(65000) + dolgu(65000) + sof(0xC0, 8, 8, 8, 3)), false, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const JpegSonucu s = jpeg_dene(d.baytlar);
        EXPECT_EQ(s.kabul, d.kabul);
        EXPECT_EQ(s.bilesen, d.bilesen);
        if (d.kabul) {
            EXPECT_EQ(s.bilgi.genislik, d.genislik);
        }
    }
}

TEST(JpegBilgisi, BoyutVeAdobe) {
    // The explicit length of 11 is needed because the payload holds zero bytes; without it the
    // string would end after the sixth byte.
    JpegSonucu s = jpeg_dene(jpeg_basligi(jpeg_segmenti(0xEE, std::string("Adobe\x64\0\0\0\0\x02", 11)) + sof(0xC0, 8, 300, 200, 4)));
    ASSERT_TRUE(s.kabul);
    EXPECT_EQ(s.bilgi.genislik, 300);
    EXPECT_EQ(s.bilgi.yukseklik, 200);
    EXPECT_TRUE(s.adobe);
    // The header test reports only numbers and flags; it builds no image object, so resim stays
    // empty even on success.
    EXPECT_FALSE(s.bilgi.resim.isInitialized());
    // The same frame without the APP14 segment, so the flag above can only have come from that
    // segment.
    EXPECT_FALSE(jpeg_dene(jpeg_basligi(sof(0xC0, 8, 300, 200, 4))).adobe);
}

struct CozunurlukDurumu {
    const char* ad;
    std::string segmentler;
    double dpi_x, dpi_y;
    int32_t yonelim;
};

// Resolution and orientation follow separate rules. A usable JFIF density beats Exif in whichever
// order they come, and 96 stands in when neither gives one. Orientation comes from the last Exif
// block, and anything outside 1 to 8 becomes 1.
TEST(JpegBilgisi, CozunurlukVeYonelim) {
    // XMP shares the marker E1 with Exif, so only the signature at the start of the payload tells
    // them apart.
    const std::string xmp = jpeg_segmenti(0xE1, "http://ns.adobe.com/xap/1.0/");
    // Values per centimetre are multiplied by 2.54: 28 gives 71.12, and 100 by 50 gives 254 by
    // 127. Without tag 296 Exif values count as per inch. The two axes stand or fall together:
    // JFIF 9 by 300, Exif 96 by 300 and a zero denominator on X alone each give 96 by 96. The last
    // case shows that a damaged final Exif block does not fall back to the 6 of the one before it.
    const CozunurlukDurumu durumlar[] = {
        {"JFIF inc basina", jfif(1, 72, 72), 72, 72, 1},
        {"JFIF cm basina", jfif(2, 28, 28), 71.12, 71.12, 1},
        {"JFIF yalniz oran", jfif(0, 1, 1), 96, 96, 1},
        {"JFIF birimsiz", jfif(0, 300, 300), 96, 96, 1},
        {"JFIF 10 altinda", jfif(1, 9, 300), 96, 96, 1},
        {"Exif 300", exif(true, {{282, 300}, {283, 300}, {296, 2}}), 300, 300, 1},
        {"Exif cm basina", exif(false, {{282, 100}, {283, 50}, {296, 3}}), 254, 127, 1},
        {"Exif X 96", exif(true, {{282, 96}, {283, 300}}), 96, 96, 1},
        {"Exif payda 0", exif(true, {{282, 72, 0}, {283, 72}}), 96, 96, 1},
        {"JFIF Exif'i yener", jfif(1, 72, 72) + exif(true, {{282, 300}, {283, 300}}), 72, 72, 1},
        {"JFIF sonra gelse de yener", exif(true, {{282, 300}, {283, 300}}) + jfif(1, 72, 72), 72, 72, 1},
        {"yalniz oranli JFIF Exif'e birakir", jfif(0, 1, 1) + exif(true, {{282, 300}, {283, 300}}), 300, 300, 1},
        {"yonelim 6 kucuk sonlu", exif(true, {{274, 6}}), 96, 96, 6},
        {"yonelim 6 buyuk sonlu", exif(false, {{274, 6}}), 96, 96, 6},
        {"yonelim 0", exif(true, {{274, 0}}), 96, 96, 1},
        {"yonelim 9", exif(true, {{274, 9}}), 96, 96, 1},
        // Editors write XMP after Exif: only an Exif block carries the orientation.
        {"Exif 6 sonra XMP", exif(true, {{274, 6}}) + xmp, 96, 96, 6},
        {"XMP sonra Exif", xmp + exif(true, {{274, 8}}), 96, 96, 8},
        {"bos APP1", exif(true, {{274, 3}}) + jpeg_segmenti(0xE1, ""), 96, 96, 3},
        {"son Exif kazanir", exif(true, {{274, 6}}) + xmp + exif(false, {{274, 3}}), 96, 96, 3},
        {"bozuk son Exif 1 verir", exif(true, {{274, 6}}) + jpeg_segmenti(0xE1, std::string("Exif\0\0II", 8)), 96, 96, 1},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const JpegSonucu s = jpeg_dene(jpeg_basligi(d.segmentler + sof(0xC0, 8, 64, 48, 3)));
        ASSERT_TRUE(s.kabul);
        // A tolerance instead of equality, since products such as 28 * 2.54 are not exact in
        // binary floating point.
        EXPECT_NEAR(s.bilgi.dpi_x, d.dpi_x, 1e-9);
        EXPECT_NEAR(s.bilgi.dpi_y, d.dpi_y, 1e-9);
        EXPECT_EQ(s.bilgi.yonelim, d.yonelim);
    }
}

// Offsets near 2^32 would wrap in 32-bit sums and read outside the buffer (ASan would
// catch it); in 64 bits they are simply outside the block.
TEST(JpegBilgisi, ExifOfsetleriTamponDisinaTasmaz) {
    // Offsets inside the block count from "II", six bytes into the payload. The length of 10 keeps
    // the embedded zeros.
    const std::string tiff_ust = std::string("Exif\0\0II*\0", 10);
    // In 32 bits 0xFFFFFFFE + 2, the end of an entry count, wraps to 0, and so does 0xFFFFFFF8 +
    // 8, the end of a rational; either would then pass a bounds check. In the last case 65535
    // entries of 12 bytes would need 786420 bytes where 12 are present. Each file must still be
    // accepted, with the default resolution.
    const std::string durumlar[] = {
        tiff_ust + std::string("\xFF\xFF\xFF\xFF", 4),
        tiff_ust + std::string("\xFE\xFF\xFF\xFF", 4) + std::string(8, '\0'),
        // one entry 282 whose rational offset is 0xFFFFFFF8
        tiff_ust + std::string("\x08\0\0\0\x01\0\x1A\x01\x05\0\x01\0\0\0\xF8\xFF\xFF\xFF\0\0\0\0", 22),
        // a count of 65535 entries with one present
        tiff_ust + std::string("\x08\0\0\0\xFF\xFF\x12\x01\x03\0\x01\0\0\0\x06\0\0\0", 18),
    };
    for (const auto& yuk : durumlar) {
        const JpegSonucu s = jpeg_dene(jpeg_basligi(jpeg_segmenti(0xE1, yuk) + sof(0xC0, 8, 64, 48, 3)));
        ASSERT_TRUE(s.kabul);
        EXPECT_EQ(s.bilgi.dpi_x, 96);
    }
    // A segment whose length runs past the end of the file.
    const JpegSonucu s = jpeg_dene("\xFF\xD8\xFF\xE1\xFF\xF0" + std::string("Exif\0\0MM\0*\0\0\0\x08\0\x01", 16));
    // The segment claims 0xFFF0 = 65520 bytes where 16 follow its length field. No frame header
    // can be reached, so the file is refused.
    EXPECT_FALSE(s.kabul);
}

// The count is an upper bound: a shorter file gives all it has, and a missing one gives an empty
// result instead of an exception.
TEST(DosyaBasiOku, EnCokIstenenKadar) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "a", "0123456789");
    const auto on = tov::dosya_basi_oku(g(k / "a"), 4);
    EXPECT_EQ(std::string(on.begin(), on.end()), "0123");
    EXPECT_EQ(tov::dosya_basi_oku(g(k / "a"), 100).size(), 10u);
    EXPECT_TRUE(tov::dosya_basi_oku(g(k / "yok"), 4).empty());
}

struct PngDurumu {
    const char* ad;
    ortak::PngAyari ayar;
    bool kabul;
};

// Colour types are those of PNG: 0 gray, 2 RGB, 4 gray with alpha, 6 RGBA. Width and height keep
// the defaults of PngAyari unless the test sets them afterwards.
ortak::PngAyari png_ayari(uint8_t renk_turu, uint8_t bit = 8, uint8_t aralikli = 0,
                          std::vector<std::pair<std::string, std::string>> ekler = {}) {
    ortak::PngAyari a;
    a.renk_turu = renk_turu;
    a.bit_derinligi = bit;
    a.aralikli = aralikli;
    a.ekler = std::move(ekler);
    return a;
}

TEST(PngAktar, YalnizGriVeRgb8BitAlinir) {
    // Both sizes lie just outside what PNG permits, 1 to 2^31 - 1. The second would also turn
    // negative in a signed 32-bit integer.
    ortak::PngAyari sifir_genislik = png_ayari(2);
    sifir_genislik.genislik = 0;
    ortak::PngAyari dev = png_ayari(0);
    dev.genislik = 0x80000000u;
    const PngDurumu durumlar[] = {
        {"RGB", png_ayari(2), true},
        {"gri", png_ayari(0), true},
        {"RGBA", png_ayari(6), false},
        {"gri alfa", png_ayari(4), false},
        {"16 bit", png_ayari(2, 16), false},
        {"aralikli", png_ayari(2, 8, 1), false},
        {"tRNS", png_ayari(0, 8, 0, {{"tRNS", std::string("\0\0", 2)}}), false},
        {"PLTE", png_ayari(2, 8, 0, {{"PLTE", std::string(6, '\0')}}), false},
        {"genislik 0", sifir_genislik, false},
        {"genislik 2^31", dev, false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        ortak::dosya_yaz(k / "r.png", ortak::png(d.ayar, std::string(64, '\x10')));
        QPDF pdf;
        pdf.emptyPDF();
        tov::ResimBilgisi bilgi;
        // Refusal is a false return, not an exception, even for a width that is invalid in any
        // PNG.
        EXPECT_EQ(tov::png_aktar(pdf, g(k / "r.png"), bilgi), d.kabul);
        if (d.kabul) {
            EXPECT_EQ(bilgi.resim.getDict().getKey("/ColorSpace").getName(),
                      d.ayar.renk_turu == 0 ? "/DeviceGray" : "/DeviceRGB");
            // /Colors must agree with the colour space: a PDF reader uses it to find the previous
            // pixel when it undoes the PNG row filters, and a wrong count would garble the image.
            EXPECT_EQ(bilgi.resim.getDict().getKey("/DecodeParms").getKey("/Colors").getIntValue(),
                      d.ayar.renk_turu == 0 ? 1 : 3);
        }
    }
}

TEST(PngAktar, PhysCozunurlugu) {
    // pHYs counts pixels per metre, so dpi is the value times 0.0254: 3780 gives 96.012 and 11811
    // gives 299.9994. Unit 0 states only a ratio and 300 per metre is just 7.62 dpi, so both fall
    // back to 96.
    const std::pair<std::string, double> durumlar[] = {
        {ortak::phys(3780, 3780, 1), 96.012},
        {ortak::phys(11811, 11811, 1), 299.9994},
        {ortak::phys(3780, 3780, 0), 96},
        {ortak::phys(300, 300, 1), 96},
    };
    for (const auto& [veri, dpi] : durumlar) {
        GeciciKlasor k;
        ortak::dosya_yaz(k / "r.png", ortak::png(png_ayari(2, 8, 0, {{"pHYs", veri}}), std::string(12, '\x10')));
        QPDF pdf;
        pdf.emptyPDF();
        tov::ResimBilgisi bilgi;
        ASSERT_TRUE(tov::png_aktar(pdf, g(k / "r.png"), bilgi));
        EXPECT_NEAR(bilgi.dpi_x, dpi, 1e-9);
        EXPECT_NEAR(bilgi.dpi_y, dpi, 1e-9);
    }
}

// The decoding route writes into a temporary file of the test's own.
struct Cozum {
    // Declared first and so destroyed last: the destructor closes the file, and the other members
    // go, before the folder does.
    GeciciKlasor k;
    QPDF pdf;
    tov::GeciciDosya gecici;
    tov::ResimBilgisi bilgi;
    Cozum() {
        pdf.emptyPDF();
        // The path and the open handle must name the same file, since a test compares the position
        // kept in gecici with the size found through the path.
        gecici.yol = g(k / "tvk");
        gecici.dosya = std::fopen((k / "tvk").c_str(), "wb");
    }
    ~Cozum() {
        // fclose on a null pointer is undefined, and fopen may have failed.
        if (gecici.dosya) std::fclose(gecici.dosya);
    }
    // The name matters beyond the file itself: the error sentences quote it, so each failing case
    // chooses its own.
    void coz(const std::string& ad, const std::string& baytlar) {
        ortak::dosya_yaz(k / ad, baytlar);
        tov::wic_coz(pdf, g(k / ad), bilgi, gecici);
    }
    std::string hata(const std::string& ad, const std::string& baytlar) {
        return ortak::hata_metni([&] { coz(ad, baytlar); });
    }
};

std::string rgba(int n, uint8_t r, uint8_t gr, uint8_t b, uint8_t a) {
    std::string s;
    for (int i = 0; i < n; ++i) s += {static_cast<char>(r), static_cast<char>(gr), static_cast<char>(b), static_cast<char>(a)};
    return s;
}

// The decision looks at every pixel and tolerates no difference. All images are 3 by 2 RGBA, and
// the odd pixel, where there is one, is the last of the six, so a scan that stops early would miss
// it.
TEST(WicCoz, GriVeMaskeKarari) {
    ortak::PngAyari ayar = png_ayari(6);
    ayar.genislik = 3;
    ayar.yukseklik = 2;
    {
        Cozum c;
        c.coz("gri.png", ortak::png(ayar, rgba(6, 77, 77, 77, 255)));
        EXPECT_EQ(c.bilgi.resim.getDict().getKey("/ColorSpace").getName(), "/DeviceGray");
        EXPECT_FALSE(c.bilgi.resim.getDict().hasKey("/SMask"));
        EXPECT_EQ(c.bilgi.yonelim, 1);
        // The handle is still open here, so the sizes agree only if the written data was flushed
        // before wic_coz returned.
        EXPECT_EQ(c.gecici.konum, static_cast<int64_t>(tov::dosya_boyutu(c.gecici.yol)));
    }
    {
        Cozum c;
        // One green sample of 78 beside 77 is enough to make the image RGB; full opacity still
        // means no mask.
        c.coz("renk.png", ortak::png(ayar, rgba(5, 77, 77, 77, 255) + rgba(1, 77, 78, 77, 255)));
        EXPECT_EQ(c.bilgi.resim.getDict().getKey("/ColorSpace").getName(), "/DeviceRGB");
        EXPECT_FALSE(c.bilgi.resim.getDict().hasKey("/SMask"));
    }
    {
        Cozum c;
        // A single alpha of 254 is enough for a mask, which has the size of the image and is
        // itself gray.
        c.coz("saydam.png", ortak::png(ayar, rgba(5, 1, 2, 3, 255) + rgba(1, 1, 2, 3, 254)));
        QPDFObjectHandle maske = c.bilgi.resim.getDict().getKey("/SMask");
        ASSERT_TRUE(maske.isStream());
        EXPECT_EQ(maske.getDict().getKey("/Width").getIntValue(), 3);
        EXPECT_EQ(maske.getDict().getKey("/Height").getIntValue(), 2);
        EXPECT_EQ(maske.getDict().getKey("/ColorSpace").getName(), "/DeviceGray");
        EXPECT_EQ(c.bilgi.genislik, 3);
        EXPECT_EQ(c.bilgi.yukseklik, 2);
    }
}

TEST(WicCoz, DosyaninCozunurlugu) {
    // Dots per metre follow the same arithmetic as pHYs above, with 0 meaning that the file states
    // nothing.
    const std::pair<int32_t, double> durumlar[] = {{11811, 299.9994}, {0, 96}, {3780, 96.012}, {300, 96}};
    for (const auto& [nokta_metre, dpi] : durumlar) {
        Cozum c;
        c.coz("r.bmp", ortak::bmp(2, 2, std::string(12, 'a'), nokta_metre));
        EXPECT_NEAR(c.bilgi.dpi_x, dpi, 1e-9) << nokta_metre;
    }
}

// The sentences separate two stages: a file that cannot be opened as an image "okunamadı", one
// whose header is good but whose pixels fail "çözülemedi".
TEST(WicCoz, Hatalar) {
    // 20001 * 20000 is 400020000 pixels, just over the limit; the later width of 20000 gives
    // exactly 400000000.
    ortak::PngAyari dev = png_ayari(6);
    dev.genislik = 20001;
    dev.yukseklik = 20000;
    const std::string dev_png = ortak::png(dev, "");  // header only: no pixel data at all
    // Read before the large image is tried, because a peak does not come down again. The 64 MiB
    // allowed on top is far below what the samples would need.
    const uint64_t once = tov::bellek_bilgisi().tepe_calisma_kumesi;
    {
        Cozum c;
        EXPECT_EQ(c.hata("dev.png", dev_png), "“dev.png” çok büyük (400 megapikselden fazla).");
    }
    // Decided from the header: 1.6 GB of samples were never touched.
    EXPECT_LT(tov::bellek_bilgisi().tepe_calisma_kumesi, once + (64u << 20));
    // Exactly 400 megapixels pass the limit (this one then fails for want of data).
    ortak::PngAyari sinirda = dev;
    sinirda.genislik = 20000;
    {
        Cozum c;
        EXPECT_EQ(c.hata("sinirda.png", ortak::png(sinirda, "")), "“sinirda.png” çözülemedi.");
    }
    {
        Cozum c;
        EXPECT_EQ(c.hata("metin.png", "bu bir resim degil"), "“metin.png” okunamadı. Dosya bozuk veya desteklenmiyor.");
    }
    {
        Cozum c;
        ortak::PngAyari ayar = png_ayari(6);
        std::string bozuk = ortak::png(ayar, rgba(4, 1, 2, 3, 4));
        // Offset 41 is 8 bytes of signature, 25 of IHDR chunk, then 4 of length and 4 of type. A
        // zero there is no valid zlib header, which must name method 8 in its low four bits.
        bozuk[41] = '\0';  // the zlib header of the first IDAT chunk
        EXPECT_EQ(c.hata("bozuk.png", bozuk), "“bozuk.png” çözülemedi.");
    }
    {
        // A text chunk after the data claims 2^31 - 1 bytes of a 74-byte file.
        Cozum c;
        const std::string png = ortak::png(png_ayari(6), rgba(4, 1, 2, 3, 4));
        // The 12 bytes cut off are the closing IEND chunk. The pixel data before it is whole, so
        // the refusal comes from the false length alone.
        const std::string yalan = png.substr(0, png.size() - 12) + ortak::be32(0x7FFFFFFF) + "tEXt";
        EXPECT_EQ(c.hata("yalan.png", yalan), "“yalan.png” okunamadı. Dosya bozuk veya desteklenmiyor.");
    }
}

// On Linux /dev/full opens normally and refuses every write with "no space left". The few bytes of
// a 2 by 2 image can sit in the stdio buffer without an error, so the failure has to be noticed at
// a flush too. The callback fills one row at a time, one byte per pixel: 1 and 2, then 3 and 4.
TEST(ResimYaz, DiskDoluysaCumlesi) {
    QPDF pdf;
    pdf.emptyPDF();
    tov::GeciciDosya gecici;
    gecici.yol = u"/dev/full";
    gecici.dosya = std::fopen("/dev/full", "wb");
    ASSERT_NE(gecici.dosya, nullptr);
    EXPECT_EQ(ortak::hata_metni([&] { tov::resim_yaz(pdf, gecici, 2, 2, true, [](uint32_t y, uint8_t* s) { s[0] = static_cast<uint8_t>(1 + 2 * y); s[1] = static_cast<uint8_t>(2 + 2 * y); }); }),
              "Geçici dosyaya yazılamadı (disk dolu olabilir).");
    std::fclose(gecici.dosya);
}

}  // namespace
