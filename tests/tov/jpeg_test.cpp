#include "tov/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

std::vector<uint8_t> yumusak_desen(int32_t w, int32_t h, int32_t k) {
    std::vector<uint8_t> v(static_cast<size_t>(w) * h * k);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < k; ++c)
                v[(static_cast<size_t>(y) * w + x) * k + c] =
                    static_cast<uint8_t>((x * 255 / w + y * 255 / h + c * 40) / 3);
    return v;
}

TEST(Jpeg, GidipDonusSinirIcinde) {
    for (int32_t k : {1, 3}) {
        const auto desen = yumusak_desen(97, 61, k);
        const std::string veri = tov::jpeg_kodla(desen, 97, 61, k, 95);
        ASSERT_FALSE(veri.empty());
        std::vector<uint8_t> cozulen;
        int32_t w = 0, h = 0, c = 0;
        ASSERT_TRUE(tov::jpeg_coz(reinterpret_cast<const uint8_t*>(veri.data()), veri.size(), 0,
                                  0, cozulen, w, h, c));
        EXPECT_EQ(w, 97);
        EXPECT_EQ(h, 61);
        EXPECT_EQ(c, k);
        ASSERT_EQ(cozulen.size(), desen.size());
        int en_buyuk = 0;
        for (size_t i = 0; i < desen.size(); ++i)
            en_buyuk = std::max(en_buyuk, std::abs(cozulen[i] - desen[i]));
        EXPECT_LE(en_buyuk, 12) << k;
    }
}

}  // namespace
