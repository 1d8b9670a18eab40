// Opening and leaving a tool, and the toasts.
#include "uygulama/uygulama.h"

#include <gtest/gtest.h>

#include "sahte_arac.h"

namespace {

// A fresh object has no window, tool or worker thread. Theme choice 0 is the one that follows the
// desktop, so that is the default.
TEST(Uygulama, IlkHali) {
    const Uygulama uyg;
    EXPECT_EQ(uyg.pencere, nullptr);
    EXPECT_EQ(uyg.onizleme_servisi, nullptr);
    EXPECT_TRUE(uyg.araclar.empty());
    EXPECT_EQ(uyg.gecerli_arac, nullptr);
    EXPECT_EQ(uyg.tema_secimi, 0);
    EXPECT_FALSE(uyg.is_parcacigi.joinable());
    EXPECT_FALSE(uyg.iptal_istendi.load());
    EXPECT_EQ(uyg.yuzde.load(), 0);
    EXPECT_FALSE(uyg.calisiyor);
    EXPECT_FALSE(uyg.gosterilen_sonuc.has_value());
    EXPECT_FALSE(uyg.bitti);
    EXPECT_TRUE(uyg.bildirimler.empty());
}

// At most three toasts are kept, oldest first. The clock counts nanoseconds and olusma
// milliseconds: the four are made at 1000, 1250, 1500 and 1750, so the fourth pushes out the one
// from 1000 and index 0 becomes the one from 1250.
TEST(Uygulama, DorduncuBildirimEnEskisiniAtar) {
    Uygulama uyg;
    std::int64_t zaman = 1'000'000'000;
    // Captured by reference, so each step of zaman in the loop is the time the next toast sees.
    uyg.ui.saat = [&zaman] { return zaman; };
    const std::u16string metinler[] = {u"bir", u"iki", u"üç", u"dört"};
    for (const auto& metin : metinler) {
        uyg.bildirim_goster(metin, metin == u"iki" ? BILDIRIM_HATA : BILDIRIM_BILGI);
        zaman += 250'000'000;
    }
    ASSERT_EQ(uyg.bildirimler.size(), 3u);
    EXPECT_EQ(uyg.bildirimler[0].metin, u"iki");
    EXPECT_EQ(uyg.bildirimler[0].tur, BILDIRIM_HATA);
    EXPECT_EQ(uyg.bildirimler[0].olusma, 1250u);
    EXPECT_EQ(uyg.bildirimler[1].metin, u"üç");
    EXPECT_EQ(uyg.bildirimler[2].metin, u"dört");
    EXPECT_EQ(uyg.bildirimler[2].olusma, 1750u);
    EXPECT_TRUE(uyg.ui.yeniden_ciz);
}

// Switching tools drops the shown result without the closing notice that araci_kapat gives the
// tool.
TEST(Uygulama, AracAcmakSonucuBirakirAmaAraciRahatsizEtmez) {
    Uygulama uyg;
    SahteArac birinci, ikinci;
    uyg.araci_ac(&birinci);
    uyg.gosterilen_sonuc = IsSonucu{};
    // Cleared so that the check below can only pass if the second opening asks for a redraw
    // itself.
    uyg.ui.yeniden_ciz = false;
    uyg.araci_ac(&ikinci);
    EXPECT_EQ(uyg.gecerli_arac, &ikinci);
    EXPECT_FALSE(uyg.gosterilen_sonuc.has_value());
    EXPECT_TRUE(uyg.ui.yeniden_ciz);
    EXPECT_EQ(birinci.sonuc_kapandi_sayisi, 0);
}

// The notice depends on a result being shown, not on a tool being open.
TEST(Uygulama, KapatmakSonucGosterilirkenAraciBirKezHaberdarEder) {
    Uygulama uyg;
    SahteArac arac;
    uyg.araci_ac(&arac);
    uyg.gosterilen_sonuc = IsSonucu{};
    uyg.araci_kapat();
    EXPECT_EQ(arac.sonuc_kapandi_sayisi, 1);
    EXPECT_EQ(uyg.gecerli_arac, nullptr);
    EXPECT_FALSE(uyg.gosterilen_sonuc.has_value());

    // Reopened with no result, so closing must leave the count at 1.
    uyg.araci_ac(&arac);
    uyg.araci_kapat();
    EXPECT_EQ(arac.sonuc_kapandi_sayisi, 1);
    uyg.araci_kapat();  // nothing open
    EXPECT_EQ(arac.sonuc_kapandi_sayisi, 1);
}

// calisiyor is false on a new object, so the conditional close goes through.
TEST(Uygulama, BostaykenKapatmakKapatir) {
    Uygulama uyg;
    SahteArac arac;
    uyg.araci_ac(&arac);
    uyg.araci_kapat_bostaysa();
    EXPECT_EQ(uyg.gecerli_arac, nullptr);
}

}  // namespace
