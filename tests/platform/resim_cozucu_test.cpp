// The image decoder: content over name, the two pixel orders, scaled decoding, the
// header read before any pixels; and the temporary file's name and access.
#include "platform/resim_cozucu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "platform/gecici_dosya.h"

namespace {

using ortak::GeciciKlasor;

std::string rgba_png(uint32_t w, uint32_t h, const std::string& ornekler) {
    ortak::PngAyari a;
    a.genislik = w;
    a.yukseklik = h;
    a.renk_turu = 6;
    return ortak::png(a, ornekler);
}

std::vector<std::string> satirlar(platform::ResimCozucu& c, platform::PikselBicimi bicim, int32_t w = 0, int32_t h = 0) {
    std::vector<std::string> s;
    const int32_t genislik = w > 0 ? w : c.genislik();
    EXPECT_EQ(c.coz(bicim, [&](int32_t y, const uint8_t* b) {
        EXPECT_EQ(y, static_cast<int32_t>(s.size()));
        s.emplace_back(reinterpret_cast<const char*>(b), static_cast<size_t>(genislik) * 4);
    }, w, h), platform::CozumSonucu::tamam);
    return s;
}

TEST(ResimCozucu, IcerigeGoreVeIkiSirada) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "resim.jpg", rgba_png(2, 1, std::string("\x0A\x14\x1E\x28\x32\x3C\x46\xFF", 8)));
    platform::ResimCozucu rgba(k / "resim.jpg");
    ASSERT_TRUE(rgba.acik());
    EXPECT_EQ(rgba.genislik(), 2);
    EXPECT_EQ(rgba.yukseklik(), 1);
    EXPECT_EQ(satirlar(rgba, platform::PikselBicimi::rgba),
              std::vector<std::string>{std::string("\x0A\x14\x1E\x28\x32\x3C\x46\xFF", 8)});
    platform::ResimCozucu bgra(k / "resim.jpg");
    EXPECT_EQ(satirlar(bgra, platform::PikselBicimi::bgra),
              std::vector<std::string>{std::string("\x1E\x14\x0A\x28\x46\x3C\x32\xFF", 8)});
}

TEST(ResimCozucu, OlcekliCozum) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "r.png", rgba_png(8, 4, std::string(8 * 4 * 4, '\x7F')));
    platform::ResimCozucu c(k / "r.png");
    EXPECT_EQ(satirlar(c, platform::PikselBicimi::bgra, 2, 1).size(), 1u);
}

TEST(ResimCozucu, ResimOlmayanAcilmaz) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "a.png", "resim degil");
    platform::ResimCozucu c(k / "a.png");
    EXPECT_FALSE(c.acik());
    EXPECT_EQ(c.genislik(), 0);
    EXPECT_EQ(c.coz(platform::PikselBicimi::rgba, [](int32_t, const uint8_t*) { ADD_FAILURE(); }),
              platform::CozumSonucu::cozulemedi);
    platform::ResimCozucu yok(k / "yok.png");
    EXPECT_FALSE(yok.acik());
}

TEST(GeciciDosya, OnekliYalnizSahibine) {
    GeciciKlasor k;
    const char* eski = std::getenv("TMPDIR");
    const std::string eski_deger = eski ? eski : "";
    setenv("TMPDIR", k.yol().c_str(), 1);
    std::string yol;
    std::FILE* f = platform::gecici_dosya_ac("tvk", yol);
    if (eski) setenv("TMPDIR", eski_deger.c_str(), 1);
    else unsetenv("TMPDIR");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    const std::filesystem::path p(yol);
    EXPECT_EQ(p.parent_path(), std::filesystem::path(k.yol()));
    EXPECT_EQ(p.filename().string().rfind("tvk", 0), 0u);
    struct stat bilgi {};
    ASSERT_EQ(::stat(yol.c_str(), &bilgi), 0);
    EXPECT_EQ(bilgi.st_mode & 0777, 0600u);
}

}  // namespace
