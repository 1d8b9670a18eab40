// The library's view of an input: reads and seeks across block boundaries, line ends
// split by a block edge, the end of the file, and what is refused.
#include "tov/okuma_kaynagi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "tov/metin.h"

namespace {

constexpr size_t kBlok = 16384;

TEST(OkumaKaynagi, BloklarArasindaOkurVeArar) {
    ortak::GeciciKlasor k;
    std::string veri(3 * kBlok + 100, 'x');
    for (size_t i = 0; i < veri.size(); ++i) veri[i] = static_cast<char>('a' + i % 23);
    veri.replace(kBlok - 1, 2, "\r\n");  // a line end split by the first block's edge
    veri[2 * kBlok + 5] = '\n';
    ortak::dosya_yaz(k / "a", veri);
    auto kaynak = tov::okuma_kaynagi(tov::genislet(k / "a"));
    ASSERT_NE(kaynak, nullptr);

    struct Okuma {
        qpdf_offset_t konum;
        size_t uzunluk;
    };
    for (const Okuma o : {Okuma{0, 10}, Okuma{kBlok - 3, 7}, Okuma{10, 2 * kBlok + 7}, Okuma{3 * kBlok + 90, 50},
                          Okuma{static_cast<qpdf_offset_t>(veri.size()), 5}}) {
        std::string okunan(o.uzunluk, '\0');
        kaynak->seek(o.konum, SEEK_SET);
        const size_t n = kaynak->read(okunan.data(), o.uzunluk);
        const std::string beklenen = veri.substr(static_cast<size_t>(o.konum), o.uzunluk);
        EXPECT_EQ(okunan.substr(0, n), beklenen) << o.konum;
        EXPECT_EQ(kaynak->getLastOffset(), o.konum);
        EXPECT_EQ(kaynak->tell(), o.konum + static_cast<qpdf_offset_t>(n));
    }

    kaynak->seek(kBlok - 20, SEEK_SET);
    EXPECT_EQ(kaynak->findAndSkipNextEOL(), static_cast<qpdf_offset_t>(kBlok - 1));
    EXPECT_EQ(kaynak->tell(), static_cast<qpdf_offset_t>(kBlok + 1));
    EXPECT_EQ(kaynak->findAndSkipNextEOL(), static_cast<qpdf_offset_t>(2 * kBlok + 5));
    EXPECT_EQ(kaynak->findAndSkipNextEOL(), static_cast<qpdf_offset_t>(veri.size()));  // none left
    kaynak->seek(-4, SEEK_END);
    char son[8];
    EXPECT_EQ(kaynak->read(son, 8), 4u);
    kaynak->unreadCh('x');
    EXPECT_EQ(kaynak->tell(), static_cast<qpdf_offset_t>(veri.size() - 1));
    EXPECT_THROW(kaynak->seek(-1, SEEK_SET), std::runtime_error);
}

TEST(OkumaKaynagi, DuzenliDosyaOlmayaniReddeder) {
    ortak::GeciciKlasor k;
    ASSERT_EQ(::mkfifo((k / "boru").c_str(), 0600), 0);  // opened without waiting for a writer
    EXPECT_EQ(tov::okuma_kaynagi(tov::genislet(k / "boru")), nullptr);
    EXPECT_EQ(tov::okuma_kaynagi(tov::genislet(k.yol())), nullptr);
    EXPECT_EQ(tov::okuma_kaynagi(tov::genislet(k / "yok")), nullptr);
}

}  // namespace
