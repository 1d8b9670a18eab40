/*
 * Compares the library's Lanczos scaler with a slow reference that computes the same image in the
 * plainest way. The first tests fix the weight lists, since both scalers depend on them:
 * `duz_olcekle` takes its weights from `lanczos_agirliklari` too, so a wrong weight would not show
 * up in the comparison. Samples are interleaved 8-bit channels, row by row without padding.
 */
#include "tov/olcekle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The plain computation the fast one must match bit for bit: every source row filtered
// across for every output row that uses it, in float, taps in order.
std::vector<uint8_t> duz_olcekle(const std::vector<uint8_t>& kaynak, int32_t w, int32_t h,
                                 int32_t k, int32_t w2, int32_t h2) {
    const auto yatay = tov::lanczos_agirliklari(w, w2);
    const auto dikey = tov::lanczos_agirliklari(h, h2);
    // The cast comes first so that the whole product is computed in `size_t` rather than in 32
    // bits.
    std::vector<uint8_t> cikti(static_cast<size_t>(w2) * h2 * k);
    std::vector<float> satir(static_cast<size_t>(w2) * k);
    for (int32_t i = 0; i < h2; ++i) {
        std::vector<float> toplam(satir.size(), 0.0f);
        for (size_t q = 0; q < dikey[i].agirliklar.size(); ++q) {
            const size_t j = static_cast<size_t>(dikey[i].ilk) + q;
            for (int32_t u = 0; u < w2; ++u)
                for (int32_t ch = 0; ch < k; ++ch) {
                    float t = 0.0f;
                    for (size_t p = 0; p < yatay[u].agirliklar.size(); ++p) {
                        const size_t x = static_cast<size_t>(yatay[u].ilk) + p;
                        // Float addition is not associative, so the taps must be added in
                        // ascending order to give the same bits as the fast version.
                        t += static_cast<float>(kaynak[(j * w + x) * k + ch]) *
                             yatay[u].agirliklar[p];
                    }
                    satir[static_cast<size_t>(u) * k + ch] = t;
                }
            for (size_t m = 0; m < satir.size(); ++m)
                toplam[m] = satir[m] * dikey[i].agirliklar[q] + toplam[m];
        }
        // Lanczos has negative lobes, so a sum can fall below 0 or pass 255 next to an edge; it is
        // clamped before the cast, which would be undefined for such values.
        for (size_t m = 0; m < satir.size(); ++m)
            cikti[static_cast<size_t>(i) * satir.size() + m] =
                static_cast<uint8_t>(std::clamp(std::round(toplam[m]), 0.0f, 255.0f));
    }
    return cikti;
}

TEST(Lanczos, KucultmedeOnUcKomsuVeKenar) {
    const auto listeler = tov::lanczos_agirliklari(1000, 500);
    ASSERT_EQ(listeler.size(), 500u);
    EXPECT_EQ(listeler[0].ilk, 0);
    EXPECT_EQ(listeler[0].agirliklar.size(), 8u);
    // Halving doubles the filter radius from 3 to 6. Output 100 is centred at (100 + 0.5) * 2 =
    // 201, so its taps run from 195 to 207. The last sample's centre, 207.5, lies 3.25 filter
    // units away, outside the radius, hence the zero weight. Output 0 is centred at 1 and loses
    // the taps left of the image, which leaves 0 to 7.
    const auto& orta = listeler[100];  // c = 201
    EXPECT_EQ(orta.ilk, 195);
    ASSERT_EQ(orta.agirliklar.size(), 13u);
    EXPECT_EQ(orta.agirliklar.back(), 0.0f);
    for (const auto& liste : listeler) {
        double toplam = 0;
        for (float a : liste.agirliklar) toplam += a;
        EXPECT_NEAR(toplam, 1.0, 1e-6);
    }
    EXPECT_TRUE(tov::lanczos_agirliklari(10, 0).empty());
}

TEST(Olcekle, IkiOrnekDordeBuyur) {
    // The first output is centred at 0.25, so its weights are about 1.175 and -0.175: 255 * -0.175
    // is negative and clamps to 0. The second has about 0.233 on the bright sample, giving 59.
    EXPECT_EQ(tov::olcekle({0, 255}, 2, 1, 1, 4, 1), (std::vector<uint8_t>{0, 59, 196, 255}));
    const auto listeler = tov::lanczos_agirliklari(2, 4);
    EXPECT_NEAR(listeler[0].agirliklar[0], 1.175, 0.001);
    EXPECT_NEAR(listeler[0].agirliklar[1], -0.175, 0.001);
}

TEST(Olcekle, DuzRenkDuzKalir) {
    for (const uint8_t deger : {0, 200, 255}) {
        const std::vector<uint8_t> kaynak(1000 * 800, deger);
        const auto cikti = tov::olcekle(kaynak, 1000, 800, 1, 500, 400);
        ASSERT_EQ(cikti.size(), 500u * 400u);
        EXPECT_TRUE(std::all_of(cikti.begin(), cikti.end(), [&](uint8_t b) { return b == deger; }));
    }
}

TEST(Olcekle, AyniBoyutGirdiyiVerir) {
    std::mt19937 uretec(5);
    std::vector<uint8_t> kaynak(37 * 23 * 3);
    for (auto& b : kaynak) b = static_cast<uint8_t>(uretec());
    // At equal size the other taps fall on whole distances, where Lanczos is zero, so the input
    // must come back exactly.
    EXPECT_EQ(tov::olcekle(kaynak, 37, 23, 3, 37, 23), kaynak);
}

TEST(Olcekle, HizliHesapDuzHesaplaAyni) {
    struct Durum {
        int32_t w, h, k, w2, h2;
    };
    // The sizes mix enlarging, shrinking, both at once (123x45 to 60x90), single pixels and one to
    // four channels.
    const Durum durumlar[] = {
        {1, 1, 1, 1, 1},       {1, 1, 3, 7, 5},      {5, 3, 1, 1, 1},     {2, 1, 1, 4, 1},
        {97, 61, 3, 31, 20},   {64, 48, 3, 200, 150}, {300, 200, 1, 77, 51}, {123, 45, 4, 60, 90},
        {50, 70, 2, 51, 69},   {400, 300, 3, 124, 93}, {13, 400, 3, 7, 11},  {640, 9, 1, 33, 30},
    };
    std::mt19937 uretec(11);
    for (const Durum& d : durumlar) {
        std::vector<uint8_t> kaynak(static_cast<size_t>(d.w) * d.h * d.k);
        for (auto& b : kaynak) b = static_cast<uint8_t>(uretec());
        EXPECT_EQ(tov::olcekle(kaynak, d.w, d.h, d.k, d.w2, d.h2),
                  duz_olcekle(kaynak, d.w, d.h, d.k, d.w2, d.h2))
            << d.w << "x" << d.h << "x" << d.k << " -> " << d.w2 << "x" << d.h2;
    }
}

}  // namespace
