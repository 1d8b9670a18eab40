// The image decoder: content over name, the two pixel orders, scaled decoding, the
// header read before any pixels; and the temporary file's name and access.
#include "platform/resim/resim_cozucu.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>

#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"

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
    EXPECT_EQ(c.coz(bicim, w, h), platform::CozumSonucu::tamam);
    for (int32_t y = 0; y < c.cozum_yuksekligi(); ++y)
        s.emplace_back(reinterpret_cast<const char*>(c.satir(y)), static_cast<size_t>(c.cozum_genisligi()) * 4);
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

// A name from an old archive, not UTF-8, reaches the file system byte for byte.
TEST(ResimCozucu, UtfOlmayanAdliDosyaAcilir) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "resim\xFD.png", rgba_png(2, 1, std::string(8, '\x7F')));
    platform::ResimCozucu c(k / "resim\xFD.png");
    ASSERT_TRUE(c.acik());
    EXPECT_EQ(satirlar(c, platform::PikselBicimi::rgba).size(), 1u);
}

// A JPEG and a PNG of 2 bits a pixel or more are shrunk by their decoder; a 1-bit PNG
// and every other format come at their stored size for the caller's resampler.
TEST(ResimCozucu, OlcekliCozum) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "r.jpg", ortak::jpeg(16, 8, 3));
    platform::ResimCozucu jpeg(k / "r.jpg");
    EXPECT_EQ(satirlar(jpeg, platform::PikselBicimi::bgra, 2, 1).size(), 1u);
    EXPECT_EQ(jpeg.cozum_genisligi(), 2);
    ortak::dosya_yaz(k / "r.png", rgba_png(8, 4, std::string(8 * 4 * 4, '\x7F')));
    platform::ResimCozucu png(k / "r.png");
    EXPECT_EQ(satirlar(png, platform::PikselBicimi::bgra, 2, 1).size(), 1u);
    ortak::PngAyari bir_bit;
    bir_bit.genislik = 16;
    bir_bit.yukseklik = 4;
    bir_bit.bit_derinligi = 1;
    bir_bit.renk_turu = 0;
    ortak::dosya_yaz(k / "bir_bit.png", ortak::png(bir_bit, std::string(8, '\xF0')));
    platform::ResimCozucu mono(k / "bir_bit.png");
    EXPECT_EQ(satirlar(mono, platform::PikselBicimi::bgra, 2, 1).size(), 4u);
    EXPECT_EQ(mono.cozum_genisligi(), 16);
    ortak::dosya_yaz(k / "r.bmp", ortak::bmp(8, 4, std::string(8 * 4 * 3, 'a'), 0));
    platform::ResimCozucu bmp(k / "r.bmp");
    EXPECT_EQ(satirlar(bmp, platform::PikselBicimi::bgra, 2, 1).size(), 4u);
}

TEST(ResimCozucu, ResimOlmayanAcilmaz) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "a.png", "resim degil");
    platform::ResimCozucu c(k / "a.png");
    EXPECT_FALSE(c.acik());
    EXPECT_EQ(c.genislik(), 0);
    EXPECT_EQ(c.coz(platform::PikselBicimi::rgba),
              platform::CozumSonucu::cozulemedi);
    platform::ResimCozucu yok(k / "yok.png");
    EXPECT_FALSE(yok.acik());
}

// The peak resident memory of this process, from the system's own count.
uint64_t tepe_bellek() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    char satir[256];
    uint64_t kb = 0;
    while (f != nullptr && std::fgets(satir, sizeof satir, f) != nullptr)
        if (std::sscanf(satir, "VmHWM: %" SCNu64, &kb) == 1) break;
    if (f != nullptr) std::fclose(f);
    return kb << 10;
}

// A PNG whose chunks run past the end of the file is refused from its header: a
// text chunk claiming 2^31 bytes after the image data would otherwise have the
// toolkit's reader allocate that much before it fails.
TEST(ResimCozucu, PngParcalariDosyaBoyunuAsamaz) {
    GeciciKlasor k;
    const std::string tam = rgba_png(1, 1, std::string("\x10\x20\x30\xFF", 4));
    const std::string iendsiz = tam.substr(0, tam.size() - 12);
    const std::string dev_metin = iendsiz + ortak::be32(0x7FFFFFFFu) + "tEXt";
    ASSERT_LE(dev_metin.size(), 74u);
    ortak::dosya_yaz(k / "dev.png", dev_metin);
    const uint64_t once = tepe_bellek();
    platform::ResimCozucu dev(k / "dev.png");
    EXPECT_FALSE(dev.acik());
    EXPECT_EQ(dev.coz(platform::PikselBicimi::rgba),
              platform::CozumSonucu::cozulemedi);
    EXPECT_LT(tepe_bellek(), once + (uint64_t{50} << 20));

    const std::pair<const char*, std::string> acilmayanlar[] = {
        {"ortasinda kesik", tam.substr(0, tam.size() - 20)},
        {"uzunluk dosyanin otesinde", iendsiz + ortak::be32(100) + "tEXt" + std::string(50, 'a')},
        {"31 bitten uzun parca", iendsiz + ortak::be32(0x80000000u) + "zTXt" + std::string(8, 'a')},
    };
    for (const auto& [ad, baytlar] : acilmayanlar) {
        ortak::dosya_yaz(k / "d.png", baytlar);
        EXPECT_FALSE(platform::ResimCozucu(k / "d.png").acik()) << ad;
    }

    // Data too short for the size claimed opens (the size is known) but is not decoded:
    // deflate packs at most 1032 bytes into one, and a BMP's rows are stored as they are.
    ortak::PngAyari buyuk;
    buyuk.genislik = 20000;
    buyuk.yukseklik = 20000;
    buyuk.renk_turu = 6;
    std::string buyuk_bmp = ortak::bmp(2, 2, std::string(12, 'c'), 0);
    for (size_t alan : {18u, 22u}) buyuk_bmp.replace(alan, 4, std::string("\x80\x3E\0\0", 4));  // 16000
    const std::pair<const char*, std::string> cozulmeyenler[] = {
        {"PNG verisi boyuna yetmez", ortak::png(buyuk, "")},
        {"BMP satirlari dosyanin otesinde", buyuk_bmp},
    };
    for (const auto& [ad, baytlar] : cozulmeyenler) {
        ortak::dosya_yaz(k / "d.img", baytlar);
        platform::ResimCozucu c(k / "d.img");
        EXPECT_TRUE(c.acik()) << ad;
        EXPECT_EQ(c.coz(platform::PikselBicimi::rgba),
                  platform::CozumSonucu::cozulemedi) << ad;
    }
    EXPECT_LT(tepe_bellek(), once + (uint64_t{50} << 20));

    // Bytes after the end chunk are no chunks.
    ortak::dosya_yaz(k / "ekli.png", tam + "cop");
    EXPECT_TRUE(platform::ResimCozucu(k / "ekli.png").acik());
}

