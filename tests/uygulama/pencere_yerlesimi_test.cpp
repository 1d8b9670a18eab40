// Where the window opens, as a table of screens.
#include "uygulama/pencere_yerlesimi.h"

#include <gtest/gtest.h>

namespace {

struct Durum {
    platform::CalismaAlani alan;
    PencereDikdortgeni beklenen;
};

TEST(PencereYerlesimi, Tablo) {
    const Durum durumlar[] = {
        {{0, 0, 1920, 1040, 144}, {60, 20, 1800, 1000}},
        {{0, 0, 1366, 728, 96}, {83, 20, 1200, 688}},
        {{0, 0, 1920, 1040, 96}, {360, 120, 1200, 800}},
        // a panel at the left and the top of the screen moves the corner
        {{64, 32, 1856, 1048, 96}, {64 + 328, 32 + 124, 1200, 800}},
        // smaller than the window's smallest size: starts at the corner, keeps 860 × 600
        {{0, 0, 800, 560, 96}, {0, 0, 860, 600}},
        {{0, 0, 1280, 720, 144}, {0, 0, 1290, 900}},
    };
    for (const Durum& d : durumlar) {
        const PencereDikdortgeni r = pencere_dikdortgeni(d.alan);
        EXPECT_EQ(r.x, d.beklenen.x) << d.alan.genislik << "x" << d.alan.yukseklik << "@" << d.alan.dpi;
        EXPECT_EQ(r.y, d.beklenen.y) << d.alan.genislik << "x" << d.alan.yukseklik << "@" << d.alan.dpi;
        EXPECT_EQ(r.genislik, d.beklenen.genislik) << d.alan.genislik << "@" << d.alan.dpi;
        EXPECT_EQ(r.yukseklik, d.beklenen.yukseklik) << d.alan.yukseklik << "@" << d.alan.dpi;
    }
}

}  // namespace
