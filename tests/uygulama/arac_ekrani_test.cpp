// The tool screen: the header, the panel's three states (no input, idle, running), the
// output folder's name and the start button's rules.
#include <gtest/gtest.h>

#include "ekran_duzenegi.h"
#include "platform/pencere/pencere.h"

namespace {

// At 1200 × 800 the panel is 340 wide at x 838, y 74; its inner rectangle starts at
// (856, 92) and is 304 × 672; the bottom block (118 idle, 104 running) ends at 764.
constexpr float IC_X = 856, IC_W = 304, IC_ALT = 764;

struct AracEkrani : ::testing::Test {
    EkranDuzenegi d;
    OrnekArac* sil = nullptr;
    void SetUp() override {
        sil = d.araclar[2];
        d.u.araci_ac(sil);
        d.kare();
    }
};

TEST_F(AracEkrani, BaslikVeAlanlar) {
    EXPECT_NE(d.yazi(u"Geri"), nullptr);
    const sahte::Kayit* baslik = d.yazi(u"Sayfa Sil");
    ASSERT_NE(baslik, nullptr);
    EXPECT_FLOAT_EQ(baslik->r.x, 170);
    EXPECT_FLOAT_EQ(baslik->r.w, 1200 - 192);
    ASSERT_FALSE(sil->alanlar.empty());
    const ui::Dikd alan = sil->alanlar.back();
    EXPECT_FLOAT_EQ(alan.x, 22);
    EXPECT_FLOAT_EQ(alan.y, 74);
    EXPECT_FLOAT_EQ(alan.w, 1200 - 62 - 340);
    EXPECT_FLOAT_EQ(alan.h, 800 - 92);
}

TEST_F(AracEkrani, GirdisizIpucuAracinTurune) {
    struct Durum {
        int arac;
        const char16_t* ipucu;
    };
    for (const Durum& t : std::vector<Durum>{
             {2, u"Bir PDF dosyasını pencereye sürükleyip bırak ya da Dosya Seç'e tıkla."},
             {0, u"PDF dosyalarını pencereye sürükleyip bırak ya da Dosya Seç'e tıkla."},
             {6, u"Resimleri pencereye sürükleyip bırak ya da Dosya Seç'e tıkla."}}) {
        d.u.araci_ac(d.araclar[static_cast<std::size_t>(t.arac)]);
        d.kare();
        EXPECT_NE(d.yazi(u"Başlamak için"), nullptr) << t.arac;
        EXPECT_NE(d.yazi(t.ipucu), nullptr) << t.arac;
    }
}

TEST_F(AracEkrani, SeceneklerVeKayitYeri) {
    sil->eklenenler.push_back({u"/tmp/a.pdf"});
    d.u.kayit_klasoru = u"/ev/ben/Çıktılar";
    d.kare();
    ASSERT_FALSE(sil->secenekler.empty());
    const ui::Dikd s = sil->secenekler.back();
    EXPECT_FLOAT_EQ(s.x, IC_X);
    EXPECT_FLOAT_EQ(s.y, 92);
    EXPECT_FLOAT_EQ(s.w, IC_W);
    EXPECT_FLOAT_EQ(s.h, IC_ALT - 118 - 92);
    for (std::u16string_view metin :
         {u"Kayıt yeri", u"Çıktılar", u"Değiştir", u"Sayfaları Sil ve Kaydet"})
        EXPECT_NE(d.yazi(metin), nullptr) << std::string(metin.begin(), metin.end());
}

TEST(KayitYeri, KlasorunSonAdi) {
    EkranDuzenegi d;
    for (const auto& [klasor, metin] : std::vector<std::pair<std::u16string, std::u16string>>{
             {u"", u"İndirilenler"},
             {u"/ev/ben/Çıktılar", u"Çıktılar"},
             {u"D:\\Çıktılar", u"Çıktılar"},
             {u"Belgeler", u"Belgeler"},
             // A folder chosen as "/" or written with a trailing separator still has a name.
             {u"/", u"/"},
             {u"/ev/ben/", u"ben"}}) {
        d.u.kayit_klasoru = klasor;
        EXPECT_EQ(d.u.kayit_yeri_metni(), metin);
    }
}

// A refused start explains itself on hover; Enter starts only an enabled job.
TEST_F(AracEkrani, KapaliBaslatmaNedeniniSoyler) {
    sil->eklenenler.push_back({u"/tmp/a.pdf"});
    sil->red_ = u"Silinecek sayfaları seçin.";
    const float by = IC_ALT - 118;
    d.git(IC_X + 100, by + 24 + 44 + 20);
    EXPECT_EQ(d.u.ui.ipucu, u"Silinecek sayfaları seçin.");
    d.tus(platform::TUS_GIRIS);
    EXPECT_FALSE(d.u.calisiyor);
    sil->red_.clear();
    d.tus(platform::TUS_GIRIS);
    EXPECT_TRUE(d.u.calisiyor);
}

TEST_F(AracEkrani, CalisirkenIlerlemeSureVeIptal) {
    sil->eklenenler.push_back({u"/tmp/a.pdf"});
    d.u.calisiyor = true;
    d.u.yuzde = 0;
    d.u.baslama_ani = d.u.simdi_ms();
    d.kare(0.3f);
    // For the first 400 ms at 0 % the plain track, then the busy stripe (drawn clipped).
    auto mesgul = [&] {
        for (const sahte::Kayit& k : d.durum->kayitlar)
            if (k.tur == sahte::Tur::doldur && k.kirpik && k.kirpma.w == IC_W && k.kirpma.h == 8)
                return true;
        return false;
    };
    EXPECT_FALSE(mesgul());
    d.kare(0.2f);
    EXPECT_TRUE(mesgul());
    d.u.yuzde = 42;
    d.u.baslama_ani = d.u.simdi_ms() - 65'000;
    d.kare();
    EXPECT_FALSE(mesgul());
    EXPECT_NE(d.yazi(u"İşleniyor…"), nullptr);
    EXPECT_NE(d.yazi(u"42%"), nullptr);
    EXPECT_NE(d.yazi(u"Geçen süre: 1:05"), nullptr);
    d.u.baslama_ani = d.u.simdi_ms() - 9'000;
    d.kare();
    EXPECT_NE(d.yazi(u"Geçen süre: 0:09"), nullptr);

    // "Geri", Escape and the main area take nothing while the job runs.
    d.tikla(60, 38);
    d.tus(platform::TUS_KACIS);
    EXPECT_EQ(d.u.gecerli_arac, sil);

    // "İptal" sets the flag and is disabled from the next frame on, which says the job
    // is stopping.
    const float by = IC_ALT - 104;
    const ui::Renk etkin = d.yazi(u"İptal")->renk;
    d.tikla(IC_X + 100, by + 72 + 19);
    EXPECT_TRUE(d.u.iptal_istendi);
    d.kare();
    EXPECT_NE(d.yazi(u"İptal ediliyor…"), nullptr);
    EXPECT_EQ(d.yazi(u"İşleniyor…"), nullptr);
    EXPECT_NE(d.yazi(u"İptal")->renk.r, etkin.r);
    EXPECT_FLOAT_EQ(d.yazi(u"İptal")->renk.r, d.u.ui.tema.renkler[7].r);
    d.u.calisiyor = false;  // no thread was started: nothing to join
}

TEST_F(AracEkrani, GeriAnaEkranaDoner) {
    d.tikla(60, 38);
    EXPECT_EQ(d.u.gecerli_arac, nullptr);
}

}  // namespace
