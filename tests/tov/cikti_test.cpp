#include "tov/cikti.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ortak/ornek_pdf.h"
#include "platform/sistem/saat.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

namespace fs = std::filesystem;

// Month, day, hour, minute and second have one digit here, so the expected names also prove the
// padding with zeros.
platform::YerelZaman sabit_saat() { return {2024, 5, 7, 9, 3, 2}; }

class Cikti : public ::testing::Test {
protected:
    void SetUp() override { platform::saat_kaynagi_ayarla(&sabit_saat); }
    void TearDown() override { platform::saat_kaynagi_ayarla(nullptr); }
    std::u16string klasor() const { return tov::genislet(kok_.string()); }
    // The unnamed stream is closed at the end of the statement, so the file is on disk when the
    // next name is asked for.
    static void dosya_yaz(const std::u16string& yol) { std::ofstream(tov::daralt(yol)) << "x"; }

    // Must stay declared before kok_, whose initializer calls yol() on it; members are built in
    // order of declaration.
    ortak::GeciciKlasor gecici_;
    fs::path kok_ = gecici_.yol();
};

TEST_F(Cikti, ZamanDamgasi) {
    EXPECT_EQ(tov::zaman_damgali_ad(u"SayfaSil", u".pdf"), u"SayfaSil_2024-05-07_09-03-02.pdf");
    EXPECT_EQ(tov::zaman_damgali_ad(u"Bol", u""), u"Bol_2024-05-07_09-03-02");
}

// The counter starts at 2 and stands before the extension; each file written between the calls
// takes one more name.
TEST_F(Cikti, AlinmisAdSayacAlir) {
    const std::u16string ad = u"SayfaSil_2024-05-07_09-03-02.pdf";
    const std::u16string ilk = klasor() + u"/" + ad;
    EXPECT_EQ(tov::cikti_yolu(u"SayfaSil", klasor()), ilk);
    dosya_yaz(ilk);
    const std::u16string ikinci = klasor() + u"/SayfaSil_2024-05-07_09-03-02 (2).pdf";
    EXPECT_EQ(tov::cikti_yolu(u"SayfaSil", klasor()), ikinci);
    dosya_yaz(ikinci);
    EXPECT_EQ(tov::cikti_yolu(u"SayfaSil", klasor()), klasor() + u"/SayfaSil_2024-05-07_09-03-02 (3).pdf");
}

// Legal names of 254 bytes in letters of two, three and four bytes: the name handed
// out, its ".tmp" and the name with a counter all fit the file system, cut between
// letters, keeping the extension.
TEST_F(Cikti, UzunAdHarfSinirindaKisalir) {
    struct Durum {
        std::string harf;
        std::string dolgu;  // brings the name to 254 bytes
    };
    for (const Durum& d : {Durum{"ş", ""}, Durum{"€", "a"}, Durum{"😀", "ab"}}) {
        std::string kok = d.dolgu;
        while (kok.size() + d.harf.size() + 4 <= 254) kok += d.harf;
        ASSERT_EQ(kok.size() + 4, 254u) << d.harf;
        for (const std::string uzanti : {".pdf", ""}) {
            std::u16string onceki;
            for (int k = 1; k <= 2; ++k) {
                const std::string yol = tov::daralt(tov::benzersiz_yol(klasor(), tov::genislet(kok + uzanti)));
                const std::string ad = fs::path(yol).filename().string();
                SCOPED_TRACE(d.harf + uzanti + " " + ad);
                EXPECT_EQ(tov::daralt(tov::genislet(ad)), ad);  // no letter cut in two
                EXPECT_TRUE(ad.ends_with((k == 2 ? " (2)" : "") + uzanti));
                const std::string govde = ad.substr(0, ad.size() - uzanti.size() - (k == 2 ? 4 : 0));
                EXPECT_EQ(kok.substr(0, govde.size()), govde);
                EXPECT_GT(govde.size(), 200u);
                // The file system takes the save's ".tmp" of it.
                ASSERT_TRUE(std::ofstream(yol + ".tmp").good());
                fs::rename(yol + ".tmp", yol);
            }
            for (const auto& e : fs::directory_iterator(kok_)) fs::remove(e.path());
        }
    }
}

