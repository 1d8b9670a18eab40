// The two settings through the real settings file in a temporary XDG_CONFIG_HOME: the
// round trip, the limits on what is read, and a file that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ortak/gecici_ayar_yeri.h"
#include "platform/masaustu/ayarlar.h"
#include "uygulama/uygulama.h"

namespace {

namespace fs = std::filesystem;

// A settings file of exactly this text.
void dosya_yaz(const std::string& metin) {
    fs::create_directories(fs::path(platform::ayar_dosyasi()).parent_path());
    std::ofstream(platform::ayar_dosyasi()) << "[General]\n" << metin;
}

TEST(Ayarlar, DosyaYoksaVarsayilanlar) {
    const ortak::GeciciAyarYeri yer;
    Uygulama u;
    u.ayarlari_oku();
    EXPECT_EQ(u.kayit_klasoru, u"");
    EXPECT_EQ(u.tema_secimi, 0);
}

TEST(Ayarlar, GidisDonus) {
    const ortak::GeciciAyarYeri yer;
    const std::string klasor = yer.kok + "/Çıktılar, 2024";
    fs::create_directories(klasor);
    Uygulama yazan;
    yazan.kayit_klasoru = fs::path(klasor).u16string();
    yazan.tema_secimi = 2;
    yazan.ayarlari_yaz();
    Uygulama okuyan;
    okuyan.ayarlari_oku();
    EXPECT_EQ(okuyan.kayit_klasoru, yazan.kayit_klasoru);
    EXPECT_EQ(okuyan.tema_secimi, 2);

    // The folder goes: the default for this run, and the file keeps the old text.
    fs::remove_all(klasor);
    Uygulama sonraki;
    sonraki.ayarlari_oku();
    EXPECT_EQ(sonraki.kayit_klasoru, u"");
    EXPECT_EQ(platform::ayar_oku("KayitKlasoru"), yazan.kayit_klasoru);
}

TEST(Ayarlar, OkunanDegerlerinSinirlari) {
    const ortak::GeciciAyarYeri yer;
    const std::string uzun(520, 'a');
    struct {
        std::string dosya;
        std::u16string klasor;  // with "/onceki" and 1 before
        std::int32_t tema;
    } const durumlar[] = {
        {"Tema=7\n", u"/onceki", 2},
        {"Tema=-1\n", u"/onceki", 0},
        {"Tema=1\n", u"/onceki", 1},
        {"Tema=koyu\n", u"/onceki", 1},          // not a number: ignored
        {"Tema=@ByteArray(2)\n", u"/onceki", 1},  // not a text: ignored
        {"Tema=\n", u"/onceki", 1},
        {"KayitKlasoru=\n", u"", 1},              // empty: the default folder
        {"KayitKlasoru=/a,/b\n", u"/onceki", 1},  // a list, not one text: ignored
        {"KayitKlasoru=/" + uzun + "\n", u"/onceki", 1},  // longer than 519 units: ignored
        {"KayitKlasoru=/yok/artik\n", u"", 1},   // a folder that is gone
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.dosya);
        dosya_yaz(d.dosya);
        Uygulama u;
        u.kayit_klasoru = u"/onceki";
        u.tema_secimi = 1;
        u.ayarlari_oku();
        EXPECT_EQ(u.kayit_klasoru, d.klasor);
        EXPECT_EQ(u.tema_secimi, d.tema);
    }
}

TEST(Ayarlar, YazilamayanDosyaCalisaniDegistirmez) {
    ortak::GeciciAyarYeri yer;
    Uygulama u;
    u.tema_secimi = 1;
    u.ayarlari_yaz();
    // A regular file where the folder should be: no one, root included, can write there.
    std::ofstream(yer.kok + "/dosya") << "x";
    yer.tasi(yer.kok + "/dosya/config");
    u.tema_secimi = 2;
    u.kayit_klasoru = u"/yeni";
    u.ayarlari_yaz();
    EXPECT_EQ(u.tema_secimi, 2);
    EXPECT_EQ(u.kayit_klasoru, u"/yeni");
    yer.tasi(yer.kok + "/config");
    EXPECT_EQ(platform::ayar_oku("Tema"), u"1");
}

}  // namespace
