#include "tov/metin.h"

#include <gtest/gtest.h>

namespace {

TEST(Metin, Kirp) {
    EXPECT_EQ(tov::kirp(" \t a b\t "), "a b");
    EXPECT_EQ(tov::kirp(" \t\t "), "");
    EXPECT_EQ(tov::kirp("\n a"), "\n a");
}

// Bytes that are not UTF-8 (a Latin-5 name from an old archive) are shown as U+FFFD,
// and valid text after them survives.
TEST(Metin, BozukGirdiYerineKarakterleGorunur) {
    const struct {
        const char* girdi;
        const char* gorunen;
    } durumlar[] = {
        {"\xC3\x28", "\uFFFD("},
        {"a\xE2\x82z", "a\uFFFD\uFFFDz"},          // a cut-off sequence loses only itself
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},  // an encoded surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"belge\xFD.pdf", "belge\uFFFD.pdf"},
        {"", ""},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(tov::gorunur(tov::genislet(d.girdi)), d.gorunen) << d.girdi;
        EXPECT_EQ(tov::dosya_adi(u"/k/" + tov::genislet(d.girdi)), d.gorunen) << d.girdi;
    }
    EXPECT_EQ(tov::tirnakli(tov::genislet("/k/belge\xFD.pdf")), "“belge\uFFFD.pdf”");
    EXPECT_EQ(tov::daralt(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD");
    EXPECT_EQ(tov::daralt(std::u16string(1, char16_t(0xDC7F))), "\xEF\xBF\xBD");  // no byte of its own
    EXPECT_EQ(tov::gorunur(std::u16string(1, char16_t(0xDCFD))), "\xEF\xBF\xBD");
}

// ...and reach the system again unchanged: every byte string survives the way there and
// back, a carried byte beside a surrogate pair included.
TEST(Metin, SistemeGidenAdBaytiBaytinaDoner) {
    EXPECT_EQ(tov::genislet("\xC3\x28"), u"\xDCC3(");
    EXPECT_EQ(tov::genislet("belge\xFD.pdf"), u"belge\xDCFD.pdf");
    std::string hepsi;
    for (int b = 0; b < 256; ++b) hepsi += static_cast<char>(b);
    for (const std::string& bayt : {hepsi, std::string("\xF0\x9F\x98\x80\xFD\xF0\x9F\x98"),
                                    std::string("\xE0\xA0\xED\xBF\xBF\xC0\xAF")})
        EXPECT_EQ(tov::daralt(tov::genislet(bayt)), bayt);
}

TEST(Metin, GidisDonus) {
    const std::string metin = "Parça “şğüİı” 😀 €";
    EXPECT_EQ(tov::daralt(tov::genislet(metin)), metin);
    EXPECT_EQ(tov::genislet(metin).size(), 18u);  // the emoji is a surrogate pair
    // The explicit length keeps the bytes after the NUL; built from the bare literal, the string
    // would stop at "a".
    const std::string sifirli("a\0b", 3);
    EXPECT_EQ(tov::daralt(tov::genislet(sifirli)), sifirli);
}

TEST(Metin, DosyaAdi) {
    EXPECT_EQ(tov::dosya_adi(u"klasor\\alt/a.pdf"), "a.pdf");
    EXPECT_EQ(tov::dosya_adi(u"yalniz.pdf"), "yalniz.pdf");
    EXPECT_EQ(tov::dosya_adi(u"klasor\\"), "");
    EXPECT_EQ(tov::dosya_adi(u"/ev/Şule/ödev.pdf"), "ödev.pdf");
    EXPECT_EQ(tov::tirnakli(u"/ev/Şule/ödev.pdf"), "“ödev.pdf”");
}

TEST(Metin, BoyutMetni) {
    struct Durum { uint64_t bayt; const char* metin; };
    // The unit is picked from the byte count before rounding: 1048575 is still below 1 MiB, so it
    // reads "1024 KB" and not "1,0 MB".
    for (const Durum d : {Durum{0, "0 KB"}, Durum{1536, "2 KB"}, Durum{1048575, "1024 KB"},
                          Durum{1048576, "1,0 MB"}, Durum{1572864, "1,5 MB"},
                          Durum{1073741823, "1024,0 MB"}, Durum{1073741824, "1,00 GB"},
                          Durum{5368709120ull, "5,00 GB"}}) {
        EXPECT_EQ(tov::boyut_metni(d.bayt), d.metin) << d.bayt;
    }
}

TEST(Metin, ResimUzantisi) {
    struct Durum { const char16_t* yol; bool beklenen; };
    for (const Durum d : {Durum{u"photo.JPG", true}, Durum{u"scan.Tiff", true},
                          Durum{u"archive.jpg.zip", false}, Durum{u"noktasiz", false},
                          Durum{u".pdf", false}, Durum{u".png", true}, Durum{u"", false},
                          Durum{u"a.JPE", true}, Durum{u"GIF.\u0130PG", false}}) {
        EXPECT_EQ(tov::resim_uzantisi_mi(d.yol), d.beklenen) << tov::daralt(d.yol);
    }
}

}  // namespace
