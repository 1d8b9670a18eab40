// Drawing primitives and stacks: geometry on the recording back end, pixels through Qt.
#include <gtest/gtest.h>

#include <memory>

#include "platform/pencere/cizim.h"
#include "platform/pencere/qt_cizim.h"
#include "platform/pencere/yazi.h"
#include "ortak_ui/resim_duzenegi.h"
#include "ortak_ui/sahte_cizim.h"

namespace {

using ui::Dikd;
using ui::Renk;

constexpr Renk KIRMIZI{1, 0, 0, 1};

TEST(Kirpma, AyrikKirpmaHicbirSeyeIsabetEtmez) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    b.fare_konumu(20, 20);
    // Each flag starts at the opposite of its expected value, so a frame that skipped the lambda
    // would fail the test.
    bool dis = false, ic = true;
    d.kare(0.016f, [&] {
        b.kirp_it({0, 0, 100, 100});
        dis = b.uzerinde(1000, {0, 0, 50, 50});
        b.kirp_it({200, 200, 50, 50});
        // A nested clip is cut down to what it shares with the one below it. 0..100 and 200..250
        // share nothing, so the stored rectangle must have a zero side, not a negative one.
        const Dikd ust = b.kirpma_yigini.back();
        EXPECT_TRUE(ust.w == 0 || ust.h == 0);
        // The first rectangle contains the mouse at (20, 20) but lies outside the clip; the second
        // lies inside the new clip's area but away from the mouse.
        ic = b.uzerinde(1000, {0, 0, 50, 50}) || b.uzerinde(1000, {200, 200, 50, 50});
        b.kirp_cikar();
        b.kirp_cikar();
    });
    EXPECT_TRUE(dis);
    EXPECT_FALSE(ic);
}

TEST(Kirpma, OteleninceKirpmaPencereKoordinatindaTutulur) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    d.kare(0.016f, [&] {
        b.otele_it(30, 40);
        b.kirp_it({0, 0, 10, 10});
        // The clip was given as (0, 0) under a shift of (30, 40), so it is stored with the shift
        // already added.
        EXPECT_FLOAT_EQ(b.kirpma_yigini.back().x, 30);
        EXPECT_FLOAT_EQ(b.kirpma_yigini.back().y, 40);
        b.kirp_cikar();
        b.donusum_cikar();
        b.donusum_cikar();  // an extra pop on the empty stack does nothing
    });
    EXPECT_EQ(b.donusum.dx, 0);
}

TEST(Cizim, KorumalarVeKenarlikIcerde) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    d.kare(0.016f, [&] {
        b.dikd_doldur({0, 0, 0, 10}, KIRMIZI);
        b.dikd_doldur({0, 0, 10, 10}, {1, 0, 0, 0});
        b.kenarlik_ciz({0, 0, 10, 0}, KIRMIZI, 0, 1);
        b.cerceve_ciz({0, 0, 0, 0}, KIRMIZI, 4, 1);  // no guards
        b.kenarlik_ciz({10, 10, 100, 40}, KIRMIZI, 8, 2);
    });
    const auto cizgiler = d.turden(sahte::Tur::ciz);
    // The two strokes are the dashed one from cerceve_ciz, recorded even for an empty rectangle,
    // and the last border. The border of height 0 leaves no entry.
    ASSERT_EQ(cizgiler.size(), 2u);
    EXPECT_EQ(cizgiler[0].cizgi, platform::Cizgi::kesikli);
    const Dikd r = cizgiler[1].r;
    // A stroke is centred on its outline, so the rectangle shrinks by half the thickness on each
    // side: with thickness 2, x goes from 10 to 11 and the width from 100 to 98. The radius passes
    // through unchanged.
    EXPECT_EQ(r.x, 11);
    EXPECT_EQ(r.y, 11);
    EXPECT_EQ(r.w, 98);
    EXPECT_EQ(r.h, 38);
    EXPECT_EQ(cizgiler[1].yaricap, 8);
    EXPECT_EQ(cizgiler[1].cizgi, platform::Cizgi::duz);
    EXPECT_TRUE(d.turden(sahte::Tur::doldur).empty());
}

