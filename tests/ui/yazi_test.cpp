// Text through Qt: trimming, wrapping, measuring, the chosen family and its weights.
#include <gtest/gtest.h>

#include <memory>

#include "platform/pencere/yazi.h"
#include "ui/baglam.h"

namespace {

// Drives the context's text calls through the Qt text factory onto a 400 × 200 image, so the
// numbers come from real font layout. If the setup assertion fails, the test body is skipped.
// Tests use the context's own measuring and drawing calls, or olcu, which builds a layout directly
// to expose line count and trimming.
struct Yazi : ::testing::Test {
    ui::Baglam b;
    void SetUp() override {
        ASSERT_TRUE(b.kur(std::make_unique<platform::ResimGrafigi>(400, 200, 1),
                          platform::qt_yazi_fabrikasi(), nullptr));
    }
    platform::YaziOlcusu olcu(std::u16string_view metin, float boyut, int kalinlik, bool sar,
                              float w, float h) {
        auto duzen = b.yazi_fabrikasi->duzen_olustur(*b.yazi_bicimi(boyut, kalinlik, 0, sar),
                                                     metin, w, h);
        // A null layout becomes a default measurement instead of being dereferenced.
        return duzen ? duzen->olcu() : platform::YaziOlcusu{};
    }
};

TEST_F(Yazi, AileInterSecilir) { EXPECT_EQ(b.yazi_ailesi, u"Inter"); }

TEST_F(Yazi, BosMetinSifir) {
    EXPECT_EQ(b.yazi_olc(u"", 13), 0);
    EXPECT_EQ(b.yazi_olc_sarili(u"", 13, 100), 0);
    // Starts at 1 so that the expected 0 has to come from yazi_yaz; a callback that never ran
    // would fail.
    float h = 1;
    b.kare([&] { h = b.yazi_yaz({0, 0, 100, 20}, u"", 13, {0, 0, 0, 1}); });
    EXPECT_EQ(h, 0);
}

TEST_F(Yazi, UzunSatirKutusundaKisaltilir) {
    const auto o = olcu(u"Seçilen sayfalar yeni bir PDF dosyasına kaydedilecek", 13.5f, 400,
                        false, 120, 20);
    EXPECT_TRUE(o.kisaltildi);
    EXPECT_LE(o.genislik, 120);
    // Trimming must still fill most of the 120 box; cutting down to little more than an ellipsis
    // would fail here.
    EXPECT_GT(o.genislik, 90);
    EXPECT_EQ(o.satir_sayisi, 1);
}

TEST_F(Yazi, OlculenGenisliktekiEtiketKisaltilmaz) {
    const std::u16string etiketler[] = {u"Birleştir", u"PDF Sıkıştır", u"Sayfa Döndür",
                                        u"İptal", u"JPG / PNG → PDF", u"Dosya ekle "};
    for (float boyut : {12.0f, 12.5f, 13.0f, 13.5f, 15.0f}) {
        for (int kalinlik : {400, 500, 600, 700}) {
            for (const auto& etiket : etiketler) {
                const float w = b.yazi_olc(etiket, boyut, kalinlik);
                ASSERT_GT(w, 0);
                // The measured width is the box width with no slack, so a measure slightly below
                // what the layout needs would trim the label.
                const auto o = olcu(etiket, boyut, kalinlik, false, w, 30);
                EXPECT_FALSE(o.kisaltildi) << boyut << " " << kalinlik;
                EXPECT_FLOAT_EQ(o.genislik, w);
            }
        }
    }
}

TEST_F(Yazi, UzunSozcukSarilir) {
    // 300 letters without a space offer no word boundary, so wrapping has to break inside the
    // word.
    const std::u16string sozcuk(300, u'a');
    const auto o = olcu(sozcuk, 13, 400, true, 200, 10000);
    EXPECT_GT(o.satir_sayisi, 5);
    EXPECT_LE(o.genislik, 200);
    EXPECT_FALSE(o.kisaltildi);
    EXPECT_NEAR(b.yazi_olc_sarili(sozcuk, 13, 200), o.yukseklik, 0.01);
}

TEST_F(Yazi, SondakiBoslukOlcuyeGirer) {
    EXPECT_GT(b.yazi_olc(u"Sayfa  ", 13), b.yazi_olc(u"Sayfa", 13) + 3);
}

TEST_F(Yazi, DikeyOrtalamaVeYukseklik) {
    float h = 0;
    b.kare([&] { h = b.yazi_yaz({0, 0, 300, 40}, u"Sayfa", 13, {0, 0, 0, 1}, 400, 1, false, true); });
    // The result is the text's height, not the box's 40.
    EXPECT_GT(h, 13);
    EXPECT_LT(h, 20);
}

TEST_F(Yazi, KalinliklarGercektenFarkli) {
    const std::u16string metin = u"Sayfaları Döndür ve Birleştir";
    float onceki = 0;
    for (int kalinlik : {400, 500, 600, 700}) {
        const float w = b.yazi_olc(metin, 13.5f, kalinlik);
        // A weight silently replaced by its neighbour would measure the same width and fail.
        EXPECT_GT(w, onceki + 0.5f) << kalinlik;
        onceki = w;
    }
}

TEST_F(Yazi, BoyutAnahtariOndalikBirinciBasamakta) {
    // 13.55 has to share 13.5's format, so the second decimal is dropped, not rounded up to 13.6.
    EXPECT_EQ(b.yazi_bicimi(13.5f, 400, 0, false), b.yazi_bicimi(13.55f, 400, 0, false));
    EXPECT_NE(b.yazi_bicimi(13.5f, 400, 0, false), b.yazi_bicimi(13.5f, 400, 0, true));
}

}  // namespace
