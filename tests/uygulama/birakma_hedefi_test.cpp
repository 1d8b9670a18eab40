// The drop target on the real window: drags built with QMimeData and sent as Qt events,
// the overlay's two flags, the answer Qt gets, and the dropped files reaching intake.
#include "uygulama/birakma_hedefi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "araclar/araclar.h"
#include "ortak/ornek_pdf.h"
#include "platform/pencere/pencere_benzetimi.h"
#include "sahte_arac.h"
#include "uygulama/uygulama.h"

namespace {

namespace fs = std::filesystem;
namespace bz = platform::benzetim;

struct Birakma : ::testing::Test {
    Uygulama u;
    BirakmaHedefi hedef{u};
    ortak::GeciciKlasor gecici;
    const fs::path klasor{gecici.yol()};

    void SetUp() override {
        sahte_araclari_kur(u);
        u.pencere = std::make_unique<platform::Pencere>();
        u.pencere->islev_ayarla([this](platform::Pencere& p, const platform::Mesaj& m) { hedef.isle(p, m); });
        u.pencere->boyut_ayarla(400, 300);
        u.pencere->goster();
        platform::olaylari_isle();
    }

    // A file of that name in the test's folder, as the drag's URI.
    std::string adres(const std::string& ad) {
        std::ofstream(klasor / ad) << "x";
        return "file://" + (klasor / ad).string();
    }
    std::u16string yol(const std::string& ad) const { return (klasor / ad).u16string(); }
};

TEST_F(Birakma, AnaEkrandaPdflerBirlestirmeyeGider) {
    const std::vector<std::string> adresler = {adres("c.pdf"), adres("a.pdf"), adres("b.pdf")};
    const bz::SuruklemeYaniti giris = bz::surukleme_gir(*u.pencere, adresler);
    EXPECT_TRUE(giris.kopya);
    EXPECT_TRUE(u.surukleniyor);
    EXPECT_TRUE(u.birakma_uygun);
    EXPECT_TRUE(bz::surukleme_gezin(*u.pencere, adresler).kopya);
    EXPECT_TRUE(bz::birak(*u.pencere, adresler).kopya);
    EXPECT_FALSE(u.surukleniyor);
    EXPECT_EQ(u.gecerli_arac, u.araclar.at(ARAC_BIRLESTIR).get());
    EXPECT_EQ(sahte_arac(u, ARAC_BIRLESTIR).eklenenler,
              (std::vector<std::vector<std::u16string>>{{yol("c.pdf"), yol("a.pdf"), yol("b.pdf")}}));
}

TEST_F(Birakma, ReddedilenSuruklemeKatmaniGosterir) {
    // A text file on the home screen: the overlay shows, in its refusal colour.
    const std::vector<std::string> metin = {adres("not.txt")};
    const bz::SuruklemeYaniti giris = bz::surukleme_gir(*u.pencere, metin);
    EXPECT_TRUE(giris.alindi);
    EXPECT_FALSE(giris.kopya);
    EXPECT_TRUE(u.surukleniyor);
    EXPECT_FALSE(u.birakma_uygun);
    EXPECT_FALSE(bz::surukleme_gezin(*u.pencere, metin).alindi);
    bz::surukleme_ayril(*u.pencere);
    EXPECT_FALSE(u.surukleniyor);

    // An image over the delete tool is of the wrong kind.
    u.araci_ac(u.araclar.at(ARAC_SIL).get());
    EXPECT_FALSE(bz::surukleme_gir(*u.pencere, {adres("r.png")}).kopya);
    EXPECT_FALSE(u.birakma_uygun);
    EXPECT_TRUE(bz::surukleme_gir(*u.pencere, {adres("r.png"), adres("a.pdf")}).kopya);
    EXPECT_TRUE(u.birakma_uygun);

    // No files at all (plain text, a folder): no overlay.
    fs::create_directory(klasor / "klasor");
    EXPECT_FALSE(bz::surukleme_gir(*u.pencere, {}).kopya);
    EXPECT_FALSE(u.surukleniyor);
    EXPECT_FALSE(bz::surukleme_gir(*u.pencere, {"file://" + (klasor / "klasor").string()}).kopya);
    EXPECT_FALSE(u.surukleniyor);
}

TEST_F(Birakma, IsSurerkenKatmanYokDosyaAlinmaz) {
    u.araci_ac(u.araclar.at(ARAC_SIL).get());
    u.calisiyor = true;
    const std::vector<std::string> adresler = {adres("a.pdf")};
    EXPECT_FALSE(bz::surukleme_gir(*u.pencere, adresler).kopya);
    EXPECT_FALSE(u.surukleniyor);
    EXPECT_TRUE(u.birakma_uygun);  // the verdict is still kept
    EXPECT_FALSE(bz::surukleme_gezin(*u.pencere, adresler).alindi);
    // Should a drop come anyway, intake refuses it.
    bz::surukleme_gir(*u.pencere, adresler);
    bz::birak(*u.pencere, adresler);
    EXPECT_TRUE(sahte_arac(u, ARAC_SIL).eklenenler.empty());
    ASSERT_EQ(u.bildirimler.size(), 1u);
    EXPECT_EQ(u.bildirimler[0].metin, u"İşlem sürerken dosya eklenemez.");
}

TEST_F(Birakma, SecimBeklerkenBirakilanlarOnunYerineGecer) {
    u.secim_bekleyen = {yol("eski.pdf")};
    const std::vector<std::string> tek = {adres("yeni.pdf")};
    bz::surukleme_gir(*u.pencere, tek);
    bz::birak(*u.pencere, tek);
    EXPECT_EQ(u.secim_bekleyen, std::vector<std::u16string>{yol("yeni.pdf")});
    EXPECT_EQ(u.gecerli_arac, nullptr);
    const std::vector<std::string> iki = {adres("a.pdf"), adres("b.pdf")};
    bz::surukleme_gir(*u.pencere, iki);
    bz::birak(*u.pencere, iki);
    EXPECT_TRUE(u.secim_bekleyen.empty());
    EXPECT_EQ(u.gecerli_arac, u.araclar.at(ARAC_BIRLESTIR).get());
}

}  // namespace
