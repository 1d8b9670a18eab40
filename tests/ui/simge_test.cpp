// Icons: the cache key and cache, the SVG text made for a colour and stroke, and drawing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

#include "platform/pencere/svg.h"
#include "ortak_ui/resim_duzenegi.h"
#include "ortak_ui/sahte_cizim.h"
#include "ui/simge.h"
#include "ui/simge_tablosu.h"

namespace {

const ui::Renk BEYAZ{1, 1, 1, 1};

bool icerir(const std::string& metin, const std::string& parca) {
    return metin.find(parca) != std::string::npos;
}

TEST(Simge, AnahtarMetniVeRenkNumarasi) {
    EXPECT_EQ(ui::simge_anahtari("check", BEYAZ, 2), (std::pair<std::string, std::uint32_t>{
                                                          "check/20", 0xffffff}));
    EXPECT_EQ(ui::simge_anahtari("x", {37 / 255.0f, 99 / 255.0f, 235 / 255.0f, 0.3f}, 1.8f),
              (std::pair<std::string, std::uint32_t>{"x/18", 0x2563eb}));
    // 1.99 and 1.95 share the stroke part of the key although their texts differ.
    EXPECT_EQ(ui::simge_anahtari("x", BEYAZ, 1.99f), ui::simge_anahtari("x", BEYAZ, 1.95f));
}

TEST(Simge, RenkVeKalinlikMetneKonur) {
    const auto kalin = ui::simge_metni("check", 0xffffff, 3);
    ASSERT_TRUE(kalin);
    EXPECT_TRUE(icerir(*kalin, "stroke=\"#ffffff\""));
    EXPECT_TRUE(icerir(*kalin, "stroke-width=\"3.000000\""));
    EXPECT_FALSE(icerir(*kalin, "currentColor"));
    EXPECT_FALSE(icerir(*kalin, "stroke-width=\"2\""));

    const auto olagan = ui::simge_metni("check", 0x0a0b0c, 2);
    ASSERT_TRUE(olagan);
    EXPECT_TRUE(icerir(*olagan, "stroke=\"#0a0b0c\""));
    EXPECT_TRUE(icerir(*olagan, "stroke-width=\"2\""));

    EXPECT_FALSE(ui::simge_metni("yok-boyle", 0, 2));
}

// Puts LC_NUMERIC on a locale with a decimal comma: one the system has, else a minimal one
// compiled into klasor (localedef needs no root). false when neither can be had.
bool virgullu_yerel_ayar(const std::filesystem::path& klasor) {
    auto virgul_mu = [] { return std::string(std::localeconv()->decimal_point) == ","; };
    for (const char* ad : {"tr_TR.UTF-8", "tr_TR.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"})
        if (std::setlocale(LC_NUMERIC, ad) && virgul_mu()) return true;
    std::filesystem::create_directories(klasor);
    std::ofstream(klasor / "tanim") << "LC_NUMERIC\ndecimal_point \"<U002C>\"\n"
                                       "thousands_sep \"<U002E>\"\ngrouping 3;3\n"
                                       "END LC_NUMERIC\n";
    const std::string komut = "localedef -c -i '" + (klasor / "tanim").string() +
                              "' -f ANSI_X3.4-1968 '" + (klasor / "virgul").string() +
                              "' >/dev/null 2>&1";
    (void)std::system(komut.c_str());  // warns about the categories it does not define
    setenv("LOCPATH", klasor.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "virgul") && virgul_mu();
}

TEST(Simge, VirgulluYerelAyardaDaNoktaYazilir) {
    const auto klasor = std::filesystem::temp_directory_path() /
                        ("simge_yerel_" + std::to_string(getpid()));
    const bool var = virgullu_yerel_ayar(klasor);
    std::optional<std::string> metin;
    char denetim[32] = "";
    if (var) {
        std::snprintf(denetim, sizeof denetim, "%f", 3.0);
        metin = ui::simge_metni("check", 0xffffff, 3);
    }
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    std::filesystem::remove_all(klasor);
    if (!var) GTEST_SKIP() << "no locale with a decimal comma";

    EXPECT_STREQ(denetim, "3,000000");  // the locale really was in force
    ASSERT_TRUE(metin);
    EXPECT_TRUE(icerir(*metin, "stroke-width=\"3.000000\""));
}

TEST(Simge, TablonunHerSimgesiAyristirilir) {
    for (const ui::Simge& s : ui::simgeler)
        for (float kalinlik : {2.0f, 3.0f, 1.8f})
            EXPECT_TRUE(platform::SvgBelgesi::olustur(*ui::simge_metni(s.ad, 0x123456, kalinlik)))
                << s.ad << " " << kalinlik;
}

TEST(Simge, OnbellekAnahtarBasinaBirBelgeTutar) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    const ui::Dikd r{10, 10, 16, 16};
    d.kare(0.016f, [&] { b.simge_ciz("check", r, BEYAZ, 3); });
    ASSERT_EQ(b.simge_belgeleri.size(), 1u);
    const auto ilk = b.simge_belgeleri.at({"check/30", 0xffffff});
    ASSERT_TRUE(ilk);

