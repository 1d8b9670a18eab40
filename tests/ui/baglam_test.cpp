// Press rules, the frame and device handling of ui::Baglam on the recording back end.
#include "ui/baglam.h"

#include <gtest/gtest.h>

#include "ortak_ui/sahte_cizim.h"

namespace {

using ui::Dikd;
using ui::Kimlik;

const Kimlik DUGME = ui::kimlik_uret("dugme");
const Dikd ALAN{100, 100, 80, 30};
constexpr float KARE = 1.0f / 60;

struct Basma : ::testing::Test {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    bool tiklandi = false;
    bool ustunde = false;
    // One frame with the button drawn.
    void kare() {
        d.kare(KARE, [&] {
            ustunde = b.uzerinde(DUGME, ALAN);
            tiklandi = b.tiklandi(DUGME, ALAN);
        });
    }
};

TEST_F(Basma, BosYereBasipDugmedeBirakmakTiklamaz) {
    b.fare_konumu(10, 10);
    b.fare_basildi(false);
    kare();
    EXPECT_FALSE(tiklandi);
    EXPECT_EQ(b.aktif_kimlik, 1u);
    b.fare_konumu(120, 110);  // dragged over the button
    kare();
    EXPECT_FALSE(ustunde);
    b.fare_birakildi();
    kare();
    EXPECT_FALSE(tiklandi);
    EXPECT_EQ(b.aktif_kimlik, 0u);
    kare();
    EXPECT_TRUE(ustunde);
}

TEST_F(Basma, KarelerArasindaBasipBirakmakTiklar) {
    b.fare_konumu(120, 110);
    kare();
    b.fare_basildi(false);
    b.fare_birakildi();
    kare();
    EXPECT_TRUE(tiklandi);
    EXPECT_EQ(b.aktif_kimlik, 0u);
}

TEST_F(Basma, BirakipYenidenBasmakTiklarVeYeniBasmaBosta) {
    b.fare_konumu(120, 110);
    b.fare_basildi(false);
    kare();
    EXPECT_EQ(b.aktif_kimlik, DUGME);
    b.fare_birakildi();
    b.fare_basildi(false);
    kare();
    EXPECT_TRUE(tiklandi);
    EXPECT_EQ(b.aktif_kimlik, 1u);  // the second press is held and nobody took it
    kare();
    EXPECT_FALSE(ustunde);
    b.fare_birakildi();
    kare();
    EXPECT_FALSE(tiklandi);
    EXPECT_EQ(b.aktif_kimlik, 0u);
}

TEST_F(Basma, DugmeBasmayiTutarDisaridaBirakmakTiklamaz) {
    const Kimlik diger = ui::kimlik_uret("diger");
    b.fare_konumu(120, 110);
    b.fare_basildi(false);
    kare();
    b.fare_konumu(20, 20);
    bool digeri_ustunde = true;
    d.kare(KARE, [&] { digeri_ustunde = b.uzerinde(diger, {0, 0, 50, 50}); });
    EXPECT_FALSE(digeri_ustunde);
    EXPECT_EQ(b.aktif_kimlik, DUGME);
    b.fare_birakildi();
    kare();
    EXPECT_FALSE(tiklandi);
    EXPECT_EQ(b.aktif_kimlik, 0u);
}

// A grab lost while the button is held over a widget (a dialog took the activation)
// ends the press without clicking it: the user never released on it.
TEST_F(Basma, KaybolanYakalamaBirakirAmaTiklamaz) {
    b.fare_konumu(120, 110);
    b.fare_basildi(false);
    kare();
    ASSERT_EQ(b.aktif_kimlik, DUGME);
    b.fare_birakildi(true);
    kare();
    EXPECT_FALSE(tiklandi);
    EXPECT_FALSE(b.tutuluyor);
    EXPECT_EQ(b.aktif_kimlik, 0u);
    kare();
    EXPECT_TRUE(ustunde);
}

TEST_F(Basma, AyrilmakTutarkenKonumuKorur) {
    b.fare_konumu(30, 40);
    b.fare_basildi(false);
    b.fare_ayrildi();
    EXPECT_EQ(b.fare.x, 30);
    b.fare_birakildi();
    b.fare_ayrildi();
    EXPECT_EQ(b.fare.x, -1000000);
    EXPECT_EQ(b.fare.y, -1000000);
}

TEST_F(Basma, GirdiKapaliykenHicbirSeyUzerindeDegil) {
    b.fare_konumu(120, 110);
    b.girdi_acik = false;
    kare();
    EXPECT_FALSE(ustunde);
}

TEST(Kare, SureKirpilir) {
    sahte::Duzenek d;
    d.kare(0.5f);
    EXPECT_FLOAT_EQ(d.baglam.kare_suresi, 0.1f);
    d.kare(0.0001f);
    EXPECT_FLOAT_EQ(d.baglam.kare_suresi, 0.001f);
    d.kare(0.02f);
    EXPECT_NEAR(d.baglam.kare_suresi, 0.02f, 1e-6);
}

TEST(Kare, IcIceCagrilmaz) {
    sahte::Duzenek d;
    int ic_cizim = 0;
    bool ic_sonuc = false;
    const bool sonuc = d.kare(KARE, [&] {
        ic_sonuc = d.baglam.kare([&] { ++ic_cizim; });  // a dialog's loop asking for a frame
    });
    EXPECT_EQ(ic_cizim, 0);
    EXPECT_TRUE(ic_sonuc);
    EXPECT_TRUE(sonuc);  // the frame that was asked for follows
    EXPECT_FALSE(d.kare(KARE));
}

TEST(Kare, GirdiliKaredenSonraBirKareDahaIster) {
    // A widget clicked on its release frame changes state after the animations read their
    // targets; without one more frame the change would not show until the next input.
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    EXPECT_FALSE(d.kare(KARE));
    b.fare_konumu(120, 110);
    b.fare_basildi(false);
    EXPECT_TRUE(d.kare(KARE));
    EXPECT_FALSE(d.kare(KARE));  // holding still asks for nothing
    b.fare_birakildi();
    EXPECT_TRUE(d.kare(KARE));
    EXPECT_FALSE(d.kare(KARE));
    b.tus_ekle(platform::TUS_KACIS);
    EXPECT_TRUE(d.kare(KARE, [&] { b.tuslar.clear(); }));  // a widget that spent the key
    b.tekerlek(90);
    EXPECT_TRUE(d.kare(KARE));
    EXPECT_FALSE(d.kare(KARE));
}

TEST(Kare, DengesizYiginlarKareSonundaSifirlanir) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    d.kare(KARE, [&] {
        b.otele_it(500, 0);
        b.kirp_it({0, 0, 10, 10});
        b.kaydirma_basla(ui::kimlik_uret("liste"), {0, 0, 100, 100}, 1000);
    });
    EXPECT_TRUE(b.donusum_yigini.empty());
    EXPECT_TRUE(b.kirpma_yigini.empty());
    EXPECT_TRUE(b.kaydirma_yigini.empty());
    b.fare_konumu(120, 110);
    bool ustunde = false;
    d.kare(KARE, [&] {
        ustunde = b.uzerinde(DUGME, ALAN);
        b.dikd_doldur(ALAN, {1, 0, 0, 1});
    });
    EXPECT_TRUE(ustunde);
    ASSERT_EQ(d.turden(sahte::Tur::doldur).size(), 1u);
    EXPECT_EQ(d.turden(sahte::Tur::doldur)[0].r.x, 100);
}