TEST(Cizim, GolgeAltiKatmanDistakiEnSoluk) {
    const auto katmanlar = platform::golge_katmanlari({100, 100, 50, 20}, 8, 1, {0, 0, 0, 0.05f});
    // The spread falls from 9 in layer 0 to 1.5 in layer 5. Layer 0 therefore starts at x = 100 -
    // 5.4 = 94.6, is 60.8 wide and has radius 8 + 9 = 17, while its alpha is a sixth of that of
    // layer 5.
    EXPECT_FLOAT_EQ(katmanlar[0].r.x, 100 - 0.6f * 9);
    EXPECT_FLOAT_EQ(katmanlar[0].r.y, 100 - 0.3f * 9 + 2);
    EXPECT_FLOAT_EQ(katmanlar[0].r.w, 50 + 1.2f * 9);
    EXPECT_FLOAT_EQ(katmanlar[0].yaricap, 17);
    EXPECT_FLOAT_EQ(katmanlar[0].renk.a, 1.0f / 7 * 0.55f * 0.05f);
    EXPECT_FLOAT_EQ(katmanlar[5].r.x, 100 - 0.6f * 1.5f);
    EXPECT_FLOAT_EQ(katmanlar[5].renk.a, 6.0f / 7 * 0.55f * 0.05f);
    // The context hands the palette's shadow colour down.
    sahte::Duzenek d;
    d.kare(0.016f, [&] { d.baglam.golge_ciz({100, 100, 50, 20}, 8, 0.5f); });
    const auto golgeler = d.turden(sahte::Tur::golge);
    ASSERT_EQ(golgeler.size(), 1u);
    // The strength is not multiplied into the alpha at this level; the recorder keeps it
    // separately, in kalinlik.
    EXPECT_FLOAT_EQ(golgeler[0].renk.a, 0.05f);
    EXPECT_FLOAT_EQ(golgeler[0].kalinlik, 0.5f);
}

TEST(Tema, PaletDegerleri) {
    const ui::Tema acik = ui::acik_tema(), koyu = ui::koyu_tema();
    EXPECT_FALSE(acik.koyu);
    EXPECT_TRUE(koyu.koyu);
    // Index 18 is the shadow colour that golge_ciz uses, so the order of the palette entries
    // matters to callers.
    EXPECT_FLOAT_EQ(acik.renkler[18].r, 0x0f / 255.0f);
    EXPECT_FLOAT_EQ(acik.renkler[18].a, 0.05f);
    EXPECT_FLOAT_EQ(koyu.renkler[10].b, 0x8a / 255.0f);
    EXPECT_FLOAT_EQ(koyu.renkler[10].a, 0.45f);
    EXPECT_FLOAT_EQ(koyu.renkler[0].r, 0x11 / 255.0f);
}

// ---------------------------------------------------------------------------------------
// Pixels through Qt, offscreen, at scale 1 and 1.5
// ---------------------------------------------------------------------------------------

struct Piksel : ::testing::TestWithParam<float> {
    // Members are initialised in declaration order: olcek has to come before duzen, which is built
    // from it, and grafik and b refer into duzen.
    float olcek = GetParam();
    ResimDuzenegi duzen{200, 100, olcek};
    platform::ResimGrafigi* grafik = duzen.grafik;
    ui::Baglam& b = duzen.baglam;
    // The colour of the pixel under DIP (x, y), as 0xRRGGBB.
    std::uint32_t renk(const platform::Goruntu& g, float x, float y) const {
        // Truncation picks the device pixel that contains the point: at scale 1.5, DIP 5 is 7.5
        // and reads pixel 7.
        return sahte::piksel_rengi(g, static_cast<int>(x * olcek), static_cast<int>(y * olcek));
    }
};

TEST_P(Piksel, IkiPaletinZemini) {
    b.kare([] {});
    platform::Goruntu g = grafik->son_kare();
    EXPECT_EQ(g.genislik, static_cast<int>(200 * olcek));
    EXPECT_EQ(renk(g, 5, 5), 0xf4f5f8u);
    EXPECT_EQ(renk(g, 199, 99), 0xf4f5f8u);
    // The new palette shows only in the frame drawn after it is set.
    b.tema = ui::koyu_tema();
    b.kare([] {});
    EXPECT_EQ(renk(grafik->son_kare(), 100, 50), 0x111318u);
}

TEST_P(Piksel, DolguVeKirpmaDisindaHicbirSey) {
    b.kare([&] {
        b.dikd_doldur({10, 10, 40, 20}, {0x25 / 255.0f, 0x63 / 255.0f, 0xeb / 255.0f, 1});
        b.kirp_it({100, 20, 20, 20});
        // The fill and the text box both reach past this clip on all four sides, and the fill's
        // rounded corners fall outside it. What remains inside must be solid red, as the text has
        // the same colour.
        b.dikd_doldur({60, 0, 140, 100}, KIRMIZI, 4);
        b.yazi_yaz({60, 0, 140, 100}, u"Kırpılan yazı", 40, KIRMIZI);
        b.kirp_cikar();
    });
    const platform::Goruntu g = grafik->son_kare();
    EXPECT_EQ(renk(g, 30, 20), 0x2563ebu);
    EXPECT_EQ(renk(g, 9, 9), 0xf4f5f8u);
    EXPECT_EQ(renk(g, 110, 30), 0xff0000u);
    // Device pixels on both sides of every clip edge.
    const int x0 = static_cast<int>(100 * olcek), x1 = static_cast<int>(120 * olcek);
    // At scale 1.5 the clip covers pixels 150..179 by 30..59. Its edges fall on whole pixels at
    // both scales, so exact colours can be expected right up to them.
    const int y0 = static_cast<int>(20 * olcek), y1 = static_cast<int>(40 * olcek);
    for (int y = 0; y < g.yukseklik; ++y) {
        // The scan starts at DIP 60, to the right of the blue rectangle, which ends at 50.
        for (int x = static_cast<int>(60 * olcek); x < g.genislik; ++x) {
            const bool icerde = x >= x0 && x < x1 && y >= y0 && y < y1;
            ASSERT_EQ(sahte::piksel_rengi(g, x, y), icerde ? 0xff0000u : 0xf4f5f8u) << x << "," << y;
        }
    }
}

