// The library's view of an input: reads and seeks across block boundaries, line ends
// split by a block edge, the end of the file, and what is refused.
#include "tov/okuma_kaynagi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "tov/hata.h"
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

// A file cut after the source opened it: every read that would have to wait for bytes
// that are gone throws the change sentence instead of ending early, so no loop of the
// library (the repair of the cross-reference data calls findAndSkipNextEOL while
// tell() is below the size) stays where it is. Reads that the cut spared still work.
TEST(OkumaKaynagi, KisalanDosyadaDegistiDer) {
    struct Okuma {
        const char* ad;
        std::function<void(InputSource&)> yap;
    };
    const std::vector<Okuma> okumalar{
        {"kisa okuma", [](InputSource& s) { char t[10]; s.read(t, sizeof t); }},
        {"akis verisi", [](InputSource& s) { std::string t(2 * kBlok, '\0'); s.read(t.data(), t.size()); }},
        {"satir sonu", [](InputSource& s) { s.findAndSkipNextEOL(); }},
    };
    for (const size_t kalan : {size_t{0}, 2 * kBlok + 7}) {
        for (const Okuma& o : okumalar) {
            ortak::GeciciKlasor k;
            ortak::dosya_yaz(k / "a.pdf", std::string(4 * kBlok, 'x'));
            auto kaynak = tov::okuma_kaynagi(tov::genislet(k / "a.pdf"));
            ASSERT_NE(kaynak, nullptr);
            char bas[4];
            ASSERT_EQ(kaynak->read(bas, sizeof bas), sizeof bas);
            std::filesystem::resize_file(k / "a.pdf", kalan);
            EXPECT_TRUE(kaynak->degisti()) << o.ad;
            kaynak->seek(static_cast<qpdf_offset_t>(3 * kBlok), SEEK_SET);
            try {
                o.yap(*kaynak);
                ADD_FAILURE() << o.ad << " " << kalan << ": ended at " << kaynak->tell();
            } catch (const tov::Hata& h) {
                EXPECT_STREQ(h.what(), "“a.pdf” işlem sırasında değişti. Dosyayı kaydeden program kapandıktan "
                                       "sonra yeniden deneyin.");
            }
        }
    }
}

// What tells a change: the size or modification time of the open file, not its path.
// A file renamed over the path leaves the open one as it was.
TEST(OkumaKaynagi, DegisimiAcikDosyadanAnlar) {
    ortak::GeciciKlasor k;
    ortak::dosya_yaz(k / "a.pdf", std::string(100, 'x'));
    auto kaynak = tov::okuma_kaynagi(tov::genislet(k / "a.pdf"));
    ASSERT_NE(kaynak, nullptr);
    ortak::dosya_yaz(k / "yeni", "baska");
    std::filesystem::rename(k / "yeni", k / "a.pdf");
    EXPECT_FALSE(kaynak->degisti());
    char t[100];
    EXPECT_EQ(kaynak->read(t, sizeof t), sizeof t);
    EXPECT_FALSE(kaynak->degisti());

    ortak::dosya_yaz(k / "b.pdf", std::string(100, 'x'));
    auto b = tov::okuma_kaynagi(tov::genislet(k / "b.pdf"));
    ASSERT_NE(b, nullptr);
    std::filesystem::last_write_time(k / "b.pdf", std::filesystem::last_write_time(k / "b.pdf") - std::chrono::hours(1));
    EXPECT_TRUE(b->degisti());
}

}  // namespace
