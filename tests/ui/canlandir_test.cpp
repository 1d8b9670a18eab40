// Eased values on the recording back end with a clock moved by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "ortak_ui/sahte_cizim.h"

namespace {

const ui::Kimlik DEGER = ui::kimlik_uret("deger");

TEST(Canlandir, IlkCagriHedefiDondurur) {
    sahte::Duzenek d;
    float v = 0;
    d.kare(0.016f, [&] { v = d.baglam.canlandir(DEGER, 1, 18); });
    EXPECT_EQ(v, 1);
    EXPECT_FALSE(d.baglam.canli);
}

TEST(Canlandir, AdimlarKareSuresiyleKirpilir) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    d.kare(0.016f, [&] { b.canlandir(DEGER, 0, 10); });
    float v = 0;
    // A frame of half a second advances as if 0.1 s had passed.
    const bool devam = d.kare(0.5f, [&] { v = b.canlandir(DEGER, 1, 10); });
    const float beklenen = 1 - std::exp(-1.0f);
    EXPECT_NEAR(v, beklenen, 1e-5);
    EXPECT_TRUE(devam);
    // Two frames within a millisecond advance by 0.001 s.
    d.kare(0.00001f, [&] { v = b.canlandir(DEGER, 1, 10); });
    EXPECT_NEAR(v, beklenen + (1 - beklenen) * (1 - std::exp(-0.01f)), 1e-5);
}

TEST(Canlandir, YaklasincaHedefeOturur) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    d.kare(0.016f, [&] { b.canlandir(DEGER, 0, 18); });
    float v = 0;
    int kareler = 0;
    while (d.kare(0.016f, [&] { v = b.canlandir(DEGER, 1, 18); })) ++kareler;
    EXPECT_EQ(v, 1);
    EXPECT_LT(kareler, 40);
    EXPECT_FALSE(d.kare(0.016f, [&] { v = b.canlandir(DEGER, 1, 18); }));
}

}  // namespace
