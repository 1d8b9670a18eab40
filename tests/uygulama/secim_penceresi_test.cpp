// The tool chooser: its texts, the tiles, closing it, and that it settles.
#include <gtest/gtest.h>

#include "ekran_duzenegi.h"
#include "platform/pencere/pencere.h"
#include "ui/tema.h"

namespace {

const std::u16string DOSYA = u"/ev/belgeler/Yıllık rapor.pdf";

// The panel is 560 × 282 in the middle of 1200 × 800: (320, 259) once settled.
constexpr float PANEL_X = 320, PANEL_Y = 259;

struct AracSecimi : ::testing::Test {
    EkranDuzenegi d;
    void SetUp() override {
        d.kare();
        d.u.secim_bekleyen = {DOSYA};
        d.git(5, 5);
        d.bekle(1);
    }
    // The middle of tile i (three a row).
    float kutu_x(int i) const { return PANEL_X + 26 + static_cast<float>(i % 3) * 172.67f + 81; }
    float kutu_y(int i) const { return PANEL_Y + 86 + static_cast<float>(i / 3) * 84 + 37; }
};

TEST_F(AracSecimi, SoruDosyaAdiVeAltiArac) {
    EXPECT_NE(d.yazi(u"Bu PDF ile ne yapmak istersin?"), nullptr);
    EXPECT_NE(d.yazi(u"Yıllık rapor.pdf"), nullptr);
    const char16_t* sira[] = {u"PDF Böl",      u"Sayfa Sil",    u"Sayfa Döndür",
                              u"Sayfa Sırala", u"PDF Sıkıştır", u"PDF Birleştir"};
    for (int i = 0; i < 6; ++i) {
        const sahte::Kayit* baslik = d.yazi(sira[i]);
        ASSERT_NE(baslik, nullptr) << i;
        EXPECT_NEAR(orta_x(*baslik), kutu_x(i), 1) << i;
    }
}

// Tiles under ids of their own: the fade reaches its end, the scrim its full colour, and
// with no input for two seconds no more frames are asked for, also with a tile hovered.
TEST_F(AracSecimi, DurulurVePerdeTamOturur) {
    d.git(kutu_x(4), kutu_y(4));
    bool istedi = true;
    for (float t = 0; t < 2; t += KARE_SURESI) istedi = d.kare();
    EXPECT_FALSE(istedi);
    const ui::Renk perde = d.u.ui.tema.renkler[19];
    bool tam = false;
    for (const sahte::Kayit& k : d.durum->kayitlar)
        tam |= k.tur == sahte::Tur::doldur && k.r.w == 1200 && k.renk.a == perde.a;
    EXPECT_TRUE(tam);
}

TEST_F(AracSecimi, SonKutuBirlestirmeyiDosyaylaAcar) {
    d.tikla(kutu_x(5), kutu_y(5));
    EXPECT_EQ(d.u.gecerli_arac, d.araclar[0]);
    EXPECT_TRUE(d.u.secim_bekleyen.empty());
    ASSERT_EQ(d.araclar[0]->eklenenler.size(), 1u);
    EXPECT_EQ(d.araclar[0]->eklenenler[0], std::vector<std::u16string>{DOSYA});
}

TEST_F(AracSecimi, KacisVeYaninaTiklamakDosyayiBirakir) {
    d.tus(platform::TUS_KACIS);
    EXPECT_TRUE(d.u.secim_bekleyen.empty());
    EXPECT_EQ(d.u.gecerli_arac, nullptr);

    d.u.secim_bekleyen = {DOSYA};
    d.bekle(1);
    d.bas(PANEL_X + 200, PANEL_Y + 60);  // the panel's background
    d.birak(100, 700);
    EXPECT_FALSE(d.u.secim_bekleyen.empty());
    d.tikla(100, 700);  // beside it, over a home card
    EXPECT_TRUE(d.u.secim_bekleyen.empty());
    EXPECT_EQ(d.u.gecerli_arac, nullptr);
    for (OrnekArac* a : d.araclar) EXPECT_TRUE(a->eklenenler.empty());
}

}  // namespace
