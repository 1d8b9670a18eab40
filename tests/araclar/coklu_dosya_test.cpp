// The multi-file base: intake (duplicates, the limit and its toast, sizes and times), the
// two sorts, forgetting, and the paper choices as the core takes them.
#include "araclar/coklu_dosya.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "araclar/birlestir_araci.h"
#include "araclar/resim_araci.h"
#include "onizleme/onizleme_servisi.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak_ui/sahte_cizim.h"
#include "tov/metin.h"
#include "duzenek.h"

namespace {

struct Coklu : ::testing::Test {
    OrtamDuzenegi d;
    SahteOrtam& u = d.u;
    BirlestirAraci arac;
    ortak::GeciciKlasor gecici;

    static std::vector<std::u16string> yollar(int ilk, int adet) {
        std::vector<std::u16string> s;
        for (int i = ilk; i < ilk + adet; ++i) s.push_back(u"/yok/" + tov::genislet(std::to_string(i)) + u".pdf");
        return s;
    }
    std::vector<std::u16string> listede() const { return arac.yollar(); }
};

TEST_F(Coklu, SinirdaKalanlarBirBildirimleAtilir) {
    arac.dosya_ekle(u, yollar(0, 495));
    EXPECT_TRUE(u.bildirimler.empty());
    arac.dosya_ekle(u, yollar(495, 10));
    ASSERT_EQ(arac.dosyalar.size(), 500u);
    EXPECT_EQ(arac.dosyalar.back().yol, u"/yok/499.pdf");
    ASSERT_EQ(u.bildirimler.size(), 1u);
    EXPECT_EQ(u.bildirimler[0].metin, u"En çok 500 dosya eklenebilir.");
    EXPECT_EQ(u.bildirimler[0].tur, BILDIRIM_BILGI);
    // Only paths it holds already: nothing to drop, nothing said.
    arac.dosya_ekle(u, yollar(10, 20));
    EXPECT_EQ(u.bildirimler.size(), 1u);
    EXPECT_EQ(arac.dosyalar.size(), 500u);
}

// Linux tells letter cases apart, so only an exact path is a duplicate.
TEST_F(Coklu, AyniYolBirKezHarfBuyuklugunuAyirir) {
    arac.dosya_ekle(u, {u"/k/A.pdf", u"/k/a.pdf", u"/K/a.pdf", u"/k/A.pdf"});
    arac.dosya_ekle(u, {u"/k/a.pdf"});
    EXPECT_EQ(listede(), (std::vector<std::u16string>{u"/k/A.pdf", u"/k/a.pdf", u"/K/a.pdf"}));
    EXPECT_TRUE(u.bildirimler.empty());
}

TEST_F(Coklu, BoyutVeTarihEklenirkenOkunur) {
    ortak::dosya_yaz(gecici / "a.pdf", std::string(1234, 'x'));
    // 1601-01-01 is 11644473600 seconds before 1970; one second and a half after 1970.
    const timespec zaman[2] = {{1, 500'000'000}, {1, 500'000'000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (gecici / "a.pdf").c_str(), zaman, 0), 0);
    arac.dosya_ekle(u, {tov::genislet(gecici / "a.pdf"), tov::genislet(gecici / "yok.pdf")});
    ASSERT_EQ(arac.dosyalar.size(), 2u);
    EXPECT_EQ(arac.dosyalar[0].boyut, 1234u);
    EXPECT_EQ(arac.dosyalar[0].tarih, 116444736015000000u);
    // A file that is not there is listed all the same, with nothing known of it.
    EXPECT_EQ(arac.dosyalar[1].boyut, 0u);
    EXPECT_EQ(arac.dosyalar[1].tarih, 0u);
    // Its information was asked for at once.
    EXPECT_GE(u.onizleme_servisi->bekleyen_sayisi(), 2u);
}

TEST_F(Coklu, KapatOnizlemeleriUnuturVeListeyiBosaltir) {
    ortak::ornek_pdf(gecici / "a.pdf", {300});
    const std::u16string yol = tov::genislet(gecici / "a.pdf");
    arac.dosya_ekle(u, {yol});
    d.onizlemeleri_isle();
    ASSERT_TRUE(u.onizleme_servisi->belge_bilgisi(yol).hazir);
    arac.kapat(u);
    EXPECT_FALSE(arac.dosya_var());
    EXPECT_FALSE(u.onizleme_servisi->belge_bilgisi(yol).hazir);
}

// A list emptied with "Temizle" while scrolled: the next list starts at its top.
TEST_F(Coklu, TemizlenenListeninArdindakiBastanBaslar) {
    const ui::Dikd alan{20, 20, 720, 660};
    const auto kare = [&] { d.kare([&] { arac.alan_ciz(u, alan); }); };
    arac.dosya_ekle(u, yollar(0, 30));
    kare();
    u.ui.fare_konumu(alan.x + alan.w / 2, alan.y + alan.h / 2);
    u.ui.tekerlek(-4 * 90);
    for (int i = 0; i < 60; ++i) kare();
    const ui::Kimlik kaydirma = ui::kimlik_uret("liste_p");
    ASSERT_NEAR(u.ui.kaydirma_degeri(kaydirma), 4 * 99, 0.5f);
    u.ui.fare_konumu(alan.x + 316 + 52, alan.y + 20);  // "Temizle"
    kare();
    u.ui.fare_basildi(false);
    kare();
    u.ui.fare_birakildi();
    kare();
    ASSERT_FALSE(arac.dosya_var());
    arac.dosya_ekle(u, yollar(100, 30));
    kare();
    EXPECT_EQ(u.ui.kaydirma_degeri(kaydirma), 0);
}

std::vector<std::u16string> yollari(const std::vector<DosyaOgesi>& d) {
    std::vector<std::u16string> s;
    for (const auto& o : d) s.push_back(o.yol);
    return s;
}

// The summary beside the toolbar starts 428 DIPs in and keeps the parts that fit whole:
// in the smallest window (860 wide, a main area of 498) the count alone, never a count
// cut short by an ellipsis; a wide window shows every part.
TEST(CokluOzet, SigmayanParcalarDusulur) {
    const struct {
        float genislik;
        std::u16string beklenen;
    } durumlar[] = {{498, u"2 resim"}, {798, u"2 resim  ·  0 KB"}};
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.genislik);
        OrtamDuzenegi d;
        auto durum = std::make_shared<sahte::Durum>();
        sahte::baglami_kur(d.u.ui, durum);
        ResimAraci arac;
        arac.dosya_ekle(d.u, {u"/yok/a.jpg", u"/yok/b.jpg"});
        d.kare([&] { arac.alan_ciz(d.u, {0, 0, c.genislik, 500}); });
        std::u16string ozet = u"(yok)";
        for (const sahte::Kayit& k : durum->kayitlar)
            if (k.tur == sahte::Tur::yazi && k.r.x == 428) ozet = k.metin;
        EXPECT_EQ(tov::daralt(ozet), tov::daralt(c.beklenen));
    }
}

