// The rotate tool: turns summed by the buttons and double-clicks, kept modulo 360, its
// refusals, and its job through the application's job runner.
#include "araclar/dondur_araci.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "ortak/ornek_pdf.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tek_belge_duzenegi.h"
#include "tov/metin.h"

namespace {

// arac comes before t because t is constructed with a reference to it.
struct Dondurme : ::testing::Test {
    DondurAraci arac;
    TekBelgeDuzenegi t{arac};

    // The i-th button (0, 1, 2) of the turn row (satir 0) or of the selection row (1).
    void dugme(int satir, int i) {
        // Recomputes the panel's layout to find a button. The hint above the buttons wraps to the
        // panel's width and its text depends on the selection, so its height is measured anew on
        // each call; the sentences must match the tool's own or the clicks land elsewhere.
        ui::Dikd r = TekBelgeDuzenegi::PANEL;
        const float ust = t.u.ui.yazi_olc_sarili(
            arac.secili.empty()
                ? u"Seçim yok: düğmeler tüm sayfalara uygulanır. Sayfalara tıklayarak seçebilirsin."
                : tov::genislet(std::to_string(arac.secili.size())) +
                      u" sayfa seçili. Düğmeler yalnız bunlara uygulanır.",
            12, r.w);
        // Three equal buttons with two gaps of 8 between them. The click goes to the middle of
        // button i, and the second row starts 50 below the first.
        const float m = (r.w - 16) / 3;
        const float y = r.y + 20 + ust + 2 + 8 + (satir == 0 ? 21 : 50 + 17);
        t.tikla(r.x + static_cast<float>(i) * (m + 8) + m / 2, y);
    }
};

// The next document's pages stand still from the start: none turns back from the angle
// the same page of the old one had, so the frames stop as soon as its thumbnails are in.
TEST_F(Dondurme, YeniBelgeninSayfalariDonmedenAcilir) {
    t.ac(4);
    arac.dondur(90);
    for (int i = 0; i < 120; ++i) {
        t.kare();
        t.d.onizlemeleri_isle();
    }
    ASSERT_FALSE(t.kare());
    ortak::ornek_pdf(t.klasor / "iki.pdf", {300, 301, 302, 303});
    arac.dosya_ekle(t.u, {tov::genislet(t.klasor / "iki.pdf")});
    int kare = 0;
    for (bool daha = true; daha && kare < 60; ++kare) {
        daha = t.kare();
        t.d.onizlemeleri_isle();
    }
    EXPECT_LE(kare, 6);
}

TEST(DondurmeAcisi, NormalBicim) {
    // Results lie from 0 up to but not including 360. The negative cases matter because C++'s %
    // keeps the sign: -90 % 360 is -90, while 270 is wanted.
    const std::pair<int32_t, int32_t> durumlar[] = {{0, 0},     {90, 90},   {-90, 270}, {360, 0},
                                                    {450, 90},  {-180, 180}, {-360, 0}, {-270, 90}};
    for (auto [aci, normal] : durumlar) EXPECT_EQ(normal_aci(aci), normal) << aci;
}

TEST_F(Dondurme, DugmelerToplarDortCeyrekHicDegildir) {
    t.ac(4);
    EXPECT_EQ(t.neden(), u"Döndürülecek sayfa yok.");
    // The sum reaches 360 and is kept as 0, so the tool again reports that there is nothing to
    // turn.
    for (int i = 0; i < 4; ++i) dugme(0, 1);  // clockwise 90° four times
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(t.neden(), u"Döndürülecek sayfa yok.");
    dugme(0, 0);  // counter-clockwise, then clockwise: nothing
    dugme(0, 1);
    EXPECT_EQ(t.neden(), u"Döndürülecek sayfa yok.");

    // Pages 2 and 3 selected: 180° turns only those; "Hiçbiri" makes the next press
    // apply to every page.
    const ui::Nokta a = t.hucre(1, 4), b = t.hucre(2, 4);
    // Plain clicks add up: the second one keeps the first page selected. The set holds zero-based
    // indexes, so pages 2 and 3 are 1 and 2.
    t.tikla(a.x, a.y);
    t.tikla(b.x, b.y);
    EXPECT_EQ(arac.secili, (std::set<int32_t>{1, 2}));
    dugme(0, 2);
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{0, 180, 180, 0}));
    dugme(1, 1);
    EXPECT_TRUE(arac.secili.empty());
    dugme(0, 0);
    // Kept angles may be negative: 0 - 90 stays -90, while 180 - 90 gives 90. All four differ from
    // 0, so all four count as turning.
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{-90, 90, 90, -90}));
    EXPECT_EQ(arac.donen_sayisi(), 4);
    dugme(1, 2);  // "Sıfırla"
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{0, 0, 0, 0}));
    dugme(1, 0);  // "Tümü"
    EXPECT_EQ(arac.secili.size(), 4u);
}

TEST_F(Dondurme, CiftTiklamaYalnizOSayfayiDondururIsNormalBicimiKaydeder) {
    EXPECT_EQ(t.neden(), u"Önce bir PDF seçin.");
    t.ac(3);
    // Page 1 is selected so that a double-click wrongly applied to the selection would show up in
    // its angle.
    arac.secili = {0};
    const ui::Nokta p = t.hucre(2, 3);
    t.tikla(p.x, p.y);
    t.tikla(p.x, p.y, true);  // the double-click's second press
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{0, 0, 90}));
    // Set negative by hand to show that the job writes the normal form: -90 is saved as 270. Page
    // 2 stays at 0 and is not counted in the message.
    arac.acilar[0] = -90;
    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mesaj, u"2 sayfa döndürüldü.");
    ASSERT_EQ(s->ciktilar.size(), 1u);
    const std::string cikti = tov::daralt(s->ciktilar[0]);
    EXPECT_NE(cikti.find("/cikti/SayfaDondur_"), std::string::npos) << cikti;
    EXPECT_EQ(ortak::sayfa_acilari(cikti), (std::vector<int>{270, 0, 90}));
    EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
    t.yeni_islem();
    // The document stays open after a new start: there are still three angles, all back at 0.
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{0, 0, 0}));
    EXPECT_TRUE(arac.secili.empty());
    arac.ornek_ayarla(t.u);
    EXPECT_EQ(arac.acilar, (std::vector<int32_t>{90, 90, 90}));
}

TEST(DondurmeGorunumu, IkiPalette) {
    const char* cikti = std::getenv("TOVUSKE_KARE_KLASORU");
    for (bool koyu : {false, true}) {
        DondurAraci a;
        TekBelgeDuzenegi t(a);
        t.u.ui.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
        t.ac(6);
        // Covers each quarter turn, one of them negative, with one turned and one unturned page...
        // both inside and outside the selection.
        a.acilar = {90, 0, 180, -90, 0, 0};
        a.secili = {1, 2};
        // Drawing and preview work alternate, so finished thumbnails can appear in later frames
        // before the picture is taken.
        for (int i = 0; i < 30; ++i) {
            t.kare();
            t.d.onizlemeleri_isle();
        }
        // Without the variable the frames are still drawn, but no picture is written.
        if (cikti) {
            EXPECT_TRUE(png_yaz(t.d.goruntu(), std::string(cikti) + "/dondur_araci_" + (koyu ? "koyu" : "acik") + ".png"));
        }
    }
}

}  // namespace
