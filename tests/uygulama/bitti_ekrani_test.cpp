// The finished screen: its texts and size bars, what it offers for one output, several
// and none, its compact form, and the buttons.
#include <gtest/gtest.h>

#include <string>

#include "ekran_duzenegi.h"

namespace {

// At 1200 × 800 the panel's inner rectangle is (856, 92, 304, 672), tall enough for every
// result: the buttons stand 144 above its bottom (764).
constexpr float IC_X = 856, IC_W = 304, IC_ALT = 764;

struct BittiEkrani : ::testing::Test {
    EkranDuzenegi d{1200, 800};
    std::vector<std::u16string> acilanlar, gosterilenler;
    bool masaustu_acar = true;  // false: no program or file manager answers
    void SetUp() override {
        d.u.dosya_acici = [this](std::u16string_view yol) {
            acilanlar.emplace_back(yol);
            return masaustu_acar;
        };
        d.u.klasorde_gosterici = [this](std::u16string_view yol, std::function<void()> olmadi) {
            gosterilenler.emplace_back(yol);
            if (!masaustu_acar) olmadi();
        };
        d.u.araci_ac(d.araclar[5]);
    }
    void goster(IsSonucu sonuc) {
        d.u.gosterilen_sonuc = std::move(sonuc);
        d.kare();
    }
};

TEST_F(BittiEkrani, SikistirmaBoyutlari) {
    IsSonucu s;
    s.ciktilar = {u"/yok/klasor/Sikistir_1.pdf"};
    s.mesaj = u"PDF sıkıştırıldı.";
    s.boyut_var = true;
    s.once = 4'000'000;
    s.sonra = 1'000'000;
    goster(s);
    for (std::u16string_view metin :
         {u"Tamamlandı", u"PDF sıkıştırıldı.", u"%75 küçüldü", u"Önce", u"Sonra", u"3,8 MB",
          u"977 KB", u"Sikistir_1.pdf", u"0 KB  ·  İndirilenler", u"Dosyayı Aç", u"Klasörde Göster",
          u"Yeni İşlem"})
        EXPECT_NE(d.yazi(metin), nullptr) << std::string(metin.begin(), metin.end());
    // The bars: track (cw − 136) wide from x + 14 + 58, the "Sonra" bar a quarter of it.
    const float iz = IC_W - 28 - 136;
    std::vector<float> cubuklar;
    for (const sahte::Kayit& k : d.dolgular(5))
        if (k.r.x == IC_X + 14 + 58) cubuklar.push_back(k.r.w);
    ASSERT_EQ(cubuklar.size(), 4u);  // track, bar; track, bar
    EXPECT_FLOAT_EQ(cubuklar[0], iz);
    EXPECT_FLOAT_EQ(cubuklar[1], iz);
    EXPECT_FLOAT_EQ(cubuklar[3], iz / 4);
}

TEST_F(BittiEkrani, BirCiktiAcilirVeKlasordeGosterilir) {
    IsSonucu s;
    s.ciktilar = {u"/yok/klasor/SayfaSil_1.pdf"};
    s.mesaj = u"3 sayfa silindi.";
    goster(s);
    d.tikla(IC_X + 150, IC_ALT - 144 + 22);
    EXPECT_EQ(acilanlar, std::vector<std::u16string>{u"/yok/klasor/SayfaSil_1.pdf"});
    d.tikla(IC_X + 150, IC_ALT - 144 + 52 + 20);
    EXPECT_EQ(gosterilenler, std::vector<std::u16string>{u"/yok/klasor/SayfaSil_1.pdf"});
}

TEST_F(BittiEkrani, CokCiktiKlasoruAcar) {
    IsSonucu s;
    s.ciktilar = {u"/yok/Bol_1/a - Parça 1.pdf", u"/yok/Bol_1/a - Parça 2.pdf",
                  u"/yok/Bol_1/a - Parça 3.pdf"};
    s.klasor = u"/yok/Bol_1";
    s.mesaj = u"PDF 3 parçaya bölündü.";
    goster(s);
    EXPECT_NE(d.yazi(u"Klasörü Aç"), nullptr);
    EXPECT_NE(d.yazi(u"Bol_1"), nullptr);
    EXPECT_NE(d.yazi(u"3 dosya  ·  İndirilenler"), nullptr);
    d.tikla(IC_X + 150, IC_ALT - 144 + 22);
    EXPECT_EQ(acilanlar, std::vector<std::u16string>{u"/yok/Bol_1"});
}

// When the desktop starts nothing for a button, a toast says so, one per press.
TEST_F(BittiEkrani, AcilamayinceBildirimGelir) {
    masaustu_acar = false;
    IsSonucu tek;
    tek.ciktilar = {u"/yok/klasor/SayfaSil_1.pdf"};
    IsSonucu coklu;
    coklu.ciktilar = {u"/yok/Bol_1/a - Parça 1.pdf", u"/yok/Bol_1/a - Parça 2.pdf"};
    coklu.klasor = u"/yok/Bol_1";
    const struct {
        const char* dugme;
        IsSonucu* sonuc;
        float y;
        std::u16string bildirim;
    } durumlar[] = {
        {"Dosyayı Aç", &tek, IC_ALT - 144 + 22, u"PDF görüntüleyici açılamadı."},
        {"Klasörde Göster", &tek, IC_ALT - 144 + 52 + 20, u"Dosya yöneticisi açılamadı."},
        {"Klasörü Aç", &coklu, IC_ALT - 144 + 22, u"Dosya yöneticisi açılamadı."},
    };
    for (const auto& c : durumlar) {
        d.u.bildirimler.clear();
        goster(*c.sonuc);
        d.tikla(IC_X + 150, c.y);
        ASSERT_EQ(d.u.bildirimler.size(), 1u) << c.dugme;
        EXPECT_EQ(d.u.bildirimler[0].metin, c.bildirim) << c.dugme;
        EXPECT_EQ(d.u.bildirimler[0].tur, BILDIRIM_HATA) << c.dugme;
    }
    masaustu_acar = true;
    d.u.bildirimler.clear();
    d.tikla(IC_X + 150, IC_ALT - 144 + 22);
    EXPECT_TRUE(d.u.bildirimler.empty());
}

// A job that wrote nothing leaves nothing to name or open; "Yeni İşlem" remains.
TEST_F(BittiEkrani, CiktisizSonucAdVeAcmaDugmesiGostermez) {
    IsSonucu s;
    s.mesaj = u"Bitti.";
    goster(s);
    for (std::u16string_view metin :
         {u"Dosyayı Aç", u"Klasörü Aç", u"Klasörde Göster", u"Klasörde"})
        EXPECT_EQ(d.yazi(metin), nullptr) << std::string(metin.begin(), metin.end());
    for (const sahte::Kayit& k : d.yazilar()) EXPECT_FALSE(k.metin.ends_with(u"İndirilenler"));
    EXPECT_NE(d.yazi(u"Tamamlandı"), nullptr);
    const sahte::Kayit* yeni = d.yazi(u"Yeni İşlem");
    ASSERT_NE(yeni, nullptr);
    d.tikla(orta_x(*yeni), orta_y(*yeni));
    EXPECT_FALSE(d.u.gosterilen_sonuc);
    EXPECT_TRUE(acilanlar.empty());
}

// Below its needed height the badge shrinks and the last two buttons stand side by side.
TEST_F(BittiEkrani, KisaPanelSikisir) {
    EkranDuzenegi kucuk(860, 600);  // inner height 472, less than the 498 sizes need
    kucuk.u.araci_ac(kucuk.araclar[5]);
    IsSonucu s;
    s.ciktilar = {u"/yok/a.pdf"};
    s.boyut_var = true;
    s.once = 100;
    s.sonra = 150;  // larger than its input: the bar outgrows its track
    kucuk.u.gosterilen_sonuc = s;
    kucuk.kare();
    const sahte::Kayit* goster = kucuk.yazi(u"Klasörde");
    const sahte::Kayit* yeni = kucuk.yazi(u"Yeni İşlem");
    ASSERT_NE(goster, nullptr);
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(kucuk.yazi(u"Klasörde Göster"), nullptr);
    EXPECT_NEAR(goster->r.y, yeni->r.y, 0.01);
    EXPECT_NE(kucuk.yazi(u"%-50 küçüldü"), nullptr);
    const float m = 1 - (498.0f - 472.0f) / 60;
    bool rozet = false;
    for (const sahte::Kayit& k : kucuk.durum->kayitlar)
        rozet |= k.tur == sahte::Tur::elips && std::abs(k.r.w - 68 * m) < 0.01f;
    EXPECT_TRUE(rozet);
}

TEST_F(BittiEkrani, YeniIslemSonucuKapatir) {
    IsSonucu s;
    s.ciktilar = {u"/yok/a.pdf"};
    goster(s);
    d.tikla(IC_X + 150, IC_ALT - 144 + 52 + 48 + 20);
    EXPECT_FALSE(d.u.gosterilen_sonuc);
    EXPECT_EQ(d.araclar[5]->sonuc_kapandi_sayisi, 1);
    EXPECT_EQ(d.u.gecerli_arac, d.araclar[5]);
}

}  // namespace
