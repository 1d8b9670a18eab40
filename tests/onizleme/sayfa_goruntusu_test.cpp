/*
 * Checks that hazirla(3, 2) replaces stale pixels with six white ones of four bytes each.
 */
#include "onizleme/sayfa_goruntusu.h"

#include <gtest/gtest.h>

TEST(SayfaGoruntusu, HazirlaBeyazVeTamBoyut) {
    SayfaGoruntusu g;
    g.piksel.assign(7, 0);
    g.hazirla(3, 2);
    EXPECT_EQ(g.genislik, 3);
    EXPECT_EQ(g.yukseklik, 2);
    ASSERT_EQ(g.piksel.size(), 24u);
    for (uint8_t b : g.piksel) EXPECT_EQ(b, 0xFF);
}
