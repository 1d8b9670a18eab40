#include "onizleme/resim_onizleme.h"

#include "onizleme/ornekler.h"
#include "ortak/beklemeden.h"
#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "platform/resim/resim_cozucu.h"
#include "tov/hata.h"
#include "tov/metin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::u16string u(const std::string& s) { return tov::genislet(s); }

bool hep_opak(const SayfaGoruntusu& g) {
    for (size_t i = 3; i < g.piksel.size(); i += 4) {
        if (g.piksel[i] != 255) return false;
    }
    return true;
}

// The colour at a fraction of the thumbnail's width and height.
bool renk_yakin(const SayfaGoruntusu& g, double x, double y, ornek::Renk r) {
    // x and y must stay below 1, or the index leaves the picture.
    const int j = static_cast<int>(x * g.genislik), i = static_cast<int>(y * g.yukseklik);
    const uint8_t* p = &g.piksel[(static_cast<size_t>(i) * g.genislik + j) * 4];
    // Pixels are stored blue, green, red, so index 2 is compared with r. The tolerance of 40
    // absorbs JPEG loss and cannot confuse the quadrant colours, which differ by at least 180 in
    // some channel.
    return std::abs(p[2] - r.r) < 40 && std::abs(p[1] - r.g) < 40 && std::abs(p[0] - r.b) < 40;
}

using Boyut = std::pair<int, int>;

// resim_bilgisi's size, (-1, -1) when it fails.
Boyut bilgi(const std::string& yol) {
    int w = 0, h = 0;
    return resim_bilgisi(u(yol), w, h) ? Boyut{w, h} : Boyut{-1, -1};
}

Boyut boyut(const SayfaGoruntusu& g) { return {g.genislik, g.yukseklik}; }

// One row of `adet` values, the first `sol` of them `a` and the rest `b`, at `bit` bits
// each with the first value in the high bits, padded to `hiza` bytes.
std::string satir(int adet, int sol, int a, int b, int bit, size_t hiza) {
    std::string s((static_cast<size_t>(adet * bit) + 7) / 8, '\0');
    for (int x = 0; x < adet; ++x) {
        const int v = x < sol ? a : b;
        const int konum = x * bit;
        s[static_cast<size_t>(konum / 8)] = static_cast<char>(s[static_cast<size_t>(konum / 8)] | (v << (8 - bit - konum % 8)));
    }
    s.resize((s.size() + hiza - 1) / hiza * hiza, '\0');
    return s;
}

// `adet` distinct colours, R, G, B each, or B, G, R, 0 for a BMP.
std::string palet(int adet, bool bmp) {
    std::string p;
    for (int i = 0; i < adet; ++i) {
        const char r = static_cast<char>(20 + 13 * i), g = static_cast<char>(200 - 11 * i), b = static_cast<char>(90 + 7 * i);
        p += bmp ? std::string{b, g, r, '\0'} : std::string{r, g, b};
    }
    return p;
}

std::string tekrar(const std::string& s, int kez) {
    std::string t;
    for (int i = 0; i < kez; ++i) t += s;
    return t;
}

}  // namespace

TEST(ResimOnizleme, BuyukFotografVeYonelimi) {
    ortak::GeciciKlasor klasor;
    const std::vector<uint8_t> ornekler(4000 * 3000 * 3, 128);
    const std::string duz = klasor / "duz.jpg", yan = klasor / "yan.jpg";
    ortak::dosya_yaz(duz, ornek::jpeg(ornekler, 4000, 3000, 3, 1));
    ortak::dosya_yaz(yan, ornek::jpeg(ornekler, 4000, 3000, 3, 6));
    // Orientation 6 is a quarter turn, so the stored 4000 x 3000 is reported with its sides
    // swapped.
    EXPECT_EQ(bilgi(yan), Boyut(3000, 4000));
    const SayfaGoruntusu a = resim_onizleme(u(duz), 256);
    // 256 * 3000 / 4000 = 192.
    EXPECT_EQ(boyut(a), Boyut(256, 192));
    const SayfaGoruntusu b = resim_onizleme(u(yan), 256);
    EXPECT_EQ(boyut(b), Boyut(192, 256));
    EXPECT_TRUE(hep_opak(a) && hep_opak(b));
}

