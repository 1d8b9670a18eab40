// Opening and safe saving: the sentences the user sees, what is left on disk, and
// the progress a save reports.
#include "tov/belge.h"

#include <gtest/gtest.h>

#include "ortak/ornek_pdf.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sistem.h"

namespace {

using ortak::GeciciKlasor;

std::u16string g(const std::string& s) { return tov::genislet(s); }

TEST(BelgeAc, SayfalariOkur) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", {100, 200, 300});
    EXPECT_EQ(tov::sayfa_sayisi(g(k / "a.pdf")), 3);
}

TEST(Kaydet, GeciciDosyaKalmazVeIlerleme100Biter) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", {100, 200, 300});
    auto belge = tov::belge_ac(g(k / "a.pdf"));
    std::vector<int32_t> yuzdeler;
    tov::Rapor rapor;
    rapor.ilerleme = [&](int32_t p) { yuzdeler.push_back(p); };
    tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
    EXPECT_EQ(ortak::sayfa_genislikleri(k / "b.pdf"), (std::vector<double>{100, 200, 300}));
    EXPECT_FALSE(tov::dosya_var_mi(g(k / "b.pdf.tmp")));
    ASSERT_FALSE(yuzdeler.empty());
    EXPECT_EQ(yuzdeler.back(), 100);
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "b.pdf"));
}

}  // namespace