TEST_P(Piksel, BitmapOlceklenirVeAygitKusagi) {
    std::vector<std::uint8_t> bgra(4 * 4 * 4);
    for (std::size_t i = 0; i < bgra.size(); i += 4) {
        bgra[i] = 0xeb;  // blue
        bgra[i + 1] = 0x63;
        bgra[i + 2] = 0x25;
        bgra[i + 3] = 0;  // alpha ignored
    }
    // Bitmaps need the target that the first frame creates; before that the result is null and
    // callers must cope with it.
    EXPECT_EQ(b.bitmap_olustur(4, 4, bgra.data()), nullptr);  // no target yet
    b.kare([] {});
    auto bitmap = b.bitmap_olustur(4, 4, bgra.data());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->genislik(), 4);
    b.kare([&] { b.bitmap_ciz(bitmap.get(), {20, 20, 40, 40}, 1); });
    EXPECT_EQ(renk(grafik->son_kare(), 40, 40), 0x2563ebu);
    EXPECT_EQ(renk(grafik->son_kare(), 61, 40), 0xf4f5f8u);
    // Half opacity: halfway between the bitmap and the background.
    b.kare([&] { b.bitmap_ciz(bitmap.get(), {20, 20, 40, 40}, 0.5f); });
    const std::uint32_t yari = renk(grafik->son_kare(), 40, 40);
    // Red should be near (37 + 244) / 2 = 140; the tolerance of 2 leaves room for rounding in the
    // blend.
    EXPECT_NEAR(static_cast<int>(yari >> 16), (0x25 + 0xf4) / 2, 2);
    EXPECT_NEAR(static_cast<int>(yari & 0xff), (0xeb + 0xf8) / 2, 2);
}

TEST_P(Piksel, GolgeKatmanlarlaAyni) {
    b.tema = ui::koyu_tema();  // the stronger shadow
    // The fractional origin keeps the edges off whole pixels at both scales, so the comparison
    // also covers how the shadow is positioned between pixels.
    const Dikd r{40.3f, 20.6f, 60, 30};
    for (float guc : {1.0f, 0.5f}) {
        b.kare([&] { b.golge_ciz(r, 8, guc); });
        const platform::Goruntu onbellekten = grafik->son_kare();
        b.kare([&] {
            for (const auto& k : platform::golge_katmanlari(r, 8, guc, b.tema.renkler[18]))
                b.dikd_doldur(k.r, k.renk, k.yaricap);
        });
        const platform::Goruntu dogrudan = grafik->son_kare();
        // golge_ciz need not match the directly drawn layers bit for bit, but no difference may
        // exceed 3.
        EXPECT_LE(sahte::en_buyuk_fark(onbellekten, dogrudan), 3) << guc;
        // The shadow is there: below the rectangle it is darker than the background.
        EXPECT_LT(renk(dogrudan, 70, 55) & 0xff, 0x18u);
    }
    // Under an opaque card the covered inside is skipped; the picture stays the same.
    const Renk kart = b.tema.renkler[1];
    b.kare([&] {
        // The card must follow its shadow and cover the same rectangle with the same radius; the
        // reference picture below draws every layer in full before the card.
        b.golge_ciz(r, 8, 1);
        b.dikd_doldur(r, kart, 8);
    });
    const platform::Goruntu ortulu = grafik->son_kare();
    b.kare([&] {
        for (const auto& k : platform::golge_katmanlari(r, 8, 1, b.tema.renkler[18]))
            b.dikd_doldur(k.r, k.renk, k.yaricap);
        b.dikd_doldur(r, kart, 8);
    });
    EXPECT_LE(sahte::en_buyuk_fark(ortulu, grafik->son_kare()), 3);
}

