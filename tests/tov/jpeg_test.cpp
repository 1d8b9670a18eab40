/*
 * Runs the JPEG encoder and decoder against each other on generated samples, since lossy output
 * can't be compared with fixed pixels. Smooth patterns bound the coding error, noise forces large
 * output, and a flat image shows which reduced size the decoder picks. The failure tests expect an
 * empty string from the encoder and false from the decoder, with nothing printed to stderr.
 */
#include "tov/jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "ortak/ornek_resim.h"

namespace {

// Interleaved rows of a gradient that JPEG codes with little loss. The sum stays below 255 + 255 +
// 80 for up to three channels, so a third of it fits a byte: the last sample of 97x61x3 is (252 +
// 250 + 80) / 3 = 194.
std::vector<uint8_t> yumusak_desen(int32_t w, int32_t h, int32_t k) {
    std::vector<uint8_t> v(static_cast<size_t>(w) * h * k);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int32_t c = 0; c < k; ++c)
                v[(static_cast<size_t>(y) * w + x) * k + c] =
                    static_cast<uint8_t>((x * 255 / w + y * 255 / h + c * 40) / 3);
    return v;
}

struct Cozulen {
    bool tamam = false;
    std::vector<uint8_t> ornekler;
    int32_t w = 0, h = 0, k = 0;
};

// The zero defaults ask for no reduction, so the image comes back at full size.
Cozulen coz(const std::string& veri, int32_t istenen_w = 0, int32_t istenen_h = 0) {
    Cozulen c;
    c.tamam = tov::jpeg_coz(reinterpret_cast<const uint8_t*>(veri.data()), veri.size(),
                            istenen_w, istenen_h, c.ornekler, c.w, c.h, c.k);
    return c;
}

// Neither 97 nor 61 is a multiple of 8, so blocks cut by the right and bottom edges are covered
// too.
TEST(Jpeg, GidipDonusSinirIcinde) {
    for (int32_t k : {1, 3}) {
        const auto desen = yumusak_desen(97, 61, k);
        const Cozulen c = coz(tov::jpeg_kodla(desen, 97, 61, k, 95));
        ASSERT_TRUE(c.tamam);
        EXPECT_EQ(c.w, 97);
        EXPECT_EQ(c.h, 61);
        EXPECT_EQ(c.k, k);
        ASSERT_EQ(c.ornekler.size(), desen.size());
        int en_buyuk = 0;
        for (size_t i = 0; i < desen.size(); ++i)
            en_buyuk = std::max(en_buyuk, std::abs(c.ornekler[i] - desen[i]));
        EXPECT_LE(en_buyuk, 12) << k;
    }
}

// Noise compresses badly, so the output outgrows the first buffer several times.
TEST(Jpeg, BuyuyenCiktiTamKalir) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 uretec(3);
    std::vector<uint8_t> gurultu(600 * 400 * 3);
    for (auto& b : gurultu) b = static_cast<uint8_t>(uretec());
    const std::string veri = tov::jpeg_kodla(gurultu, 600, 400, 3, 100);
    EXPECT_GT(veri.size(), 4u * 64 * 1024);
    // FF D9 is the end of image marker; finding it last shows that the tail survived the buffer's
    // growth.
    ASSERT_EQ(veri.substr(veri.size() - 2), "\xFF\xD9");
    const Cozulen c = coz(veri);
    ASSERT_TRUE(c.tamam);
    EXPECT_EQ(c.w, 600);
}

TEST(Jpeg, KaliteSinirlariKutuphanedeKirpilir) {
    const auto desen = yumusak_desen(32, 32, 3);
    const std::string q1 = tov::jpeg_kodla(desen, 32, 32, 3, 1);
    EXPECT_EQ(tov::jpeg_kodla(desen, 32, 32, 3, 0), q1);
    EXPECT_EQ(tov::jpeg_kodla(desen, 32, 32, 3, 250), tov::jpeg_kodla(desen, 32, 32, 3, 100));
    EXPECT_TRUE(coz(q1).tamam);
}

TEST(Jpeg, IstenenBoyutaGoreKucultme) {
    const std::string veri =
        tov::jpeg_kodla(std::vector<uint8_t>(4000 * 3000, 128), 4000, 3000, 1, 50);
    struct Durum {
        int32_t istenen_w, istenen_h, w, h;
    };
    // The result is the smallest of full, 1/2, 1/4 and 1/8 size that still covers both requested
    // sides. For 600x450, 1/8 gives 500x375, too small, so 1/4 gives 1000x750; 100x2000 stays full
    // because half the height is 1500. A side of zero or less turns reduction off.
    const Durum durumlar[] = {
        {400, 300, 500, 375},   {600, 450, 1000, 750},  {2100, 1600, 4000, 3000},
        {2000, 1500, 2000, 1500}, {0, 300, 4000, 3000}, {-1, 10, 4000, 3000},
        {100, 2000, 4000, 3000},
    };
    for (const Durum& d : durumlar) {
        const Cozulen c = coz(veri, d.istenen_w, d.istenen_h);
        ASSERT_TRUE(c.tamam);
        EXPECT_EQ(c.w, d.w) << d.istenen_w << "x" << d.istenen_h;
        EXPECT_EQ(c.h, d.h) << d.istenen_w << "x" << d.istenen_h;
        EXPECT_EQ(c.k, 1);
        EXPECT_EQ(c.ornekler.size(), static_cast<size_t>(d.w) * d.h);
    }
}

TEST(Jpeg, KodlanamayanlarBosVerir) {
    const auto desen = yumusak_desen(8, 8, 3);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(tov::jpeg_kodla(desen, 0, 8, 3, 80).empty());
    EXPECT_TRUE(tov::jpeg_kodla(desen, 8, 8, 0, 80).empty());
    EXPECT_TRUE(tov::jpeg_kodla(desen, 8, 9, 3, 80).empty());  // too few samples
    // 4 * 8 * 6 is 192, exactly the samples given, so the count of samples can't be the reason for
    // refusal.
    EXPECT_TRUE(tov::jpeg_kodla(desen, 4, 8, 6, 80).empty());  // RGB does not take 6
    // 70000 is wider than the library's limit of 65500 pixels.
    EXPECT_TRUE(tov::jpeg_kodla(std::vector<uint8_t>(70000), 70000, 1, 1, 80).empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Jpeg, CozulemeyenlerYanlisVerir) {
    std::mt19937 uretec(4);
    // Noise keeps the coded data long, so the cut at half the file falls in the image data, behind
    // the header.
    std::vector<uint8_t> gurultu(64 * 64 * 3);
    for (auto& b : gurultu) b = static_cast<uint8_t>(uretec());
    const std::string iyi = tov::jpeg_kodla(gurultu, 64, 64, 3, 80);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(coz(ortak::jpeg(16, 16, 4)).tamam);  // CMYK
    EXPECT_FALSE(coz("").tamam);
    EXPECT_FALSE(coz("bu bir JPEG degil").tamam);
    EXPECT_FALSE(coz(iyi.substr(0, 100)).tamam);  // ends inside the header
    // Data cut short only warns: the library fills the rest and goes on.
    const Cozulen kesik = coz(iyi.substr(0, iyi.size() / 2));
    EXPECT_TRUE(kesik.tamam);
    EXPECT_EQ(kesik.w, 64);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
