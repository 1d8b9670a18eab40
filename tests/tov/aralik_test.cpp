/*
 * Checks how page lists typed by a user, counted from 1, become page indices counted from 0, and
 * which sentence a refused list produces. One call keeps a group for each entry in the order
 * written; the other flattens the entries into a sorted list without repeats. Refusals arrive as
 * tov::Hata, whose text is compared whole.
 */
#include "tov/aralik.h"

#include <gtest/gtest.h>

#include "tov/hata.h"

namespace {

using Gruplar = std::vector<std::vector<int32_t>>;

TEST(Aralik, KabulEdilenler) {
    struct Durum {
        const char* metin;
        int32_t n;
        Gruplar gruplar;
    };
    // Empty entries vanish, a descending range keeps its direction (3 - 1 gives 2, 1, 0), and a
    // repeated page stays as a second group.
    const Durum durumlar[] = {
        {"2, 5, 7-10", 12, {{1}, {4}, {6, 7, 8, 9}}},
        {"1-3; 4-8 ; 9", 9, {{0, 1, 2}, {3, 4, 5, 6, 7}, {8}}},
        {" 3 - 1 ", 3, {{2, 1, 0}}},
        {"1,1", 3, {{0}, {0}}},
        {",,3,,", 3, {{2}}},
        {"\t000007\t", 7, {{6}}},
        {"5-5", 5, {{4}}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(tov::sayfa_araliklari(d.metin, d.n), d.gruplar) << d.metin;
}

TEST(Aralik, KumeSiraliVeTekrarsiz) {
    EXPECT_EQ(tov::sayfa_kumesi("2, 5, 7-10", 12), (std::vector<int32_t>{1, 4, 6, 7, 8, 9}));
    EXPECT_EQ(tov::sayfa_kumesi("1,1", 3), (std::vector<int32_t>{0}));
    // 4-2 yields 3, 2, 1 and the entry 3 yields 2 again, so both the order and the repeat must be
    // resolved.
    EXPECT_EQ(tov::sayfa_kumesi("4-2, 3", 4), (std::vector<int32_t>{1, 2, 3}));
}

TEST(Aralik, Retler) {
    struct Durum {
        const char* metin;
        int32_t n;
        const char* cumle;
    };
    // The sentence quotes only the offending entry, with outer blanks trimmed; a newline is not
    // trimmed and makes the entry invalid.
    const Durum durumlar[] = {
        {"0", 5, "“0”: sayfalar 1 ile 5 arasında olmalı."},
        {"1, 2-6", 5, "“2-6”: sayfalar 1 ile 5 arasında olmalı."},
        {"1", 0, "“1”: sayfalar 1 ile 0 arasında olmalı."},
        {"-3", 5, "“-3” geçerli bir sayfa aralığı değil."},
        {"3-", 5, "“3-” geçerli bir sayfa aralığı değil."},
        {"1-2-3", 5, "“1-2-3” geçerli bir sayfa aralığı değil."},
        {" a ", 5, "“a” geçerli bir sayfa aralığı değil."},
        {"+4", 5, "“+4” geçerli bir sayfa aralığı değil."},
        {"1 2", 5, "“1 2” geçerli bir sayfa aralığı değil."},
        {"0000001", 5, "“0000001” geçerli bir sayfa aralığı değil."},
        {"1\n", 5, "“1\n” geçerli bir sayfa aralığı değil."},
        // The first fault ends the check, even when a later entry is worse.
        {"9, x", 5, "“9”: sayfalar 1 ile 5 arasında olmalı."},
        {"", 5, "Sayfa numarası girilmedi."},
        {" ;, \t", 5, "Sayfa numarası girilmedi."},
    };
    for (const auto& d : durumlar) {
        try {
            tov::sayfa_kumesi(d.metin, d.n);
            ADD_FAILURE() << "kabul edildi: " << d.metin;
        } catch (const tov::Hata& h) {
            EXPECT_STREQ(h.what(), d.cumle) << d.metin;
        }
    }
}

TEST(Aralik, SayiOku) {
    int32_t deger = -1;
    EXPECT_TRUE(tov::sayi_oku("999999", deger));
    EXPECT_EQ(deger, 999999);
    // Seven digits are refused by length, although the value would fit in int32_t.
    EXPECT_FALSE(tov::sayi_oku("1234567", deger));
    EXPECT_FALSE(tov::sayi_oku("", deger));
    EXPECT_FALSE(tov::sayi_oku("١", deger));  // only ASCII digits
    EXPECT_EQ(deger, 999999);                  // untouched by a refusal
}

}  // namespace
