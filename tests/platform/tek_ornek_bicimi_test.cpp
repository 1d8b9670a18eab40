// The hand-over's wire format: every list survives the trip, and what is not a whole
// list is told apart from what is not yet one.
#include <gtest/gtest.h>

#include "platform/masaustu/tek_ornek.h"

namespace {

using platform::CozumDurumu;

TEST(TekOrnekBicimi, ListelerAynenGeriGelir) {
    const std::vector<std::vector<std::u16string>> listeler = {
        {},
        {u""},
        {u"/a/b.pdf", u"/tmp/sat\u0131r\nba\u015f\u0131.pdf", u"", u"/x/\U0001F600.png"},
    };
    for (const auto& liste : listeler) {
        std::vector<std::u16string> gelen{u"eski"};
        EXPECT_EQ(platform::yol_listesi_coz(platform::yol_listesi_kodla(liste), gelen), CozumDurumu::tamam);
        EXPECT_EQ(gelen, liste);
    }
}

TEST(TekOrnekBicimi, EksikBozukTanimlanir) {
    const std::string tam = platform::yol_listesi_kodla({u"/a.pdf", u"/b.pdf"});
    std::vector<std::u16string> gelen;
    for (std::size_t n = 0; n < tam.size(); ++n)
        EXPECT_EQ(platform::yol_listesi_coz(tam.substr(0, n), gelen), CozumDurumu::eksik) << n;
    EXPECT_EQ(platform::yol_listesi_coz(tam + "x", gelen), CozumDurumu::bozuk);
    EXPECT_EQ(platform::yol_listesi_coz("GET / HTTP/1.1\r\n", gelen), CozumDurumu::bozuk);
    EXPECT_EQ(platform::yol_listesi_coz("PD", gelen), CozumDurumu::eksik);
    EXPECT_EQ(platform::yol_listesi_coz("PX", gelen), CozumDurumu::bozuk);
    // A count or a length no sender could fill within the limit is refused at once.
    EXPECT_EQ(platform::yol_listesi_coz(std::string("PDFT\xff\xff\xff\xff", 8), gelen), CozumDurumu::bozuk);
    EXPECT_EQ(platform::yol_listesi_coz(std::string("PDFT\x01\0\0\0\xff\xff\xff\x7f", 12), gelen),
              CozumDurumu::bozuk);
    EXPECT_TRUE(gelen.empty());
}

}  // namespace
