/*
 * Checks the built tool list against the shared definition table, entry by entry and in order,
 * then the sentences with which tools refuse to run and the wording of page counts. The tools are
 * examined as built, with no document or files given to them.
 */
#include "araclar/araclar.h"

#include <gtest/gtest.h>

#include <string>

#include "araclar/coklu_dosya.h"
#include "araclar/sayfa_yazisi.h"
#include "araclar/tek_belge.h"
#include "ortak/arac_tanimlari.h"

namespace {

TEST(Araclar, YediAracSirasiylaKimlikVeYazilariyla) {
    const auto araclar = araclari_olustur();
    // Fatal on purpose: the loop indexes both lists with the same i, so differing lengths would
    // read past an end.
    ASSERT_EQ(araclar.size(), std::size(kAracTanimlari));
    for (std::size_t i = 0; i < araclar.size(); ++i) {
        SCOPED_TRACE(kAracTanimlari[i].kimlik);
        const Arac& arac = *araclar[i];
        EXPECT_EQ(arac.kimlik(), kAracTanimlari[i].kimlik);
        EXPECT_EQ(arac.baslik(), kAracTanimlari[i].baslik);
        EXPECT_EQ(arac.aciklama(), kAracTanimlari[i].aciklama);
        EXPECT_EQ(arac.simge(), kAracTanimlari[i].simge);
        EXPECT_EQ(arac.pdf_alir(), kAracTanimlari[i].pdf_alir);
        EXPECT_EQ(arac.coklu(), kAracTanimlari[i].coklu);
        EXPECT_EQ(arac.dugme_yazisi(), kAracTanimlari[i].dugme);
        // The base follows from coklu: one PDF on a page grid, or a list of files.
        if (kAracTanimlari[i].coklu) {
            EXPECT_NE(dynamic_cast<const CokluDosya*>(&arac), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<const TekBelge*>(&arac), nullptr);
        }
    }
}

TEST(Araclar, HerAracDogrulamadaKendiCumlesiyleReddeder) {
    const auto araclar = araclari_olustur();
    // Holds the sentences of the multi-file tools only, each compared with those before it.
    // Single-PDF tools share one sentence and skip this.
    std::vector<std::u16string> cumleler;
    for (const auto& arac : araclar) {
        SCOPED_TRACE(arac->kimlik());
        std::u16string hata;
        EXPECT_FALSE(arac->dogrula(hata));
        // Has to stop the test, because back() on an empty string is undefined.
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

// Turkish keeps the noun singular after a number, so 0, 1 and 12345 take the same word.
TEST(SayfaYazisi, SayidanSonraHepAyniSozcuk) {
    EXPECT_EQ(sayfa_yazisi(0), u"0 sayfa");
    EXPECT_EQ(sayfa_yazisi(1), u"1 sayfa");
    EXPECT_EQ(sayfa_yazisi(12345), u"12345 sayfa");
    EXPECT_EQ(sayfa_yazisi(-3), u"-3 sayfa");
}

}  // namespace
