// Scroll views on the recording back end.
#include <gtest/gtest.h>

#include "ortak_ui/sahte_cizim.h"

namespace {

const ui::Kimlik LISTE = ui::kimlik_uret("liste");
const ui::Dikd ALAN{0, 0, 200, 100};

struct Kaydirma : ::testing::Test {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    float icerik = 1000;
    // The offset answered by the last frame, which is the eased position and not the target.
    float konum = 0;
    void kare(float sure = 1.0f / 60) {
        d.kare(sure, [&] {
            konum = b.kaydirma_basla(LISTE, ALAN, icerik);
            b.kaydirma_bitir();
        });
    }
    // Indexing the map creates a default state when the view has not been drawn yet.
    const ui::KaydirmaDurumu& durum() { return b.kaydirmalar[LISTE]; }
};

TEST_F(Kaydirma, TekerlekCentigiHedefi99Kaydirir) {
    kare();
    b.kaydirma_ayarla(LISTE, 500);
    // Setting the offset moves the target, and the position eases after it. The limit of 200
    // frames keeps a view that never arrives from hanging the test.
    for (int i = 0; i < 200 && durum().konum != 500; ++i) kare();
    ASSERT_EQ(konum, 500);
    b.fare_konumu(50, 50);
    b.tekerlek(90);  // one notch away from the user
    kare();
    // A notch of 90 moves the target by 99, so 500 becomes 401. The position is still on its way.
    EXPECT_FLOAT_EQ(durum().hedef, 401);
    EXPECT_GT(konum, 401);  // eases there
    EXPECT_LT(konum, 500);
    EXPECT_TRUE(b.canli);
}

TEST_F(Kaydirma, KisaIcerikteKonumSifirVeTutamacYok) {
    // Content shorter than the view has no range to scroll, so the wheel's 99 is clamped to 0.
    icerik = 80;
    b.fare_konumu(50, 50);
    b.tekerlek(-90);
    kare();
    EXPECT_EQ(konum, 0);
    EXPECT_EQ(durum().hedef, 0);
    EXPECT_TRUE(d.turden(sahte::Tur::doldur).empty());
    icerik = 1000;
    kare();
    EXPECT_EQ(d.turden(sahte::Tur::doldur).size(), 1u);  // the thumb
}

TEST_F(Kaydirma, TutamacSuruklemesiIzlerVePencereDisindaKirpilir) {
    // Thumb length 36, travel 100 − 4 − 36 = 60 for 900 DIPs of offset.
    b.fare_konumu(190, 10);
    kare();
    b.fare_basildi(false);
    kare();
    EXPECT_TRUE(durum().surukleniyor);
    EXPECT_EQ(b.aktif_kimlik, LISTE ^ 0xc0b0);
    b.fare_konumu(190, 40);
    kare();
    // The pointer moved 30 of the 60 DIPs of travel, which is half of 900, so 450.
    EXPECT_FLOAT_EQ(konum, 30 * 900.0f / 60);  // follows without easing
    b.fare_konumu(5000, 5000);  // far outside the window
    kare();
    // The drag goes on outside the view, clamped to the content minus the view: 1000 − 100 = 900.
    EXPECT_EQ(konum, 900);
    b.fare_konumu(190, -3000);
    kare();
    EXPECT_EQ(konum, 0);
    b.fare_konumu(5000, 5000);
    b.fare_birakildi();
    kare();
    kare();
    EXPECT_FALSE(durum().surukleniyor);
    EXPECT_EQ(b.aktif_kimlik, 0u);
}

TEST_F(Kaydirma, IcerikKisalincaHedefYeniSinira) {
    kare();
    b.kaydirma_ayarla(LISTE, 900);
    for (int i = 0; i < 200 && konum != 900; ++i) kare();
    icerik = 300;
    kare();
    // The range shrinks to 300 − 100 = 200, and the old target of 900 is pulled back to it.
    EXPECT_EQ(durum().hedef, 200);
    EXPECT_LE(konum, 200);
}

TEST_F(Kaydirma, IcIceGorunumdeDistakiTekerlegiAlir) {
    const ui::Kimlik ic = ui::kimlik_uret("ic");
    auto iki = [&] {
        d.kare(1.0f / 60, [&] {
            b.kaydirma_basla(LISTE, ALAN, 1000);
            b.kaydirma_basla(ic, {10, 10, 100, 50}, 1000);
            b.kaydirma_bitir();
            b.kaydirma_bitir();
        });
    };
    // The first frame draws both views before their targets are set.
    iki();
    b.kaydirma_ayarla(LISTE, 300);
    b.kaydirma_ayarla(ic, 300);
    b.fare_konumu(20, 20);
    b.tekerlek(90);
    iki();
    // The pointer is over both views, yet only the outer one moves, 300 − 99 = 201. The wheel is
    // used up once and not shared.
    EXPECT_FLOAT_EQ(b.kaydirmalar[LISTE].hedef, 201);
    EXPECT_FLOAT_EQ(b.kaydirmalar[ic].hedef, 300);
}

TEST_F(Kaydirma, IcerikKaydirilmisCizilirVeKirpilir) {
    kare();
    b.kaydirma_ayarla(LISTE, 250);
    for (int i = 0; i < 200 && konum != 250; ++i) kare();
    d.kare(1.0f / 60, [&] {
        b.kaydirma_basla(LISTE, ALAN, icerik);
        b.dikd_doldur({0, 300, 50, 20}, {1, 0, 0, 1});
        b.kaydirma_bitir();
    });
    const auto dolgu = d.turden(sahte::Tur::doldur).front();
    // Content at y 300 scrolled by 250 appears at 50, while the clip keeps the view's height of
    // 100.
    EXPECT_EQ(dolgu.r.y, 50);
    EXPECT_TRUE(dolgu.kirpik);
    EXPECT_EQ(dolgu.kirpma.h, 100);
}

}  // namespace