TEST(Kare, AygitKaybiKusagiArtirir) {
    sahte::Duzenek d;
    EXPECT_EQ(d.baglam.aygit_kusagi, 1u);
    d.kare(KARE);
    EXPECT_EQ(d.baglam.aygit_kusagi, 2u);
    d.durum->kayip_benzet = true;
    EXPECT_TRUE(d.kare(KARE));  // another frame is wanted
    EXPECT_EQ(d.baglam.hedef, nullptr);
    d.kare(KARE);
    EXPECT_EQ(d.baglam.aygit_kusagi, 3u);
    EXPECT_EQ(d.durum->hedef_sayisi, 2);
}

TEST(Kare, IpucuKenardaIceriCekilirAltaTasincaUsteGecer) {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    const std::u16string metin = u"Döndür";  // 6 characters of 6 DIPs at size 12
    const float bw = 6 * sahte::karakter_genisligi(12) + 16;
    auto kutu = [&] { return d.turden(sahte::Tur::doldur).back().r; };
    b.fare_konumu(790, 590);
    d.kare(KARE, [&] { b.ipucu = metin; });
    EXPECT_FLOAT_EQ(kutu().x, 800 - bw - 4);
    EXPECT_FLOAT_EQ(kutu().y, 590 - 32);
    EXPECT_FLOAT_EQ(kutu().w, bw);
    EXPECT_FLOAT_EQ(kutu().h, 26);
    ASSERT_EQ(d.turden(sahte::Tur::yazi).size(), 1u);
    EXPECT_EQ(d.turden(sahte::Tur::yazi)[0].metin, metin);
    b.fare_konumu(100, 100);
    d.kare(KARE, [&] { b.ipucu = metin; });
    EXPECT_FLOAT_EQ(kutu().x, 112);
    EXPECT_FLOAT_EQ(kutu().y, 120);
    b.fare_ayrildi();
    d.kare(KARE, [&] { b.ipucu = metin; });
    EXPECT_TRUE(d.turden(sahte::Tur::yazi).empty());
}

TEST(Kare, SifirBoyutBireCikar) {
    sahte::Duzenek d;
    d.kare(KARE);
    d.baglam.boyut_degisti(0, 0);
    d.kare(KARE);
    EXPECT_EQ(d.baglam.boyut.w, 1);
    EXPECT_EQ(d.baglam.boyut.h, 1);
}

}  // namespace
