// The compressor's pool: how many jobs the job thread lets wait, and where the
// results wait.
#include "tov/isci_havuzu.h"

#include <gtest/gtest.h>

namespace {

constexpr uint64_t kMiB = uint64_t{1} << 20;
constexpr uint64_t kButce = 96 * kMiB;

struct KabulDurumu {
    const char* ad;
    size_t bekleyen;
    uint64_t bekleyen_bayt;
    uint64_t tahmin;
    bool kabul;
};

// Three workers throughout.
TEST(Havuz, KabulKurali) {
    const KabulDurumu durumlar[] = {
        {"bos havuz", 0, 0, kMiB, true},
        {"bos havuzda butceden buyuk resim tek basina", 0, 0, 200 * kMiB, true},
        {"bekleyen varken butceden buyuk resim bekler", 1, kMiB, 200 * kMiB, false},
        {"isci sayisindan az bekleyen", 2, 10 * kMiB, 10 * kMiB, true},
        {"isci sayisi kadar bekleyen", 3, kMiB, kMiB, false},
        {"butce tam dolar", 1, 90 * kMiB, 6 * kMiB, true},
        {"butce asilir", 1, 90 * kMiB, 6 * kMiB + 1, false},
    };
    for (const KabulDurumu& d : durumlar) {
        EXPECT_EQ(tov::kabul_edilir(d.bekleyen, 3, d.bekleyen_bayt, d.tahmin, kButce), d.kabul) << d.ad;
    }
}

// A finished job stays pending until its result is taken, so no more results ever
// wait than there are workers, the room the pool keeps for them.
TEST(Havuz, AlinmayanSonucBekleyenSayilir) {
    tov::Havuz havuz(2, {0, 80, false}, [](tov::ResimIsi is, const tov::SikistirmaAyari&) {
        tov::ResimSonucu s;
        s.sira = is.sira;
        return s;
    });
    for (uint64_t sira : {0u, 1u}) {
        tov::ResimIsi is;
        is.sira = sira;
        havuz.ekle(std::move(is));
    }
    size_t alinan = 0;
    while (alinan < 2) {
        EXPECT_EQ(havuz.bekleyen_sayisi(), 2 - alinan);
        alinan += havuz.sonuclari_al(true).size();
    }
    EXPECT_EQ(havuz.bekleyen_sayisi(), 0u);
}

}  // namespace
