// The page grid's geometry, drop slots and drop orders, by number.
#include "araclar/izgara_duzeni.h"

#include <gtest/gtest.h>

namespace {

// 620 wide: usable 592, three columns of 197.3 at the starting width 156.
const ui::Dikd ALAN{0, 0, 620, 500};

TEST(IzgaraDuzeni, SutunlarVeKutular) {
    const IzgaraDuzeni d = izgara_duzeni(ALAN, 156, 10);
    EXPECT_EQ(d.sutun, 3);
    EXPECT_FLOAT_EQ(d.adim, 592.0f / 3);
    EXPECT_FLOAT_EQ(d.kutu_genisligi, 592.0f / 3 - 26);
    EXPECT_FLOAT_EQ(d.kutu_yuksekligi, 1.3f * (592.0f / 3 - 26));
    EXPECT_FLOAT_EQ(d.satir_adimi, 18 + d.kutu_yuksekligi + 26);
    EXPECT_EQ(d.satir, 4);
    EXPECT_EQ(izgara_duzeni(ALAN, 108, 10).sutun, 5);
    // Narrower than one cell still has one column.
    EXPECT_EQ(izgara_duzeni({0, 0, 100, 300}, 300, 3).sutun, 1);
    EXPECT_EQ(izgara_duzeni(ALAN, 156, 0).satir, 0);
}

TEST(IzgaraDuzeni, GorunenSatirlar) {
    const IzgaraDuzeni d = izgara_duzeni(ALAN, 156, 30);  // 10 rows
    const float r = d.satir_adimi;
    EXPECT_EQ(gorunen_satirlar(d, 0).ilk, 0);
    EXPECT_EQ(gorunen_satirlar(d, 0).son, static_cast<int32_t>(480 / r));
    EXPECT_EQ(gorunen_satirlar(d, 2.5f * r).ilk, 2);
    EXPECT_EQ(gorunen_satirlar(d, 100 * r).son, 9);  // never past the last row
    const SatirAraligi bos = gorunen_satirlar(izgara_duzeni(ALAN, 156, 0), 0);
    EXPECT_GT(bos.ilk, bos.son);
}

TEST(IzgaraDuzeni, BirakmaYuvasiSinirlanir) {
    const IzgaraDuzeni d = izgara_duzeni(ALAN, 156, 7);  // 3 columns, rows 0..2 (last holds 1)
    const float p = d.adim, r = d.satir_adimi, L = d.sol + 4, T = d.tepe;
    struct Durum {
        const char* ad;
        float px, py;
        int32_t yuva;
    };
    const Durum durumlar[] = {
        {"ilk hucrenin sol yarisi", L + 0.4f * p, T + 10, 0},
        {"ilk hucrenin sag yarisi", L + 0.6f * p, T + 10, 1},
        {"ikinci satir basi", L + 0.1f * p, T + r + 10, 3},
        {"izgaranin ustu ilk satir", L + 1.2f * p, T - 500, 1},
        {"izgaranin alti son satir", L + 0.1f * p, T + 5000, 6},
        {"son satirda son hucrenin otesi listenin sonu", L + 2.9f * p, T + 2 * r + 10, 7},
        {"sag kenarin otesi", L + 50 * p, T + 10, 3},
        {"sol kenarin otesi", L - 500, T + r + 10, 3},
    };
    for (const Durum& c : durumlar) EXPECT_EQ(birakma_yuvasi(d, 0, c.px, c.py), c.yuva) << c.ad;
    // The offset counts: scrolled down one row, the first visible row is row 1.
    EXPECT_EQ(birakma_yuvasi(d, r, L + 0.1f * p, T + 10), 3);
}

TEST(IzgaraDuzeni, BirakmaSirasi) {
    struct Durum {
        const char* ad;
        int32_t adet;
        std::set<int32_t> tasinan;
        int32_t yuva;
        std::vector<int32_t> sira;
    };
    const Durum durumlar[] = {
        {"kendi yuvasina", 5, {2}, 2, {}},
        {"hemen sonraki yuvaya", 5, {2}, 3, {}},
        {"basa", 5, {3}, 0, {3, 0, 1, 2, 4}},
        {"sona", 5, {1}, 5, {0, 2, 3, 4, 1}},
        {"ileri", 5, {0}, 3, {1, 2, 0, 3, 4}},
        {"secim birlikte ve artan sirada", 6, {4, 1}, 0, {1, 4, 0, 2, 3, 5}},
        {"secim araya", 6, {0, 5}, 3, {1, 2, 0, 5, 3, 4}},
        {"secim kendi yerinde", 4, {1, 2}, 2, {}},
        {"sinirlanan yuva", 3, {0}, 99, {1, 2, 0}},
    };
    for (const Durum& c : durumlar)
        EXPECT_EQ(birakma_sirasi(c.adet, c.tasinan, c.yuva), c.sira) << c.ad;
}

TEST(IzgaraDuzeni, SonYuvaninCubuguDoluSatirdaSonHucreninSaginda) {
    const IzgaraDuzeni d = izgara_duzeni(ALAN, 156, 6);  // 3 columns, two full rows
    const float L = d.sol + 4;
    const ui::Nokta son = cubuk_konumu(d, 6);
    EXPECT_FLOAT_EQ(son.x, L + 3 * d.adim);
    EXPECT_FLOAT_EQ(son.y, d.tepe + d.satir_adimi + 12);
    const ui::Nokta satir_basi = cubuk_konumu(d, 3);
    EXPECT_FLOAT_EQ(satir_basi.x, L);
    EXPECT_FLOAT_EQ(satir_basi.y, d.tepe + d.satir_adimi + 12);
    // A last row with room: the end stands after its last cell in that row.
    const IzgaraDuzeni e = izgara_duzeni(ALAN, 156, 5);
    EXPECT_FLOAT_EQ(cubuk_konumu(e, 5).x, L + 2 * e.adim);
    EXPECT_FLOAT_EQ(cubuk_konumu(e, 0).x, L);
}

}  // namespace
