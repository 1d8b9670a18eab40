// The temporary file of images to PDF: written and read back while it is open, owner
// only, and no name for it in the temporary folder at any moment a test can see,
// whether the file system makes unnamed files or not.
#include "platform/dosyalar/gecici_dosya.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ortak/dosya_sistemi_kancasi.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"

namespace {

TEST(GeciciDosya, AdsizVeYalnizSahibine) {
    for (const bool adsiz_olur : {true, false}) {
        SCOPED_TRACE(adsiz_olur ? "O_TMPFILE" : "mkstemp + unlink");
        ortak::GeciciKlasor k;
        const char* eski = std::getenv("TMPDIR");
        const std::string eski_deger = eski ? eski : "";
        setenv("TMPDIR", k.yol().c_str(), 1);
        std::optional<ortak::AdsizDosyaYok> adsiz_yok;
        if (!adsiz_olur) adsiz_yok.emplace();
        std::string yol;
        std::FILE* f = platform::adsiz_gecici_dosya_ac(yol);
        adsiz_yok.reset();
        if (eski) setenv("TMPDIR", eski_deger.c_str(), 1);
        else unsetenv("TMPDIR");
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(std::filesystem::is_empty(k.yol()));
        ASSERT_EQ(std::fwrite("abc", 1, 3, f), 3u);
        ASSERT_EQ(std::fflush(f), 0);
        EXPECT_EQ(ortak::dosya_oku(yol), "abc");
        struct stat bilgi {};
        struct stat klasor {};
        ASSERT_EQ(::stat(yol.c_str(), &bilgi), 0);
        ASSERT_EQ(::stat(k.yol().c_str(), &klasor), 0);
        EXPECT_EQ(bilgi.st_mode & 0777, 0600u);
        EXPECT_EQ(bilgi.st_dev, klasor.st_dev);  // made in the temporary folder
        std::fclose(f);
        EXPECT_TRUE(std::filesystem::is_empty(k.yol()));
    }
}

}  // namespace