// Each orientation shows the stored quadrants (red, green / blue, white) where the Exif
// table puts them.
TEST(ResimOnizleme, SekizYonelim) {
    using ornek::kBeyaz, ornek::kKirmizi, ornek::kMavi, ornek::kYesil;
    ortak::GeciciKlasor klasor;
    const std::vector<uint8_t> ornekler = ornek::dort_renkli(64, 32);
    struct Satir { int yonelim; ornek::Renk sol_ust, sag_ust, sol_alt, sag_alt; };
    // Taking orientation 6 as an example, the stored picture is turned a quarter clockwise: blue
    // moves from bottom left to top left, and red from top left to top right.
    const Satir satirlar[] = {
        {1, kKirmizi, kYesil, kMavi, kBeyaz}, {2, kYesil, kKirmizi, kBeyaz, kMavi},
        {3, kBeyaz, kMavi, kYesil, kKirmizi}, {4, kMavi, kBeyaz, kKirmizi, kYesil},
        {5, kKirmizi, kMavi, kYesil, kBeyaz}, {6, kMavi, kKirmizi, kBeyaz, kYesil},
        {7, kBeyaz, kYesil, kMavi, kKirmizi}, {8, kYesil, kBeyaz, kKirmizi, kMavi},
    };
    for (const Satir& s : satirlar) {
        const std::string yol = klasor / ("y" + std::to_string(s.yonelim) + ".jpg");
        ortak::dosya_yaz(yol, ornek::jpeg(ornekler, 64, 32, 3, s.yonelim));
        const SayfaGoruntusu g = resim_onizleme(u(yol), 256);
        // Orientations 5 to 8 swap the sides. The picture is smaller than the box and keeps its
        // size.
        EXPECT_EQ(boyut(g), s.yonelim >= 5 ? Boyut(32, 64) : Boyut(64, 32)) << s.yonelim;
        // The fractions 0.25 and 0.75 hit the middle of each quadrant, away from the edges where
        // JPEG blends colours.
        EXPECT_TRUE(renk_yakin(g, 0.25, 0.25, s.sol_ust)) << s.yonelim;
        EXPECT_TRUE(renk_yakin(g, 0.75, 0.25, s.sag_ust)) << s.yonelim;
        EXPECT_TRUE(renk_yakin(g, 0.25, 0.75, s.sol_alt)) << s.yonelim;
        EXPECT_TRUE(renk_yakin(g, 0.75, 0.75, s.sag_alt)) << s.yonelim;
    }
}

TEST(ResimOnizleme, GriJpegEsitRenkler) {
    ortak::GeciciKlasor klasor;
    std::vector<uint8_t> gri(300 * 200);
    // The cast wraps at 256, so sample 37 is 259 - 256 = 3; the picture is uneven without being
    // random.
    for (size_t i = 0; i < gri.size(); ++i) gri[i] = static_cast<uint8_t>(i * 7);
    const std::string yol = klasor / "gri.jpg";
    ortak::dosya_yaz(yol, ornek::jpeg(gri, 300, 200, 1));
    const SayfaGoruntusu g = resim_onizleme(u(yol), 64);
    // 64 * 200 / 300 = 42.67 becomes 42: the short side is cut down here, not rounded to nearest.
    EXPECT_EQ(boyut(g), Boyut(64, 42));
    for (size_t i = 0; i < g.piksel.size(); i += 4) {
        ASSERT_EQ(g.piksel[i], g.piksel[i + 1]);
        ASSERT_EQ(g.piksel[i], g.piksel[i + 2]);
    }
}