TEST_F(Cikti, KlasorVeTmpDeAdiAlir) {
    const std::u16string ad = u"Birlestir_2024-05-07_09-03-02.pdf";
    fs::create_directory(kok_ / tov::daralt(ad));
    // A save in progress of the second name: its ".tmp" is there, the output not yet.
    dosya_yaz(klasor() + u"/Birlestir_2024-05-07_09-03-02 (2).pdf.tmp");
    EXPECT_EQ(tov::benzersiz_yol(klasor(), ad), klasor() + u"/Birlestir_2024-05-07_09-03-02 (3).pdf");
}

// A leading dot does not start an extension, so the counter goes to the end of ".pdf"; in "a.b.c"
// the last dot splits the name.
TEST_F(Cikti, UzantisizVeNoktaylaBaslayanAd) {
    dosya_yaz(klasor() + u"/.pdf");
    EXPECT_EQ(tov::benzersiz_yol(klasor(), u".pdf"), klasor() + u"/.pdf (2)");
    dosya_yaz(klasor() + u"/a.b.c");
    EXPECT_EQ(tov::benzersiz_yol(klasor(), u"a.b.c"), klasor() + u"/a.b (2).c");
    // The folder is used unchanged: one more '/' even after a trailing one.
    EXPECT_EQ(tov::benzersiz_yol(klasor() + u"/", u"yok.pdf"), klasor() + u"//yok.pdf");
}

// The folder's name only: the split makes the folder with its first parts.
TEST_F(Cikti, CiktiKlasoru) {
    const std::u16string ilk = tov::cikti_klasoru(u"Bol", klasor());
    EXPECT_EQ(ilk, klasor() + u"/Bol_2024-05-07_09-03-02");
    EXPECT_FALSE(fs::exists(tov::daralt(ilk)));
    fs::create_directory(tov::daralt(ilk));
    EXPECT_EQ(tov::cikti_klasoru(u"Bol", klasor()), klasor() + u"/Bol_2024-05-07_09-03-02 (2)");
}

TEST_F(Cikti, EksikKlasorZinciriOlusturulur) {
    const std::u16string derin = klasor() + u"/a/b/c";
    EXPECT_EQ(tov::cikti_yolu(u"Sikistir", derin), derin + u"/Sikistir_2024-05-07_09-03-02.pdf");
    EXPECT_TRUE(fs::is_directory(tov::daralt(derin)));
}

TEST_F(Cikti, VarsayilanKlasor) {
    // ctest points HOME and XDG_CONFIG_HOME at a temporary folder of its own.
    const std::string ev = std::getenv("HOME");
    EXPECT_EQ(tov::varsayilan_klasor(), tov::genislet(ev + "/Downloads"));

    const fs::path ayarlar = kok_ / "ayarlar";
    fs::create_directory(ayarlar);
    // $HOME is written literally; expanding it is up to the code under test.
    std::ofstream(ayarlar / "user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"$HOME/İndirilenler\"\n";
    setenv("XDG_CONFIG_HOME", ayarlar.c_str(), 1);
    EXPECT_EQ(tov::varsayilan_klasor(), tov::genislet(ev + "/İndirilenler"));

    // ev is a copy, so it outlives the variable and can restore it below.
    unsetenv("HOME");
    EXPECT_EQ(tov::varsayilan_klasor(), u".");
    setenv("HOME", ev.c_str(), 1);
}

TEST_F(Cikti, VarsayilanKlasorOlusturulur) {
    const std::string ev = (kok_ / "ev").string();
    setenv("HOME", ev.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // An empty folder argument selects the default folder, created here along with its missing
    // parent.
    EXPECT_EQ(tov::cikti_yolu(u"ResimdenPDF", u""), tov::genislet(ev + "/Downloads/ResimdenPDF_2024-05-07_09-03-02.pdf"));
    EXPECT_TRUE(fs::is_directory(ev + "/Downloads"));
}

}  // namespace
