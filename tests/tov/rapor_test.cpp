/*
 * Drives the progress and cancel reporter through a recording callback. `bildir` turns a fraction
 * into a whole percentage and passes it on when it differs from the last one, which the reporter
 * remembers between calls; `iptal_denetle` throws once the flag it points to is set.
 */
#include "tov/rapor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <vector>

#include "tov/hata.h"

namespace {

struct Kayit {
    std::vector<int32_t> yuzdeler;
    tov::Rapor rapor;
    // The callback captures `this`, so a copied or moved `Kayit` would still write into the
    // original's list.
    Kayit() { rapor.ilerleme = [this](int32_t p) { yuzdeler.push_back(p); }; }
};

TEST(Rapor, YalnizcaYuzdeDegisinceBildirir) {
    Kayit k;
    k.rapor.bildir(0.0);
    k.rapor.bildir(0.004);
    // Percentages are cut, not rounded: 0.999 gives 99, so 100 is kept for real completion.
    k.rapor.bildir(0.999);
    k.rapor.bildir(1.0);
    k.rapor.bildir(1.7);
    EXPECT_EQ(k.yuzdeler, (std::vector<int32_t>{0, 99, 100}));
}

TEST(Rapor, SinirDisiKesirlerKirpilir) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double sonsuz = std::numeric_limits<double>::infinity();
    struct Durum { double kesir; int32_t beklenen; };
    for (const Durum d : {Durum{-0.2, 0}, Durum{nan, 0}, Durum{sonsuz, 100},
                          Durum{-sonsuz, 0}, Durum{1e300, 100}, Durum{0.5, 50}}) {
        // A fresh recorder for each case, because a second 0 in a row would be suppressed as
        // unchanged.
        Kayit k;
        k.rapor.bildir(d.kesir);
        ASSERT_EQ(k.yuzdeler.size(), 1u) << d.kesir;
        EXPECT_EQ(k.yuzdeler[0], d.beklenen) << d.kesir;
    }
}

TEST(Rapor, BosIlerlemeHicbirSeyDegistirmez) {
    tov::Rapor r;
    r.bildir(0.5);
    EXPECT_EQ(r.son_yuzde, -1);
}

TEST(Rapor, IptalDenetimi) {
    tov::Rapor r;
    EXPECT_NO_THROW(r.iptal_denetle());
    std::atomic<bool> bayrak{false};
    r.iptal = &bayrak;
    EXPECT_NO_THROW(r.iptal_denetle());
    bayrak = true;
    try {
        r.iptal_denetle();
        FAIL() << "Iptal bekleniyordu";
    } catch (const tov::Hata& h) {
        EXPECT_STREQ(h.what(), "İşlem iptal edildi.");
        EXPECT_NE(dynamic_cast<const tov::Iptal*>(&h), nullptr);
    }
}

}  // namespace
