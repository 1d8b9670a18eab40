// The shared selection click, as a table.
#include "araclar/sayfa_secimi.h"

#include <gtest/gtest.h>

namespace {

// Each row holds a selection and an anchor before the click, the clicked index, the keys and the
// toggle mode, and the selection expected after it. An anchor of -1 means there is none yet, and
// shift then acts like a click without it.
struct Durum {
    const char* ad;
    std::set<int32_t> once;
    int32_t capa;
    int32_t i;
    bool ctrl, shift, degistir;
    std::set<int32_t> sonra;
};

TEST(SecimTikla, Tablo) {
    const Durum durumlar[] = {
        {"duz tik bos secimde", {}, -1, 3, false, false, false, {3}},
        {"duz tik baskasini birakir", {1, 2}, 1, 3, false, false, false, {3}},
        {"tek secili sayfaya duz tik secimi bosaltir", {3}, 3, 3, false, false, false, {}},
        {"ctrl ekler", {1}, 1, 3, true, false, false, {1, 3}},
        {"ctrl cikarir", {1, 3}, 1, 3, true, false, false, {1}},
        {"degistirme kipinde duz tik ekler", {1}, 1, 4, false, false, true, {1, 4}},
        {"degistirme kipinde duz tik cikarir", {1, 4}, 1, 4, false, false, true, {1}},
        {"shift araligi ekler", {7}, 2, 5, false, true, false, {2, 3, 4, 5, 7}},
        {"shift geriye dogru", {}, 6, 4, false, true, true, {4, 5, 6}},
        {"shift hicbirini kaldirmaz", {3, 4}, 3, 4, false, true, true, {3, 4}},
        {"capasiz shift duz tik gibi", {1}, -1, 4, false, true, false, {4}},
        {"capasiz shift degistirme kipinde", {4}, -1, 4, false, true, true, {}},
        {"ctrl ve shift birlikte: aralik", {}, 0, 2, true, true, false, {0, 1, 2}},
    };
    for (const Durum& d : durumlar) {
        // secim_tikla changes the selection and the anchor in place, so it works on copies of the
        // row.
        std::set<int32_t> secim = d.once;
        int32_t capa = d.capa;
        secim_tikla(secim, capa, d.i, d.ctrl, d.shift, d.degistir);
        EXPECT_EQ(secim, d.sonra) << d.ad;
        // The anchor moves to the clicked index even when the click removed it: {3} clicked at 3
        // becomes empty with anchor 3.
        EXPECT_EQ(capa, d.i) << d.ad;
    }
}

}  // namespace
