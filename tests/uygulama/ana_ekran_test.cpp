// The home screen's layout numbers, its cards and the theme switch, and the about window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ekran_duzenegi.h"
#include "platform/pencere/pencere.h"

namespace {

// The cards: surface fills of radius 14 and height 118.
std::vector<sahte::Kayit> kartlar(const EkranDuzenegi& d) {
    std::vector<sahte::Kayit> sonuc;
    for (const sahte::Kayit& k : d.dolgular(14))
        if (k.r.h == 118) sonuc.push_back(k);
    return sonuc;
}

constexpr std::u16string_view GIZLILIK =
    u"Tüm işlemler bu bilgisayarda yapılır. Dosyaların hiçbir yere gönderilmez, internet "
    u"bağlantısı "
    u"gerekmez.";

TEST(AnaEkran, SutunlarIcerikGenisligineGore) {
    struct Durum {
        float pencere;  // client width
        float x0, icerik;
        int sutun;
    };
    for (const Durum& t : std::vector<Durum>{{964, 32, 900, 4},
                                             {963, 32, 899, 3},
                                             {703, 32, 639, 2},
                                             {1100, 32, 1036, 4},
                                             {1964, 400, 1164, 4}}) {
        EkranDuzenegi d(t.pencere, 800);
        d.kare();
        const auto k = kartlar(d);
        ASSERT_EQ(k.size(), 7u) << t.pencere;
        std::set<float> xler;
        for (const auto& kart : k) xler.insert(kart.r.x);
        EXPECT_EQ(static_cast<int>(xler.size()), t.sutun) << t.pencere;
        EXPECT_FLOAT_EQ(*xler.begin(), t.x0) << t.pencere;
        EXPECT_FLOAT_EQ(k[0].r.w, (t.icerik - 16.0f * static_cast<float>(t.sutun - 1)) /
                                      static_cast<float>(t.sutun))
            << t.pencere;
        // Card i sits at column i mod k, row i div k.
        EXPECT_FLOAT_EQ(k[static_cast<std::size_t>(t.sutun)].r.y, 114 + 134) << t.pencere;
        EXPECT_FLOAT_EQ(k[static_cast<std::size_t>(t.sutun)].r.x, t.x0) << t.pencere;
    }
}

TEST(AnaEkran, GizlilikSeridiYalnizYerVarsa) {
    // Four columns make two rows of cards, so the strip would start at 388.
    for (const auto& [yukseklik, var] :
         std::vector<std::pair<float, bool>>{{492, false}, {493, true}}) {
        EkranDuzenegi d(1200, yukseklik);
        d.kare();
        const sahte::Kayit* serit = d.yazi(GIZLILIK);
        ASSERT_EQ(serit != nullptr, var) << yukseklik;
        if (var) {
            EXPECT_FLOAT_EQ(serit->r.x, 50 + 50);
            EXPECT_FLOAT_EQ(serit->r.y, 388 + (54 - sahte::satir_yuksekligi(13)) / 2)
                << "centred in the strip";
        }
    }
}

TEST(AnaEkran, YazilarVeKartinAcilmasi) {
    EkranDuzenegi d;
    d.kare();
    for (std::u16string_view metin :
         {u"PDF Tovuske", u"Yapmak istediğin işlemi seç ya da dosyaları pencereye bırak",
          u"Hakkında", u"Sayfa Döndür", u"Tüm veya seçili sayfaları 90° / 180° döndür"})
        EXPECT_NE(d.yazi(metin), nullptr) << std::string(metin.begin(), metin.end());

    const sahte::Kayit kart = kartlar(d)[3];
    d.git(orta_x(kart), orta_y(kart));
    EXPECT_EQ(d.u.ui.imlec, platform::Imlec::el);
    d.tikla(orta_x(kart), orta_y(kart));
    EXPECT_EQ(d.u.gecerli_arac, d.araclar[3]);
}

TEST(AnaEkran, TemaDugmesiGosterileninTersiniKaydeder) {
    EkranDuzenegi d;
    d.u.temayi_uygula();
    d.kare();
    ASSERT_FALSE(d.u.ui.tema.koyu);
    // Margins of 50 at 1200; the switch stands 158 from the content's right edge, 36 square.
    const float x = 1150 - 158 + 18, y = 34 + 18;
    d.tikla(x, y);
    EXPECT_EQ(d.u.tema_secimi, 2);
    EXPECT_TRUE(d.u.ui.tema.koyu);
    d.git(0, 0);
    d.tikla(x, y);
    EXPECT_EQ(d.u.tema_secimi, 1);
    EXPECT_FALSE(d.u.ui.tema.koyu);
}

// The about window: 460 × 420 in the middle of 1200 × 800, at (370, 190) once settled.
struct Hakkinda : ::testing::Test {
    EkranDuzenegi d;
    void SetUp() override {
        d.kare();
        d.tikla(1150 - 56, 34 + 18);  // "Hakkında"
        d.git(5, 5);
        d.bekle(1);
        ASSERT_TRUE(d.u.hakkinda_acik);
    }
};

TEST_F(Hakkinda, Yazilari) {
    for (std::u16string_view metin :
         {u"PDF Tovuske", u"Gizlilik", u"Yapım", u"İnsan fikri, yapay zeka emeği.", u"Kapat",
          u"Dosyaların bilgisayarından çıkmaz. Program internete bağlanmaz, hesap "
          u"istemez, reklam içermez."})
        EXPECT_NE(d.yazi(metin), nullptr) << std::string(metin.begin(), metin.end());
    bool ikinci_cumle = false;
    for (const auto& k : d.yazilar())
        ikinci_cumle |= k.metin.ends_with(
            u"PDF motorları: PDFium (BSD) ve qpdf (Apache 2.0); libjpeg-turbo, zlib ve "
            u"Lucide simgeleri kullanıldı.");
    EXPECT_TRUE(ikinci_cumle);
}

TEST_F(Hakkinda, PaneldeBasilipDisaridaBirakilincaKapanmaz) {
    d.bas(400, 400);  // the panel's background
    d.birak(100, 100);
    EXPECT_TRUE(d.u.hakkinda_acik);
    d.tikla(100, 100);  // beside it
    EXPECT_FALSE(d.u.hakkinda_acik);
    EXPECT_EQ(d.u.gecerli_arac, nullptr) << "the card under the scrim stays shut";
}

// While the panel fades out it still covers the screen: a card under it stays shut.
TEST_F(Hakkinda, SonerkenAltindakiKartAcilmaz) {
    d.tus(platform::TUS_KACIS);
    d.tikla(150, 170);
    EXPECT_EQ(d.u.gecerli_arac, nullptr);
    d.bekle(1);
    d.tikla(150, 170);
    EXPECT_EQ(d.u.gecerli_arac, d.araclar[0]);
}

TEST_F(Hakkinda, KapatVeKacisKapatir) {
    d.tikla(600, 190 + 420 - 64 + 20);
    EXPECT_FALSE(d.u.hakkinda_acik);
    d.u.hakkinda_acik = true;
    d.bekle(1);
    d.tus(platform::TUS_KACIS);
    EXPECT_FALSE(d.u.hakkinda_acik);
    // Fading out it is drawn until it falls below 0.01, then nothing asks for frames.
    d.bekle(1);
    EXPECT_EQ(d.yazi(u"Kapat"), nullptr);
    EXPECT_FALSE(d.kare());
}

}  // namespace