// Small files that claim 16,000 x 16,000 pixels: the toolkit's readers allocate and
// fill the whole picture (1 GB for the GIF) from data that covers a few pixels. Each
// opens (its size is known) but is not decoded. A file of the same kind whose data
// does fill its size decodes.
TEST(ResimCozucu, VerisiBoyunuDolduramayanlarCozulmez) {
    GeciciKlasor k;
    const std::string iki_renk("\0\0\0\0\xFF\xFF\xFF\0", 8);
    std::string jpeg = ortak::jpeg(16, 16, 3);
    const size_t sof = jpeg.find("\xFF\xC0");
    ASSERT_NE(sof, std::string::npos);
    jpeg.replace(sof + 5, 4, ortak::be16(16000) + ortak::be16(16000));
    const std::pair<const char*, std::string> yalancilar[] = {
        // ten pixels of the first row, then the end of the bitmap
        {"rle8.bmp", ortak::bmp_paletli(16000, 16000, 8, iki_renk, std::string("\x0A\x01\x00\x01", 4), 1)},
        {"rle4.bmp", ortak::bmp_paletli(16000, 16000, 4, iki_renk, std::string("\x0A\x11\x00\x00\x00\x01", 6), 2)},
        {"ekran.gif", ortak::gif(16000, 16000, 1, 1, "\0\0\0\xFF\xFF\xFF", "\x01")},
        {"kare.gif", ortak::gif(16000, 16000, 16000, 16000, "\0\0\0\xFF\xFF\xFF", std::string(300, '\x01'))},
        {"kucuk_veri.jpg", jpeg},
    };
    for (const auto& [ad, baytlar] : yalancilar) {
        ortak::dosya_yaz(k / ad, baytlar);
        platform::ResimCozucu c(k / ad);
        ASSERT_TRUE(c.acik()) << ad;
        EXPECT_EQ(c.genislik(), 16000) << ad;
        EXPECT_EQ(c.coz(platform::PikselBicimi::rgba), platform::CozumSonucu::cozulemedi) << ad;
    }
    const std::pair<const char*, std::string> gercekler[] = {
        {"rle8.bmp", ortak::bmp_paletli(4, 2, 8, iki_renk, std::string("\x04\x01\x00\x00\x02\x00\x02\x01\x00\x01", 10), 1)},
        {"rle4.bmp", ortak::bmp_paletli(4, 2, 4, iki_renk, std::string("\x04\x01\x00\x00\x00\x04\x10\x01\x00\x01", 10), 2)},
        {"kare.gif", ortak::gif(30, 20, 30, 20, "\0\0\0\xFF\xFF\xFF", std::string(600, '\x01'))},
    };
    for (const auto& [ad, baytlar] : gercekler) {
        ortak::dosya_yaz(k / ad, baytlar);
        platform::ResimCozucu c(k / ad);
        EXPECT_EQ(c.coz(platform::PikselBicimi::rgba), platform::CozumSonucu::tamam) << ad;
    }
}

// A top-down BMP states a negative height; a GIF's first frame may be smaller than the
// screen it is drawn on. Both are sound pictures.
TEST(ResimCozucu, UstenAltaBmpVeKucukKareliGif) {
    GeciciKlasor k;
    const std::string palet("\x10\x20\x30\0\x40\x50\x60\0", 8);
    ortak::dosya_yaz(k / "ters.bmp", ortak::bmp_paletli(2, -2, 8, palet, std::string("\x00\x01\0\0\x01\x01\0\0", 8)));
    platform::ResimCozucu bmp(k / "ters.bmp");
    ASSERT_TRUE(bmp.acik());
    EXPECT_EQ(bmp.yukseklik(), 2);
    EXPECT_EQ(satirlar(bmp, platform::PikselBicimi::bgra),
              (std::vector<std::string>{std::string("\x10\x20\x30\xFF\x40\x50\x60\xFF", 8),
                                        std::string("\x40\x50\x60\xFF\x40\x50\x60\xFF", 8)}));

    ortak::dosya_yaz(k / "kucuk_kare.gif", ortak::gif(4, 3, 2, 2, "\0\0\0\xFF\xFF\xFF", "\x01\x01\x01\x01"));
    platform::ResimCozucu gif(k / "kucuk_kare.gif");
    ASSERT_TRUE(gif.acik());
    EXPECT_EQ(gif.genislik(), 4);
    EXPECT_EQ(gif.yukseklik(), 3);
    EXPECT_EQ(satirlar(gif, platform::PikselBicimi::rgba).size(), 3u);
}

}  // namespace