// Transparent pixels show 8 x 8 squares of 230 and 255; alpha 128 black on 230 gives
// (0 * 128 + 230 * 127) / 255 = 114. A small PNG is not enlarged.
TEST(ResimOnizleme, SeffafPngDamaUzerinde) {
    ortak::GeciciKlasor klasor;
    std::vector<uint8_t> rgba(100 * 50 * 4, 0);
    // The alpha byte of pixel (1, 1), at (100 + 1) * 4 + 3 = 407. Its colour stays black, and all
    // other pixels are fully transparent.
    rgba[(1 * 100 + 1) * 4 + 3] = 128;
    const std::string yol = klasor / "seffaf.png";
    ortak::dosya_yaz(yol, ornek::png(rgba, 100, 50));
    EXPECT_EQ(bilgi(yol), Boyut(100, 50));
    const SayfaGoruntusu g = resim_onizleme(u(yol), 256);
    ASSERT_EQ(boyut(g), Boyut(100, 50));
    // The row length of 100 is fixed, which holds only because the size was asserted first.
    const auto p = [&g](int x, int y) { return &g.piksel[(static_cast<size_t>(y) * 100 + x) * 4]; };
    struct Nokta { int x, y, deger; };
    // (7, 7) is the last pixel of the first square and (8, 0) and (0, 8) begin its neighbours; (8,
    // 8) lies diagonally across and is dark again.
    for (const Nokta n : {Nokta{0, 0, 230}, Nokta{7, 7, 230}, Nokta{8, 0, 255}, Nokta{0, 8, 255},
                          Nokta{8, 8, 230}, Nokta{1, 1, 114}}) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(p(n.x, n.y)[k], n.deger) << n.x << "," << n.y;
        EXPECT_EQ(p(n.x, n.y)[3], 255);
    }
    EXPECT_TRUE(hep_opak(g));
}

// A CMYK JPEG goes to the platform decoder and is still turned by its orientation, so
// the thumbnail has the sides resim_bilgisi reports.
TEST(ResimOnizleme, CmykJpegYonelimiyleDoner) {
    ortak::GeciciKlasor klasor;
    const std::string yol = klasor / "cmyk.jpg";
    ortak::dosya_yaz(yol, ornek::cmyk_jpeg(80, 40, 6));
    EXPECT_EQ(bilgi(yol), Boyut(40, 80));
    const SayfaGoruntusu g = resim_onizleme(u(yol), 64);
    // The turned 40 x 80 fits the box as 64 * 40 / 80 = 32 by 64.
    EXPECT_EQ(boyut(g), Boyut(32, 64));
    EXPECT_TRUE(hep_opak(g));
}

TEST(ResimOnizleme, ResimOlmayanDosya) {
    ortak::GeciciKlasor klasor;
    const std::string yol = klasor / "not.png";
    ortak::dosya_yaz(yol, "resim değil");
    EXPECT_EQ(bilgi(yol), Boyut(-1, -1));
    try {
        resim_onizleme(u(yol), 64);
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "atmadı";
    } catch (const tov::Hata& hata) {
        EXPECT_STREQ(hata.what(), "“not.png” okunamadı.");
    }
}

// A FIFO, a device or a folder is no image; neither call waits for a writer.
TEST(ResimOnizleme, DosyaOlmayanYollarBeklemez) {
    ortak::GeciciKlasor klasor;
    const std::string boru = klasor / "boru.jpg";
    ASSERT_EQ(::mkfifo(boru.c_str(), 0600), 0);
    // The last path is the temporary folder itself.
    for (const std::string& yol : {boru, std::string("/dev/zero"), klasor / "."}) {
        Boyut b;
        std::string metin;
        // b and metin are filled by reference inside the call and checked once it has returned.
        ortak::beklemeden_calistir(boru, [&] {
            b = bilgi(yol);
            metin = ortak::hata_metni([&yol] { resim_onizleme(u(yol), 64); });
        });
        EXPECT_EQ(b, Boyut(-1, -1)) << yol;
        EXPECT_EQ(metin, "“" + tov::dosya_adi(u(yol)) + "” okunamadı.") << yol;
    }
}