TEST(Siralama, AdaGoreDogalVeKararli) {
    std::vector<DosyaOgesi> d = {{u"/k/Belge 10.pdf"}, {u"/k/B.pdf"}, {u"/m/a.pdf"}, {u"/k/Belge 2.pdf"},
                                 {u"/n/a.pdf"}};
    ada_gore_sirala(d);
    EXPECT_EQ(yollari(d), (std::vector<std::u16string>{u"/m/a.pdf", u"/n/a.pdf", u"/k/B.pdf", u"/k/Belge 2.pdf",
                                                      u"/k/Belge 10.pdf"}));
}

TEST(Siralama, TariheGoreEskiOnceOkunamayanEnOnde) {
    std::vector<DosyaOgesi> d = {{u"c", 0, 30}, {u"y1", 0, 0}, {u"a", 0, 10}, {u"e1", 0, 20},
                                 {u"y2", 0, 0}, {u"e2", 0, 20}};
    tarihe_gore_sirala(d);
    EXPECT_EQ(yollari(d), (std::vector<std::u16string>{u"y1", u"y2", u"a", u"e1", u"e2", u"c"}));
}

// The strip shows A4 before A3; the core numbers A3 first. Values outside the strips
// count as the first choice.
TEST(KagitAyari, SecimlerCekirdeginSayilarina) {
    struct Satir {
        int32_t sayfa_boyutu, yon, tur, cekirdek_yon;
    };
    const Satir satirlar[] = {{0, 2, 0, 2}, {1, 0, 2, 0}, {2, 1, 1, 1}, {3, 2, 3, 2}, {7, 9, 0, 0}, {-1, -1, 0, 0}};
    for (const Satir& s : satirlar) {
        BirlestirAraci arac;
        arac.sayfa_boyutu = s.sayfa_boyutu;
        arac.yon = s.yon;
        EXPECT_EQ(arac.kagit_ayari().tur, s.tur) << s.sayfa_boyutu;
        EXPECT_EQ(arac.kagit_ayari().yon, s.cekirdek_yon) << s.yon;
    }
}

}  // namespace
