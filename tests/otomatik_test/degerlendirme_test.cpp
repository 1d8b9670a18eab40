#include "otomatik_test/degerlendirme.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <vector>

namespace {

struct Durum {
    std::vector<double> ornekler;
    int32_t hata_sayisi;
    std::string bellek;  // the memory line's figures: "A → D (artış G), en yüksek M"
    std::string sonuc;   // the verdict line
};

std::string satirlar(const Durum& d) {
    return "Bellek: 3. tur " + d.bellek + " MB, tepe çalışma kümesi 512.3 MB\n" + d.sonuc + "\n";
}

TEST(Degerlendirme, Tablo) {
    const Durum durumlar[] = {
        // Growth of exactly the limit fails by itself, without adding a failure.
        {{90, 95, 100, 105, 110, 115, 120, 125, 128, 130.0}, 0,
         "100.0 MB → 10. tur 130.0 MB (artış 30.0 MB), en yüksek 130.0",
         "SONUÇ: KALDI (0 hata, bellek artışı fazla)"},
        // Just below it passes, and the largest sample is not the last one.
        {{90, 95, 100, 140, 110, 115, 120, 125, 128, 129.9}, 0,
         "100.0 MB → 10. tur 129.9 MB (artış 29.9 MB), en yüksek 140.0",
         "SONUÇ: GEÇTİ (0 hata)"},
        {{90, 95, 100, 129.9}, 2, "100.0 MB → 10. tur 129.9 MB (artış 29.9 MB), en yüksek 129.9",
         "SONUÇ: KALDI (2 hata)"},
        // With fewer than three samples the whole memory counts as growth.
        {{20, 25}, 0, "0.0 MB → 10. tur 25.0 MB (artış 25.0 MB), en yüksek 25.0", "SONUÇ: GEÇTİ (0 hata)"},
        {{20, 31.5}, 1, "0.0 MB → 10. tur 31.5 MB (artış 31.5 MB), en yüksek 31.5",
         "SONUÇ: KALDI (1 hata, bellek artışı fazla)"},
        {{}, 0, "0.0 MB → 10. tur 0.0 MB (artış 0.0 MB), en yüksek 0.0", "SONUÇ: GEÇTİ (0 hata)"},
    };
    for (const Durum& d : durumlar)
        EXPECT_EQ(oto::degerlendirme_satirlari(d.ornekler, 512.34, d.hata_sayisi), satirlar(d)) << d.sonuc;
}

TEST(Degerlendirme, VirgulluYerelAyardaNokta) {
    if (!std::setlocale(LC_NUMERIC, "tr_TR.UTF-8") && !std::setlocale(LC_NUMERIC, "tr_TR.utf8"))
        GTEST_SKIP() << "no Turkish locale";
    const std::string metin = oto::degerlendirme_satirlari({1.25, 2.5, 3.75}, 4.5, 0);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(metin.find("3. tur 3.8 MB → 10. tur 3.8 MB (artış 0.0 MB), en yüksek 3.8 MB, "
                         "tepe çalışma kümesi 4.5 MB"),
              std::string::npos)
        << metin;
}

}  // namespace
