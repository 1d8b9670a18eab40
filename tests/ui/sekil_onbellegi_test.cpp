// Shapes drawn from the shape images look as the same shapes rasterised in place.
#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <memory>

#include "platform/pencere/cizim.h"
#include "platform/pencere/qt_cizim.h"
#include "platform/pencere/qt_sekil_onbellegi.h"
#include "platform/pencere/yazi.h"
#include "ortak_ui/resim_duzenegi.h"
#include "ortak_ui/sahte_cizim.h"

namespace {

using platform::Sekil;

// One shape to draw: x, y, w and h give its bounding box in DIPs, for ellipses too. yaricap is 0
// for the ellipses and kalinlik is 0 for the filled shapes, whose drawing calls take no such
// argument.
struct Ornek {
    Sekil tur;
    float x, y, w, h, yaricap, kalinlik;
    platform::Renk renk;
};

// Odd positions and sizes, so that edges fall inside pixels; opaque and translucent.
constexpr Ornek ORNEKLER[] = {
    {Sekil::dikd, 10.3f, 8.6f, 61.7f, 33.2f, 10, 0, {0.2f, 0.4f, 0.9f, 1}},
    {Sekil::dikd, 90.55f, 12.1f, 40, 30, 6.5f, 0, {0.9f, 0.1f, 0.2f, 0.45f}},
    {Sekil::halka, 20.4f, 52.35f, 70.2f, 36.1f, 10, 1, {0.1f, 0.1f, 0.1f, 1}},
    {Sekil::halka, 110.1f, 50.9f, 50, 40, 4, 2.5f, {0.3f, 0.7f, 0.2f, 0.7f}},
    {Sekil::elips, 150.7f, 5.2f, 41.3f, 41.3f, 0, 0, {0.5f, 0.2f, 0.8f, 1}},
    {Sekil::elips_halka, 165.25f, 60.6f, 25, 31, 0, 1.5f, {0.8f, 0.5f, 0.1f, 1}},
};

QColor qrenk(platform::Renk r) { return QColor::fromRgbF(r.r, r.g, r.b, r.a); }

class SekilResmi : public ::testing::TestWithParam<float> {
protected:
    // The order of these members matters: they are initialised from top to bottom, duzen needs
    // olcek, and the two below refer into duzen.
    float olcek = GetParam();
    ResimDuzenegi duzen{200, 100, olcek};
    platform::ResimGrafigi* grafik = duzen.grafik;
    ui::Baglam& b = duzen.baglam;

    // Every sample through the drawing object, under a clip that cuts the last two.
    platform::Goruntu onbellekten() {
        b.kare([&] {
            // The clip ends at x = 180, while the filled ellipse reaches 150.7 + 41.3 = 192 and
            // the elliptic ring 190.25, so both are cut at their right side.
            b.cizim->kirp_it({0, 0, 180, 100});
            for (const Ornek& o : ORNEKLER) {
                switch (o.tur) {
                    case Sekil::dikd:
                        b.cizim->dikd_doldur({o.x, o.y, o.w, o.h}, o.yaricap, o.renk);
                        break;
                    case Sekil::halka:
                        b.cizim->dikd_ciz({o.x, o.y, o.w, o.h}, o.yaricap, o.renk, o.kalinlik,
                                          platform::Cizgi::duz);
                        break;
                    case Sekil::elips:
                        // The call wants a centre and radii, the sample holds a box: 150.7 + 41.3
                        // / 2 gives a centre at x = 171.35 with a radius of 20.65.
                        b.cizim->elips_doldur(o.x + o.w / 2, o.y + o.h / 2, o.w / 2, o.h / 2, o.renk);
                        break;
                    case Sekil::elips_halka:
                        b.cizim->elips_ciz(o.x + o.w / 2, o.y + o.h / 2, o.w / 2, o.h / 2, o.renk,
                                           o.kalinlik);
                        break;
                }
            }
            b.cizim->kirp_cikar();
        });
        return grafik->son_kare();
    }
};

// Draws the samples three times on one drawing object: twice through its own calls, then with a
// QPainter directly. The clip is the same each time, so the frames differ only in how the shapes
// were made.
TEST_P(SekilResmi, YerindeCizilenleAyni) {
    const platform::Goruntu ilk = onbellekten();
    const platform::Goruntu ikinci = onbellekten();  // every shape from its image now
    b.kare([&] {
        b.cizim->kirp_it({0, 0, 180, 100});
        for (const Ornek& o : ORNEKLER) {
            ASSERT_TRUE(platform::qt_ile_ciz(*b.cizim, [o](QPainter& p) {
                platform::sekli_ciz(p, {o.tur, o.w, o.h, o.yaricap, o.kalinlik},
                                    QRectF(o.x, o.y, o.w, o.h), qrenk(o.renk));
            }));
        }
        b.cizim->kirp_cikar();
    });
    const platform::Goruntu yerinde = grafik->son_kare();
    // Making an image and reusing it must give identical bytes. Against shapes rasterised in
    // place, a largest difference of 3 is let through.
    EXPECT_EQ(ilk.bgra, ikinci.bgra);
    EXPECT_LE(sahte::en_buyuk_fark(ilk, yerinde), 3);
    // The shapes are there: the first one's middle has its colour.
    EXPECT_EQ(sahte::piksel_rengi(ilk, static_cast<int>(40 * olcek), static_cast<int>(25 * olcek)), 0x3366e6u);
}

// At 1.5 the edges fall on other fractions of a pixel: x = 10.3 becomes 15.45. Each scale gets a
// fixture of its own.
INSTANTIATE_TEST_SUITE_P(Olcek, SekilResmi, ::testing::Values(1.0f, 1.5f));

}  // namespace
