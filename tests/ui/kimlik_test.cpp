/*
 * Pins the numbers behind widget ids: a name hashed with an index gives fixed 64-bit values, and a
 * position mixed into an id stays defined for negative and huge coordinates.
 */
#include "ui/kimlik.h"

#include <gtest/gtest.h>

namespace {

TEST(Kimlik, BilinenDegerler) {
    EXPECT_EQ(ui::kimlik_uret("kart", 0), 0x33e5ded747cb3d17ull);
    EXPECT_EQ(ui::kimlik_uret("kart", 1), 0xa3fa0758f3ea7be6ull);
    EXPECT_EQ(ui::kimlik_uret("", 0), 0xcbf29ce484222325ull);
    static_assert(ui::kimlik_uret("kart") == ui::kimlik_uret("kart", 0));
}

TEST(Kimlik, KonumKimligiEksiDegerdeTanimli) {
    const ui::Kimlik temel = ui::kimlik_uret("ilerleme");
    EXPECT_EQ(ui::konum_kimligi(temel, 10, 5), temel ^ 75u);
    // −1 through a signed integer: every bit set.
    EXPECT_EQ(ui::konum_kimligi(temel, 0, -1.5f), ~temel);
    EXPECT_EQ(ui::konum_kimligi(temel, -2, 0), temel ^ static_cast<ui::Kimlik>(-14));
    // 7 · 1e30 exceeds the signed range, so it is capped at the largest value.
    EXPECT_EQ(ui::konum_kimligi(temel, 1e30f, 0), temel ^ static_cast<ui::Kimlik>(INT64_MAX));
}

}  // namespace