// A header that promises 60000 x 60000 pixels over no data: the size is reported, and
// the thumbnail fails with the decoding sentence instead of holding the promised image.
TEST(ResimOnizleme, VerisiOlmayanBuyukPng) {
    ortak::GeciciKlasor klasor;
    const std::string yol = klasor / "yalanci.png";
    ortak::PngAyari ayar;
    ayar.genislik = 60000;
    ayar.yukseklik = 60000;
    ayar.renk_turu = 6;
    // The header claims 60000 * 60000 * 4 = 14.4 billion bytes of samples, while only 100 are
    // supplied.
    ortak::dosya_yaz(yol, ortak::png(ayar, std::string(100, '\x40')));
    EXPECT_EQ(bilgi(yol), Boyut(60000, 60000));
    // A different sentence from that of an unreadable file: the header was accepted, and it is the
    // decoding that fails.
    EXPECT_EQ(ortak::hata_metni([&yol] { resim_onizleme(u(yol), 256); }), "Önizleme oluşturulamadı.");
}

// The toolkit's own scaled read gives noise or white for 1-bit pictures: every picture
// of fewer than 8 bits a pixel, and the palette formats, shrink from their full-size
// decode. Left half one value, right half another (the first case: one green alone, as
// a scanner writes it).
TEST(ResimOnizleme, DusukDerinlikliResimlerTamCozumIleAyni) {
    constexpr int W = 192, H = 96;
    ortak::GeciciKlasor klasor;
    const auto png = [](uint8_t bit, uint8_t tur, int renk, int a, int b) {
        ortak::PngAyari ayar;
        ayar.genislik = W;
        ayar.yukseklik = H;
        ayar.bit_derinligi = bit;
        ayar.renk_turu = tur;
        if (tur == 3) ayar.ekler = {{"PLTE", renk == 1 ? std::string("\x00\xA0\x00", 3) : palet(renk, false)}};
        return ortak::png(ayar, tekrar(satir(W, W / 2, a, b, bit, 1), H));
    };
    const auto bmp = [](int bit, int a, int b) {
        return ortak::bmp_paletli(W, H, bit, palet(1 << bit, true), tekrar(satir(W, W / 2, a, b, bit, 4), H));
    };
    const std::pair<const char*, std::string> durumlar[] = {
        {"tek_yesil_1bit.png", png(1, 3, 1, 0, 0)},
        {"palet_1bit.png", png(1, 3, 2, 0, 1)},
        {"palet_2bit.png", png(2, 3, 4, 1, 3)},
        {"palet_4bit.png", png(4, 3, 16, 5, 12)},
        {"gri_1bit.png", png(1, 0, 0, 0, 1)},
        {"gri_2bit.png", png(2, 0, 0, 1, 2)},
        {"gri_4bit.png", png(4, 0, 0, 3, 12)},
        {"palet_1bit.bmp", bmp(1, 0, 1)},
        {"palet_4bit.bmp", bmp(4, 2, 9)},
        {"palet.gif", ortak::gif(W, H, W, H, palet(4, false), tekrar(satir(W, W / 2, 1, 2, 8, 1), H))},
    };
    for (const auto& [ad, baytlar] : durumlar) {
        const std::string yol = klasor / ad;
        ortak::dosya_yaz(yol, baytlar);
        platform::ResimCozucu tam(yol);
        ASSERT_EQ(tam.coz(platform::PikselBicimi::bgra), platform::CozumSonucu::tamam) << ad;
        const SayfaGoruntusu k = resim_onizleme(u(yol), 64);
        ASSERT_EQ(boyut(k), Boyut(64, 32)) << ad;
        const uint8_t* orta = tam.satir(H / 2);
        for (const double x : {0.2, 0.8}) {
            const uint8_t* beklenen = orta + static_cast<size_t>(x * W) * 4;
            const uint8_t* p = &k.piksel[(16 * 64 + static_cast<size_t>(x * 64)) * 4];
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 3), std::string(reinterpret_cast<const char*>(beklenen), 3))
                << ad << " x " << x;
        }
    }
}