TEST_P(Piksel, KenarlikIcerdeVeKoseleriKare) {
    // With thickness 2 the border fills x 20..22 and 78..80, y 20..22 and 58..60, which is where
    // the samples below fall on or just beside it.
    b.kare([&] { b.kenarlik_ciz({20, 20, 60, 40}, KIRMIZI, 0, 2); });
    const platform::Goruntu g = grafik->son_kare();
    EXPECT_EQ(renk(g, 20.5f, 20.5f), 0xff0000u);  // the corner is square
    EXPECT_EQ(renk(g, 50, 21), 0xff0000u);
    EXPECT_EQ(renk(g, 79, 50), 0xff0000u);
    EXPECT_EQ(renk(g, 50, 30), 0xf4f5f8u);       // inside stays clear
    EXPECT_EQ(renk(g, 50, 19), 0xf4f5f8u);       // nothing outside r
    EXPECT_EQ(renk(g, 81, 50), 0xf4f5f8u);
}

// A modal panel fading in draws its large shadow at a new strength every frame; the images
// kept for those strengths stay within a fixed number of bytes, however many there were.
TEST(GolgeOnbellegi, BaytSinirindaKalir) {
    // Gives its target a buffer that it shares with the test, so the shadow bytes can be counted
    // from outside.
    struct TamponGrafigi final : platform::Grafik {
        std::shared_ptr<platform::Tampon> tampon = std::make_shared<platform::Tampon>();
        std::unique_ptr<platform::Hedef> hedef_olustur(float dpi) override {
            return platform::tampon_hedefi(tampon, 1200, 900, dpi);
        }
    };
    auto grafik = std::make_unique<TamponGrafigi>();
    // Take this pointer before kur, because grafik is moved into the context there.
    const std::shared_ptr<platform::Tampon> tampon = grafik->tampon;
    ui::Baglam b;
    ASSERT_TRUE(b.kur(std::move(grafik), platform::qt_yazi_fabrikasi(), nullptr));
    b.dpi_ayarla(144);
    b.tema = ui::acik_tema();
    // The strengths run from 1/32 to 2 and all differ, so no step can reuse an image kept for
    // exactly its own strength.
    for (int adim = 1; adim <= 64; ++adim)
        b.kare([&] { b.golge_ciz({100, 100, 560, 282}, 16, adim / 32.0f); });
    // Some bytes must be held, otherwise the upper limit would also pass with nothing cached.
    EXPECT_GT(platform::golge_baytlari(*tampon), 0u);
    EXPECT_LE(platform::golge_baytlari(*tampon), platform::EN_COK_GOLGE_BAYTI);
}

// A cache full of thumbnails scrolled away keeps no second, scaled set of their pixels:
// a copy not drawn for a while is let go, and made again when the bitmap is drawn again.
TEST(OlcekliKopya, CizilmeyenKopyaBirakilir) {
    ResimDuzenegi d(200, 200, 1);
    ui::Baglam& b = d.baglam;
    // This empty frame creates the target that bitmap_olustur needs.
    d.kare(0.01f, [] {});
    std::vector<std::uint8_t> bgra(64 * 64 * 4, 0x80);
    auto gorunen = b.bitmap_olustur(64, 64, bgra.data());
    auto giden = b.bitmap_olustur(64, 64, bgra.data());
    auto kopya = [](const std::unique_ptr<ui::Bitmap>& bitmap) {
        // Casting to a reference throws std::bad_cast if the back end returns another bitmap type,
        // so the test fails instead of reading through a null pointer.
        return dynamic_cast<const platform::QtBitmap&>(*bitmap).kopya();
    };
    d.kare(0.01f, [&] {
        b.bitmap_ciz(gorunen.get(), {10, 10, 40, 40}, 1);
        b.bitmap_ciz(giden.get(), {60, 10, 40, 40}, 1);
    });
    // At scale 1 the 64 pixel bitmap drawn 40 DIPs wide keeps a copy 40 pixels wide.
    EXPECT_EQ(kopya(giden)->resim.width(), 40);
    // Only gorunen is drawn for KOPYA_OMRU frames, so its copy stays in use while that of giden
    // ages out.
    for (std::uint64_t i = 0; i < platform::KOPYA_OMRU; ++i)
        d.kare(0.01f, [&] { b.bitmap_ciz(gorunen.get(), {10, 10, 40, 40}, 1); });
    EXPECT_TRUE(kopya(giden)->resim.isNull());
    EXPECT_EQ(kopya(gorunen)->resim.width(), 40);
    d.kare(0.01f, [&] { b.bitmap_ciz(giden.get(), {60, 10, 40, 40}, 1); });
    EXPECT_EQ(kopya(giden)->resim.width(), 40);
    // (80, 30) is the centre of the redrawn bitmap, so the pixels as well as the size of the new
    // copy are checked.
    EXPECT_EQ(piksel(d.goruntu(), 80, 30), 0x808080u);
}

// Each Piksel test runs once per scale; at 1.5 an odd DIP coordinate falls between device pixels.
INSTANTIATE_TEST_SUITE_P(Olcek, Piksel, ::testing::Values(1.0f, 1.5f));

}  // namespace
