#include "araclar/araclar.h"

#include <gtest/gtest.h>

#include <string>

#include "araclar/coklu_dosya.h"
#include "araclar/sayfa_yazisi.h"
#include "araclar/tek_belge.h"

namespace {

struct AracSatiri {
    const char* kimlik;
    std::u16string baslik;
    std::u16string aciklama;
    const char* simge;
    bool pdf_alir;
    bool coklu;
    std::u16string dugme;
};

const AracSatiri kTablo[] = {
    {"birlestir", u"PDF Birleştir", u"PDF'leri istediğin sırayla tek dosyada birleştir", "files",
     true, true, u"Birleştir ve Kaydet"},
    {"bol", u"PDF Böl", u"Aralığa göre, her N sayfada bir veya sayfa sayfa ayır", "scissors",
     true, false, u"Böl ve Kaydet"},
    {"sil", u"Sayfa Sil", u"Seçtiğin sayfaları sil, kalanları yeni PDF olarak kaydet",
     "file-minus", true, false, u"Sayfaları Sil ve Kaydet"},
    {"dondur", u"Sayfa Döndür", u"Tüm veya seçili sayfaları 90° / 180° döndür", "rotate-cw",
     true, false, u"Döndür ve Kaydet"},
    {"sirala", u"Sayfa Sırala", u"Sayfaları sürükleyip bırakarak yeniden sırala",
     "arrow-down-up", true, false, u"Sırayı Kaydet"},
    {"sikistir", u"PDF Sıkıştır", u"Resimleri optimize ederek dosya boyutunu küçült", "shrink",
     true, false, u"Sıkıştır ve Kaydet"},
    {"resim", u"JPG / PNG → PDF", u"Resimleri kalite kaybı olmadan tek PDF'te topla",
     "file-image", false, true, u"PDF Oluştur"},
};

TEST(Araclar, YediAracSirasiylaKimlikVeYazilariyla) {
    const auto araclar = araclari_olustur();
    ASSERT_EQ(araclar.size(), std::size(kTablo));
    for (std::size_t i = 0; i < araclar.size(); ++i) {
        SCOPED_TRACE(kTablo[i].kimlik);
        const Arac& arac = *araclar[i];
        EXPECT_EQ(arac.kimlik(), kTablo[i].kimlik);
        EXPECT_EQ(arac.baslik(), kTablo[i].baslik);
        EXPECT_EQ(arac.aciklama(), kTablo[i].aciklama);
        EXPECT_EQ(arac.simge(), kTablo[i].simge);
        EXPECT_EQ(arac.pdf_alir(), kTablo[i].pdf_alir);
        EXPECT_EQ(arac.coklu(), kTablo[i].coklu);
        EXPECT_EQ(arac.dugme_yazisi(), kTablo[i].dugme);
        // The base follows from coklu: one PDF on a page grid, or a list of files.
        if (kTablo[i].coklu) {
            EXPECT_NE(dynamic_cast<const CokluDosya*>(&arac), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<const TekBelge*>(&arac), nullptr);
        }
    }
}

TEST(Araclar, HerAracDogrulamadaKendiCumlesiyleReddeder) {
    const auto araclar = araclari_olustur();
    std::vector<std::u16string> cumleler;
    for (const auto& arac : araclar) {
        SCOPED_TRACE(arac->kimlik());
        std::u16string hata;
        EXPECT_FALSE(arac->dogrula(hata));
        ASSERT_FALSE(hata.empty());
        EXPECT_EQ(hata.back(), u'.');
        // Without its document a single-PDF tool asks for one; the others say their own.
        if (dynamic_cast<const TekBelge*>(arac.get()) != nullptr) {
            EXPECT_EQ(hata, u"Önce bir PDF seçin.");
            continue;
        }
        for (const auto& onceki : cumleler) EXPECT_NE(hata, onceki);
        cumleler.push_back(hata);
    }
}

TEST(SayfaYazisi, SayidanSonraHepAyniSozcuk) {
    EXPECT_EQ(sayfa_yazisi(0), u"0 sayfa");
    EXPECT_EQ(sayfa_yazisi(1), u"1 sayfa");
    EXPECT_EQ(sayfa_yazisi(12345), u"12345 sayfa");
    EXPECT_EQ(sayfa_yazisi(-3), u"-3 sayfa");
}

}  // namespace
