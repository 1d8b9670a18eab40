// Natural order: digits as numbers and letter case ignored under every locale, "C"
// included, and a strict weak order in which only identical names tie.
#include "platform/sistem/dogal_sira.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::dogal_once_mi;

struct YerelAyar {
    explicit YerelAyar(const QLocale& yerel) { QLocale::setDefault(yerel); }
    ~YerelAyar() { QLocale::setDefault(QLocale::system()); }
};

std::vector<std::u16string> sirala_ve_tekle(std::vector<std::u16string> adlar) {
    std::sort(adlar.begin(), adlar.end(),
              [](const std::u16string& a, const std::u16string& b) { return dogal_once_mi(a, b); });
    adlar.erase(std::unique(adlar.begin(), adlar.end()), adlar.end());
    return adlar;
}

void sayilar_ve_harf_buyuklugu() {
    EXPECT_TRUE(dogal_once_mi(u"belge2.pdf", u"Belge3.pdf"));
    EXPECT_TRUE(dogal_once_mi(u"Belge3.pdf", u"belge10.pdf"));
    EXPECT_TRUE(dogal_once_mi(u"belge2.pdf", u"belge10.pdf"));
    EXPECT_FALSE(dogal_once_mi(u"belge10.pdf", u"belge2.pdf"));
    EXPECT_TRUE(dogal_once_mi(u"/tmp/b/sayfa9.jpg", u"/tmp/b/sayfa11.jpg"));
    EXPECT_FALSE(dogal_once_mi(u"a.pdf", u"a.pdf"));

    // Names equal but for case tie in the locale and are ordered by code units.
    EXPECT_NE(dogal_once_mi(u"A.pdf", u"a.pdf"), dogal_once_mi(u"a.pdf", u"A.pdf"));
    EXPECT_EQ(sirala_ve_tekle({u"A.pdf", u"a.pdf", u"A.pdf"}),
              (std::vector<std::u16string>{u"A.pdf", u"a.pdf"}));
    EXPECT_EQ(sirala_ve_tekle({u"belge10", u"Belge3", u"belge2", u"belge10", u"Belge3"}),
              (std::vector<std::u16string>{u"belge2", u"Belge3", u"belge10"}));
}

class DogalSira : public ::testing::TestWithParam<QLocale::Language> {};

TEST_P(DogalSira, SayilarVeHarfBuyuklugu) {
    const YerelAyar ayar{QLocale(GetParam())};
    sayilar_ve_harf_buyuklugu();
}

INSTANTIATE_TEST_SUITE_P(Yereller, DogalSira,
                         ::testing::Values(QLocale::C, QLocale::Turkish, QLocale::English));

// The locale the process was started with; the build runs this also under LANG=C and
// under tr_TR.UTF-8.
TEST(DogalSiraOrtam, SayilarVeHarfBuyuklugu) { sayilar_ve_harf_buyuklugu(); }

}  // namespace
