// The toasts: their life and stacking on the fake clock, a click, and that the topmost
// layer takes the pointer.
#include <gtest/gtest.h>

#include "ekran_duzenegi.h"

namespace {

// The text record of a toast and the box it stands in (the text starts 44 into it).
const sahte::Kayit* bildirim(const EkranDuzenegi& d, std::u16string_view metin) {
    return d.yazi(metin);
}

TEST(Bildirimler, OmruVeSolmasi) {
    EkranDuzenegi d;
    d.kare();
    d.u.bildirim_goster(u"İşlem iptal edildi.", 0);
    d.kare(0.1f);
    ASSERT_NE(bildirim(d, u"İşlem iptal edildi."), nullptr);
    d.kare(4.767f - 0.1f);  // 4.767 s old: still fully there
    EXPECT_FLOAT_EQ(bildirim(d, u"İşlem iptal edildi.")->renk.a, 1);
    d.kare(0.2f);  // 4.967 s: from 4.867 s the opacity falls linearly to 0 at 5.2 s
    EXPECT_NEAR(bildirim(d, u"İşlem iptal edildi.")->renk.a, 3 * (5.2f - 4.967f), 0.01f);
    d.kare(0.232f);  // 5.199 s
    ASSERT_NE(bildirim(d, u"İşlem iptal edildi."), nullptr);
    d.kare(0.002f);  // 5.201 s: gone, and nothing more asks for frames
    EXPECT_EQ(bildirim(d, u"İşlem iptal edildi."), nullptr);
    EXPECT_TRUE(d.u.bildirimler.empty());
    EXPECT_FALSE(d.kare());
}

TEST(Bildirimler, EnFazlaUcuUstUsteDurur) {
    EkranDuzenegi d;
    d.kare();
    for (const char16_t* m : {u"bir", u"iki", u"üç"}) d.u.bildirim_goster(m, 0);
    d.kare(1);
    const float ilk = bildirim(d, u"bir")->r.y;
    EXPECT_FLOAT_EQ(ilk, 22 + (44 - sahte::satir_yuksekligi(13)) / 2);
    EXPECT_FLOAT_EQ(bildirim(d, u"iki")->r.y, ilk + 52);
    EXPECT_FLOAT_EQ(bildirim(d, u"üç")->r.y, ilk + 104);
    d.u.bildirim_goster(u"dört", 2);
    d.kare();
    EXPECT_EQ(bildirim(d, u"bir"), nullptr);
    EXPECT_FLOAT_EQ(bildirim(d, u"iki")->r.y, ilk);
    EXPECT_FLOAT_EQ(bildirim(d, u"üç")->r.y, ilk + 52);
    EXPECT_EQ(d.u.bildirimler.size(), 3u);
}

TEST(Bildirimler, UzunIletiPencereyeSigarVeKisalir) {
    EkranDuzenegi d(860, 600);
    d.kare();
    d.u.bildirim_goster(std::u16string(300, u'a'), 2);
    d.kare(1);
    bool bulundu = false;
    for (const sahte::Kayit& y : d.yazilar())
        if (y.metin.ends_with(u"\u2026") && y.metin.starts_with(u"aaa")) {
            bulundu = true;
            EXPECT_FLOAT_EQ(y.r.x, 30 + 44);
            EXPECT_FLOAT_EQ(y.r.w, 860 - 60 - 56);
        }
    EXPECT_TRUE(bulundu);
}

// A toast over a home card takes the click: the card does not open, and the toast fades
// out within 200 ms.
TEST(Bildirimler, TiklamaUsttekiBildirimin) {
    EkranDuzenegi d(1200, 800);
    d.kare();
    d.u.bildirim_goster(u"üstteki", 0);
    d.u.bildirim_goster(std::u16string(60, u'y'), 0);  // 454 wide, from 373
    d.kare(1);
    // The second toast spans 74..118 and the first row of cards starts at 114; at x 400
    // both lie under the pointer (the second card spans 329..592).
    d.tikla(400, 116);
    EXPECT_EQ(d.u.gecerli_arac, nullptr);
    d.kare(0.1f);
    EXPECT_NE(bildirim(d, std::u16string(60, u'y')), nullptr);
    d.kare(0.11f);
    EXPECT_EQ(bildirim(d, std::u16string(60, u'y')), nullptr);
    d.tikla(400, 116);
    EXPECT_EQ(d.u.gecerli_arac, d.araclar[1]) << "with the toast gone the card takes the click";
}

// A dismissed toast keeps the ones below it in their places until it is removed.
TEST(Bildirimler, TiklananGidenceAltindakilerYerindeKalir) {
    EkranDuzenegi d(1200, 800);
    d.kare();
    d.u.bildirim_goster(u"bir", 0);
    d.u.bildirim_goster(u"iki", 0);
    d.kare(1);
    const float ilk = bildirim(d, u"bir")->r.y;
    d.tikla(600, 40);
    d.kare(0.1f);
    EXPECT_FLOAT_EQ(bildirim(d, u"iki")->r.y, ilk + 52);
    d.kare(0.11f);
    EXPECT_EQ(bildirim(d, u"bir"), nullptr);
    EXPECT_FLOAT_EQ(bildirim(d, u"iki")->r.y, ilk);
}

}  // namespace