    d.kare(0.016f, [&] {
        b.simge_ciz("check", r, BEYAZ, 3);                    // a hit
        b.simge_ciz("check", r, {1, 1, 1, 0.4f}, 3);          // only alpha differs: a hit
        b.simge_ciz("yok-boyle", r, BEYAZ, 3);                // unknown: nothing cached
    });
    ASSERT_EQ(b.simge_belgeleri.size(), 1u);
    EXPECT_EQ(b.simge_belgeleri.at({"check/30", 0xffffff}), ilk);

    d.kare(0.016f, [&] { b.simge_ciz("check", r, {1, 0, 0, 1}, 3); });
    EXPECT_EQ(b.simge_belgeleri.size(), 2u);

    // A lost device empties the cache; the next draw parses again.
    d.durum->kayip_benzet = true;
    d.kare(0.016f, [&] { b.simge_ciz("check", r, BEYAZ, 3); });
    EXPECT_TRUE(b.simge_belgeleri.empty());
    d.kare(0.016f, [&] { b.simge_ciz("check", r, BEYAZ, 3); });
    ASSERT_EQ(b.simge_belgeleri.size(), 1u);
    EXPECT_NE(b.simge_belgeleri.at({"check/30", 0xffffff}), ilk);
}

// The icon is drawn in its colour, scaled to its rectangle, and nowhere else.
TEST(Simge, PikselYalnizcaDikdortgeninIcinde) {
    for (float olcek : {1.0f, 1.5f}) {
        ResimDuzenegi d(64, 64, olcek);
        const ui::Dikd r{20, 16, 24, 24};
        d.kare(0.016f, [&] { d.baglam.simge_ciz("x", r, {1, 0, 0, 1}, 2); });
        const platform::Goruntu g = d.goruntu();
        ASSERT_EQ(g.genislik, static_cast<int>(64 * olcek));
        const std::uint32_t zemin = 0xf4f5f8;  // palette 0 of the light palette
        int kirmizi = 0;
        for (int y = 0; y < g.yukseklik; ++y)
            for (int x = 0; x < g.genislik; ++x) {
                const bool icinde = x >= r.x * olcek && x < (r.x + r.w) * olcek &&
                                    y >= r.y * olcek && y < (r.y + r.h) * olcek;
                const std::uint32_t p = piksel(g, x, y);
                if (!icinde) {
                    ASSERT_EQ(p, zemin) << x << "," << y << " at " << olcek;
                } else if (((p >> 16) & 0xff) > ((p >> 8) & 0xff) + 60) {
                    ++kirmizi;
                }
            }
        // Two strokes 2 units wide along the diagonals of a 12-unit square of the view box.
        EXPECT_GT(kirmizi, static_cast<int>(2 * 12 * 2 * olcek * olcek)) << olcek;
        // The centre of the cross is on both strokes.
        EXPECT_EQ(piksel(g, static_cast<int>(32 * olcek), static_cast<int>(28 * olcek)),
                  0xff0000u);
    }
}

}  // namespace
