// Last-write times as file times, on real files.
#include "platform/dosyalar/dosya_bilgisi.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "ortak/ornek_pdf.h"

namespace {

TEST(DosyaBilgisi, DegismeZamani) {
    const ortak::GeciciKlasor klasor;
    const std::string yol = klasor / "a.pdf";
    // The temporary stream closes at the end of this statement, so no later write can disturb the
    // time set below.
    std::ofstream(yol) << "a";
    // 1970-01-01 00:00:01.5 UTC is 11644473601.5 seconds after 1601.
    const timespec zamanlar[2] = {{1, 500'000'000}, {1, 500'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, yol.c_str(), zamanlar, 0), 0);
    // File times count 100 ns steps: 11644473601.5 s × 10,000,000 = 116444736015000000, so the
    // half second must survive.
    EXPECT_EQ(platform::degisme_zamani(yol), 116444736015000000u);
    EXPECT_EQ(platform::degisme_zamani(klasor / "yok.pdf"), std::nullopt);
}

}  // namespace
