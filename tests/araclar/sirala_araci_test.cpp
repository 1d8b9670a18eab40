// The reorder tool: the panel's moves, drops on the grid, its refusals and its job
// through the application's job runner.
#include "araclar/sirala_araci.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "araclar/izgara_duzeni.h"
#include "ortak/ornek_pdf.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tek_belge_duzenegi.h"
#include "tov/metin.h"

namespace {

// The fixture finds the panel's buttons by measuring this text, so it must match the tool's
// wording. The tests change the order by panel buttons, by a drag on the grid or by calling the
// move directly, then compare arac.sira, which lists the original page indexes in their new order.
// arac.secili holds positions in that order, not pages, so a move has to update both. The order as
// opened is refused as unchanged.
const std::u16string ALT_BASLIK =
    u"Sayfaları sürükleyip istediğin yere bırak. Ctrl veya Shift ile birden çok sayfa seçip birlikte taşıyabilirsin.";

struct SayfaSiralama : ::testing::Test {
    SiralaAraci arac;
    TekBelgeDuzenegi t{arac};

    // Button `i` (0 left, 1 right) of row `satir` (0 start/end, 1 one step, 2 reverse/reset).
    void dugme(int satir, int i) {
        const ui::Dikd r = TekBelgeDuzenegi::PANEL;
        // The wrapped height of the text moves the buttons, so it is measured and not fixed.
        const float ust = r.y + 20 + t.u.ui.yazi_olc_sarili(ALT_BASLIK, 12, r.w) + 2 + 8;
        const float d = (r.w - 8) / 2;
        // The two buttons share the width with a gap of 8, and the rows are 44 apart: row 2 is
        // clicked at ust + 88 + 18.
        t.tikla(r.x + (i == 0 ? d / 2 : d + 8 + d / 2), ust + static_cast<float>(satir) * 44 + 18);
    }
};

// hedef is the place among the pages that stay, not a slot in the old order. Moving {1} to 2
// leaves 0, 2, 3, 4, 5 and inserts 1 after the 2. Values out of range are held to the ends: 6 with
// four pages left means 4, and -3 means 0.
TEST(SiralamaHamlesi, SecilenleriTasi) {
    struct Durum {
        std::set<int32_t> secili;
        int32_t hedef;
        std::vector<int32_t> sira;
        std::set<int32_t> sonra_secili;
    };
    const Durum durumlar[] = {
        {{2, 4}, 0, {2, 4, 0, 1, 3, 5}, {0, 1}},     // "Başa al": pages 3, 5, 1, 2, 4, 6
        {{0, 3}, 6, {1, 2, 4, 5, 0, 3}, {4, 5}},     // "Sona al"
        {{1}, 2, {0, 2, 1, 3, 4, 5}, {2}},           // "Bir ileri"
        {{1, 4}, 0, {1, 4, 0, 2, 3, 5}, {0, 1}},     // "Bir geri" gathers before the page ahead
        {{5}, -3, {5, 0, 1, 2, 3, 4}, {0}},
    };
    for (const Durum& c : durumlar) {
        SiralaAraci a;
        a.sira = {0, 1, 2, 3, 4, 5};
        a.secili = c.secili;
        a.secilenleri_tasi(c.hedef);
        EXPECT_EQ(a.sira, c.sira);
        EXPECT_EQ(a.secili, c.sonra_secili);
    }
}

TEST_F(SayfaSiralama, PaneldekiDugmelerVeRetler) {
    EXPECT_EQ(t.neden(), u"Önce bir PDF seçin.");
    t.ac(6);
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t.neden(), u"Sıra değişmedi.");
    // Plain click selects one, Ctrl adds.
    const ui::Nokta a = t.hucre(2, 6), b = t.hucre(4, 6);
    t.tikla(a.x, a.y);
    t.ctrl = true;
    t.tikla(b.x, b.y);
    t.ctrl = false;
    EXPECT_EQ(arac.secili, (std::set<int32_t>{2, 4}));
    dugme(0, 0);  // "Başa al"
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{2, 4, 0, 1, 3, 5}));
    EXPECT_EQ(arac.secili, (std::set<int32_t>{0, 1}));
    dugme(1, 0);  // "Bir geri" is disabled at the start
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{2, 4, 0, 1, 3, 5}));
    dugme(1, 1);  // "Bir ileri"
    // The selected pages 2 and 4 move as one block, so page 0 passes in front of both.
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{0, 2, 4, 1, 3, 5}));
    std::u16string metin;
    EXPECT_TRUE(arac.dogrula(metin));
    dugme(2, 0);  // "Ters çevir" twice restores it
    dugme(2, 0);
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{0, 2, 4, 1, 3, 5}));
    dugme(2, 1);  // "Sıfırla"
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t.neden(), u"Sıra değişmedi.");
}

