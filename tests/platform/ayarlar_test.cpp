// The settings file under XDG_CONFIG_HOME: a round trip, values that are not one text,
// and a store that cannot be written.
#include "platform/masaustu/ayarlar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ortak/gecici_ayar_yeri.h"

namespace {

namespace fs = std::filesystem;
using ortak::GeciciAyarYeri;

TEST(Ayarlar, GidisDonus) {
    GeciciAyarYeri yer;
    EXPECT_EQ(platform::ayar_dosyasi(), yer.kok + "/config/pdf-tovuske.conf");
    EXPECT_FALSE(platform::ayar_oku("KayitKlasoru"));

    // The folder is made on the first write; a comma and non-ASCII text come back whole.
    ASSERT_TRUE(platform::ayarlari_kaydet({{"KayitKlasoru", u"/ev/Çıktılar, yeni"}, {"Tema", u"2"}}));
    // Only the file itself is left behind (no lock or temporary file for uninstall to miss).
    std::vector<fs::path> dosyalar;
    for (const auto& giris : fs::directory_iterator(yer.kok + "/config")) dosyalar.push_back(giris.path());
    EXPECT_EQ(dosyalar, std::vector<fs::path>{fs::path(platform::ayar_dosyasi())});
    EXPECT_EQ(platform::ayar_oku("KayitKlasoru"), u"/ev/Çıktılar, yeni");
    EXPECT_EQ(platform::ayar_oku("Tema"), u"2");
    ASSERT_TRUE(platform::ayarlari_kaydet({{"KayitKlasoru", u""}, {"Tema", u"0"}}));
    EXPECT_EQ(platform::ayar_oku("KayitKlasoru"), u"");
    EXPECT_EQ(platform::ayar_oku("Tema"), u"0");
}

TEST(Ayarlar, TekMetinOlmayanDegerOkunmaz) {
    GeciciAyarYeri yer;
    fs::create_directories(yer.kok + "/config");
    std::ofstream(platform::ayar_dosyasi()) << "[General]\nKayitKlasoru=/a,/b\nTema=@ByteArray(2)\n";
    EXPECT_FALSE(platform::ayar_oku("KayitKlasoru"));
    EXPECT_FALSE(platform::ayar_oku("Tema"));
}

TEST(Ayarlar, YazilamayanYerEskiyiKorur) {
    GeciciAyarYeri yer;
    ASSERT_TRUE(platform::ayarlari_kaydet({{"Tema", u"1"}}));
    // A regular file where the folder should be: no one, root included, can write there.
    std::ofstream(yer.kok + "/dosya") << "x";
    yer.tasi(yer.kok + "/dosya/config");
    EXPECT_FALSE(platform::ayarlari_kaydet({{"Tema", u"2"}}));
    EXPECT_FALSE(platform::ayar_oku("Tema"));
    yer.tasi(yer.kok + "/config");
    EXPECT_EQ(platform::ayar_oku("Tema"), u"1");
}

}  // namespace
