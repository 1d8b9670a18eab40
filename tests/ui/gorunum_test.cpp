// Every widget drawn with the real back end in both palettes at scale 1 and 1.5. When
// TOVUSKE_KARE_KLASORU names a folder, the frames are written there as PNG files, so that a
// person can look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ortak_ui/resim_duzenegi.h"
#include "ui/kimlik.h"
#include "ui/simge_tablosu.h"

namespace {

constexpr float GENISLIK = 560, YUKSEKLIK = 520;

// What the widgets are bound to.
struct Degerler {
    bool acik = true, kapali = false;
    int secili = 1;
    std::u16string bos, dolu = u"1-3, 5";
};

void hepsini_ciz(ui::Baglam& b, Degerler& v) {
    using ui::kimlik_uret;
    const char* simgeler[] = {"plus", "folder-open", "scissors", "trash", "check"};
    for (int stil = 0; stil < 5; ++stil) {
        const float x = 16 + static_cast<float>(stil) * 108;
        b.dugme(kimlik_uret("d", stil), {x, 16, 100, 36}, u"Ekle", stil, simgeler[stil], true);
        b.dugme(kimlik_uret("p", stil), {x, 60, 100, 36}, u"Kapalı", stil, nullptr, false);
    }
    b.dugme(kimlik_uret("uzun"), {16, 104, 100, 36}, u"Çok uzun bir düğme yazısı", 1, nullptr, true);
    b.dugme(kimlik_uret("yalniz"), {124, 104, 36, 36}, u"", 1, "refresh", true);
    b.simge_dugmesi(kimlik_uret("s1"), {172, 106, 32, 32}, "sun", true, u"Açık tema");
    b.simge_dugmesi(kimlik_uret("s2"), {208, 106, 32, 32}, "moon", true, u"Koyu tema");
    b.simge_dugmesi(kimlik_uret("s3"), {244, 106, 32, 32}, "x", false, u"");

    b.onay_kutusu(kimlik_uret("o1"), {16, 152, 200, 24}, u"Gri tonlamaya çevir", v.acik);
    b.onay_kutusu(kimlik_uret("o2"), {16, 180, 200, 24}, u"Sayfaları ayır", v.kapali);
    b.radyo_dugmesi(kimlik_uret("r1"), {232, 152, 150, 24}, u"A4", true);
    b.radyo_dugmesi(kimlik_uret("r2"), {232, 180, 150, 24}, u"A5", false);

    b.secenek_seridi(kimlik_uret("serit"), {16, 216, 400, 36}, {u"Düşük", u"Orta", u"Yüksek"},
                     v.secili);
    b.ilerleme_cubugu({16, 266, 400, 8}, 0.42f, false);
    b.ilerleme_cubugu({16, 282, 400, 8}, 0.01f, false);
    b.ilerleme_cubugu({16, 298, 400, 8}, 0, true);

    b.metin_kutusu(kimlik_uret("m1"), {16, 316, 250, 36}, v.bos, u"örn. 1-3", false);
    b.metin_kutusu(kimlik_uret("m2"), {280, 316, 250, 36}, v.dolu, u"", true);

    for (std::size_t i = 0; i < ui::simgeler.size(); ++i) {
        const float x = 16 + static_cast<float>(i % 14) * 38;
        const float y = 366 + static_cast<float>(i / 14) * 38;
        b.simge_ciz(ui::simgeler[i].ad, {x, y, 24, 24}, b.tema.renkler[16], 2);
    }
}

TEST(Gorunum, HerWidgetIkiPaletteVeIkiOlcekte) {
    const char* klasor = std::getenv("TOVUSKE_KARE_KLASORU");
    for (bool koyu : {false, true})
        for (float olcek : {1.0f, 1.5f}) {
            ResimDuzenegi d(GENISLIK, YUKSEKLIK, olcek);
            Degerler v;
            d.baglam.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
            d.baglam.fare_konumu(222, 118);  // over the second icon button: hover and tooltip
            // Frames of 0.1 s: the hover settles and the tooltip delay passes.
            for (int i = 0; i < 6; ++i) d.kare(0.1f, [&] { hepsini_ciz(d.baglam, v); });
            EXPECT_EQ(d.baglam.ipucu, u"Koyu tema");
            const platform::Goruntu g = d.goruntu();
            ASSERT_EQ(g.genislik, static_cast<int>(GENISLIK * olcek));
            // The primary button's body is the accent colour in the middle of its left part.
            const ui::Renk vurgu = d.baglam.tema.renkler[8];
            const std::uint32_t beklenen = (static_cast<std::uint32_t>(vurgu.r * 255 + 0.5f) << 16) |
                                           (static_cast<std::uint32_t>(vurgu.g * 255 + 0.5f) << 8) |
                                           static_cast<std::uint32_t>(vurgu.b * 255 + 0.5f);
            EXPECT_EQ(piksel(g, static_cast<int>(22 * olcek), static_cast<int>(34 * olcek)), beklenen);
            if (klasor) {
                const std::string ad = std::string(klasor) + "/widgetlar_" +
                                       (koyu ? "koyu" : "acik") + "_" +
                                       (olcek == 1 ? "1x" : "1.5x") + ".png";
                EXPECT_TRUE(png_yaz(g, ad)) << ad;
            }
        }
}

}  // namespace