TEST_F(SayfaSiralama, SuruklemeYeniSiraIsKaydeder) {
    t.ac(4);
    arac.secili = {3};
    // Drag page 1 (unselected) onto the slot after page 3.
    const ui::Nokta bas = t.hucre(0, 4), hedef = t.hucre(2, 4);
    t.u.ui.fare_konumu(bas.x, bas.y);
    t.u.ui.fare_basildi(false);
    t.kare();
    for (float k : {0.3f, 0.7f, 1.0f}) {
        // Moves in three steps along one row, ending 60 right of the middle of cell 2, in its
        // right half, which is the slot after it.
        t.u.ui.fare_konumu(bas.x + (hedef.x + 60 - bas.x) * k, bas.y);
        t.kare();
    }
    t.u.ui.fare_birakildi();
    t.kare();
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{1, 2, 0, 3}));
    // The selection still names position 3, where page 3 has stayed, because the drag moved only
    // pages before it.
    EXPECT_EQ(arac.secili, (std::set<int32_t>{3}));  // the dragged page is not selected

    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mesaj, u"Yeni sırayla 4 sayfalık PDF kaydedildi.");
    const std::string cikti = tov::daralt(s->ciktilar.at(0));
    EXPECT_NE(cikti.find("/cikti/SayfaSirala_"), std::string::npos) << cikti;
    // Each page's width shows its original place, so the file must follow the order 1, 2, 0, 3.
    EXPECT_EQ(ortak::sayfa_genislikleri(cikti), (std::vector<double>{301, 302, 300, 303}));
    EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
    t.yeni_islem();
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{0, 1, 2, 3}));
    arac.ornek_ayarla(t.u);
    EXPECT_EQ(arac.sira, (std::vector<int32_t>{3, 2, 1, 0}));
}

// Every gesture on a grid scrolled by the wheel, fed as the window feeds it: a move, the
// press and the release each in a frame of their own. A press that does not move is a
// click whatever the offset, and a drag drops where the pointer is in the scrolled grid.
TEST(SiralamaKaydirilmis, HerHareketKaydirilmisIzgaradaDogruCalisir) {
    constexpr int32_t N = 40;
    constexpr int32_t YERINDE = -1, BANT = -2;  // released where pressed; held in the bottom band
    struct Durum {
        const char* ad;
        int centik;                  // wheel notches down before the gesture
        std::set<int32_t> secili;
        int32_t capa;
        bool ctrl, shift;            // held at the release
        int32_t basilan;             // position pressed at its middle, or in the bottom band
        bool bantta_bas;             // pressed where the cell lies under the bottom band
        int32_t hedef;               // left half of this position, YERINDE or BANT
        std::set<int32_t> beklenen;  // selection after
        std::vector<std::pair<int32_t, int32_t>> yer;  // (page, its new position) checked
    };
    const Durum durumlar[] = {
        {"tık", 1, {}, -1, false, false, 5, false, YERINDE, {5}, {}},
        {"seçiliyken tık", 1, {0, 7}, 7, false, false, 7, false, YERINDE, {7}, {}},
        {"Ctrl", 1, {5}, 5, true, false, 7, false, YERINDE, {5, 7}, {}},
        {"Shift", 1, {5}, 5, false, true, 10, false, YERINDE, {5, 6, 7, 8, 9, 10}, {}},
        {"uzakta tık", 6, {}, -1, false, false, 13, false, YERINDE, {13}, {}},
        {"bantta basılı durmak", 1, {}, -1, false, false, 9, true, YERINDE, {9}, {}},
        {"sürükle", 1, {}, -1, false, false, 5, false, 9, {}, {{5, 8}, {8, 7}, {9, 9}}},
        {"uzakta sürükle", 6, {}, -1, false, false, 15, false, 12, {}, {{15, 12}, {12, 13}}},
        {"seçimi sürükle", 1, {4, 6}, 6, false, false, 6, false, 10, {8, 9}, {{4, 8}, {6, 9}, {7, 5}}},
        {"banda sürükle", 1, {}, -1, false, false, 5, false, BANT, {}, {}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        SiralaAraci arac;
        TekBelgeDuzenegi t{arac};
        ui::Baglam& b = t.u.ui;
        t.ac(N);
        const auto ofset = [&] { return b.kaydirma_degeri(arac.izgara.kimlik); };
        const auto dinlen = [&] {
            for (int i = 0; i < 60; ++i) t.kare();
        };
        const ui::Dikd izgara{TekBelgeDuzenegi::ALAN.x, TekBelgeDuzenegi::ALAN.y + 78,
                              TekBelgeDuzenegi::ALAN.w, TekBelgeDuzenegi::ALAN.h - 78};
        const float bant_y = izgara.y + izgara.h - 10 - 20;  // 20 inside the 40-DIP band
        b.fare_konumu(izgara.x + izgara.w / 2, izgara.y + izgara.h / 2);
        b.tekerlek(-90.0f * static_cast<float>(c.centik));
        dinlen();
        const float o = ofset();
        ASSERT_NEAR(o, 99.0f * static_cast<float>(c.centik), 0.5f);

        const auto ekranda = [&](int32_t konum) {
            const ui::Nokta m = t.hucre(konum, N);
            return ui::Nokta{m.x, m.y - o};
        };
        arac.secili = c.secili;
        arac.capa = c.capa;
        ui::Nokta bas = ekranda(c.basilan);
        if (c.bantta_bas) bas.y = bant_y;
        b.fare_konumu(bas.x, bas.y);
        t.kare();
        b.fare_basildi(false);
        t.kare();
        if (c.hedef == YERINDE) {
            for (int i = 0; i < 30; ++i) t.kare();  // held still
        } else {
            const ui::Nokta hedef = c.hedef == BANT ? ui::Nokta{bas.x, bant_y} : ui::Nokta{ekranda(c.hedef).x - 60, ekranda(c.hedef).y};
            for (float k : {0.25f, 0.5f, 0.75f, 1.0f}) {
                b.fare_konumu(bas.x + (hedef.x - bas.x) * k, bas.y + (hedef.y - bas.y) * k);
                t.kare();
            }
            if (c.hedef == BANT) for (int i = 0; i < 200; ++i) t.kare();  // held there
        }
        t.ctrl = c.ctrl;
        t.shift = c.shift;
        b.fare_birakildi();
        t.kare();

        EXPECT_EQ(arac.secili, c.beklenen);
        std::vector<int32_t> beklenen_sira(N);
        for (int32_t i = 0; i < N; ++i) beklenen_sira[static_cast<size_t>(i)] = i;
        if (c.hedef == YERINDE) {
            EXPECT_EQ(arac.sira, beklenen_sira);
            EXPECT_NEAR(ofset(), o, 0.5f);  // a press held still never scrolls
        }
        for (const auto& [sayfa, konum] : c.yer) EXPECT_EQ(arac.sira.at(static_cast<size_t>(konum)), sayfa);
        if (c.hedef == BANT) {
            // Scrolled while held there, and dropped where the pointer stood at the last
            // offset.
            EXPECT_GT(ofset(), o + 300);
            const int32_t yuva = birakma_yuvasi(izgara_duzeni(izgara, 156, N), ofset(), bas.x, bant_y);
            EXPECT_GT(yuva, 12);
            const auto yeri = std::find(arac.sira.begin(), arac.sira.end(), 5) - arac.sira.begin();
            EXPECT_EQ(yeri, yuva - 1);
        }
    }
}

TEST(SiralamaGorunumu, IkiPalette) {
    const char* cikti = std::getenv("TOVUSKE_KARE_KLASORU");
    for (bool koyu : {false, true}) {
        SiralaAraci a;
        TekBelgeDuzenegi t(a);
        t.u.ui.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
        t.ac(7);
        // Set after opening, which puts the pages in their original order; the selected positions
        // 0 and 1 then show pages 2 and 4.
        a.sira = {2, 4, 0, 1, 3, 5, 6};
        a.secili = {0, 1};
        for (int i = 0; i < 30; ++i) {
            t.kare();
            t.d.onizlemeleri_isle();
        }
        if (cikti) {
            EXPECT_TRUE(png_yaz(t.d.goruntu(), std::string(cikti) + "/sirala_araci_" + (koyu ? "koyu" : "acik") + ".png"));
        }
    }
}

}  // namespace
