// Replacing moves, deletion, folder chains and syncs, the checked writer and the
// saved file that is named only when complete, on real files.
#include "platform/dosyalar/dosya.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>

#include "ortak/dosya_sistemi_kancasi.h"
#include "platform/dosyalar/kayit_dosyasi.h"

namespace {

namespace fs = std::filesystem;

struct Klasor {
    Klasor() {
        std::string sablon = (fs::temp_directory_path() / "tovuske-dosya-XXXXXX").string();
        yol = ::mkdtemp(sablon.data());
    }
    ~Klasor() { fs::remove_all(yol); }
    std::string operator/(const std::string& ad) const { return yol + "/" + ad; }
    std::string yol;
};

void yaz(const std::string& yol, const std::string& metin) { std::ofstream(yol) << metin; }

std::string oku(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(Dosya, YerineTasi) {
    Klasor k;
    yaz(k / "yeni", "yeni");
    yaz(k / "eski", "eski");
    EXPECT_TRUE(platform::yerine_tasi(k / "yeni", k / "eski"));
    EXPECT_EQ(oku(k / "eski"), "yeni");
    EXPECT_FALSE(fs::exists(k / "yeni"));

    yaz(k / "yeni", "yeni");
    fs::create_directory(k / "klasor");
    EXPECT_FALSE(platform::yerine_tasi(k / "yeni", k / "klasor"));
    EXPECT_TRUE(fs::is_directory(k / "klasor"));
    EXPECT_EQ(oku(k / "yeni"), "yeni");
}

TEST(Dosya, Sil) {
    Klasor k;
    yaz(k / "a", "a");
    fs::create_directory(k / "klasor");
    EXPECT_TRUE(platform::dosya_sil(k / "a"));
    EXPECT_FALSE(fs::exists(k / "a"));
    EXPECT_FALSE(platform::dosya_sil(k / "a"));
    EXPECT_FALSE(platform::dosya_sil(k / "klasor"));
    EXPECT_TRUE(fs::is_directory(k / "klasor"));
}

TEST(Dosya, KlasorZinciri) {
    Klasor k;
    EXPECT_TRUE(platform::klasor_olustur(k / "a/b/ç"));
    EXPECT_TRUE(fs::is_directory(k / "a/b/ç"));
    EXPECT_TRUE(platform::klasor_olustur(k / "a/b/ç"));
    EXPECT_TRUE(platform::klasor_olustur(k / "a/b/"));
    yaz(k / "dosya", "x");
    EXPECT_FALSE(platform::klasor_olustur(k / "dosya"));
    EXPECT_FALSE(platform::klasor_olustur(k / "dosya/alt"));
    EXPECT_FALSE(platform::klasor_olustur(""));
}

// One folder, only where nothing of that name stands: an output folder chosen as
// free and taken by someone else meanwhile is never used as if it were new.
TEST(Dosya, YeniKlasor) {
    Klasor k;
    EXPECT_TRUE(platform::yeni_klasor(k / "ç"));
    EXPECT_TRUE(fs::is_directory(k / "ç"));
    EXPECT_FALSE(platform::yeni_klasor(k / "ç"));
    yaz(k / "dosya", "x");
    EXPECT_FALSE(platform::yeni_klasor(k / "dosya"));
    fs::create_symlink(k / "yok", k / "bag");
    EXPECT_FALSE(platform::yeni_klasor(k / "bag"));
    EXPECT_FALSE(fs::exists(k / "yok"));
    EXPECT_FALSE(platform::yeni_klasor(k / "eksik/alt"));
    EXPECT_FALSE(fs::exists(k / "eksik"));
    EXPECT_FALSE(platform::yeni_klasor(""));
}

TEST(Dosya, YazmaDosyasi) {
    Klasor k;
    const std::string veri(700 * 1024 + 3, 'v');  // more than one buffer
    {
        platform::YazmaDosyasi dosya;
        ASSERT_TRUE(dosya.ac(k / "a"));
        for (size_t i = 0; i < veri.size(); i += 1000)
            ASSERT_TRUE(dosya.yaz(veri.data() + i, std::min<size_t>(1000, veri.size() - i)));
        EXPECT_TRUE(dosya.kapat());
        EXPECT_FALSE(dosya.yaz("x", 1));
        EXPECT_FALSE(dosya.kapat());
    }
    EXPECT_EQ(oku(k / "a"), veri);

    // The name is taken: the file stays as it was.
    platform::YazmaDosyasi ikinci;
    EXPECT_FALSE(ikinci.ac(k / "a"));
    EXPECT_EQ(ikinci.hata().tur, platform::SistemHatasiTuru::ad_dolu);
    EXPECT_EQ(oku(k / "a"), veri);
}

TEST(Dosya, UstKlasor) {
    EXPECT_EQ(platform::ust_klasor("/ev/a/b.pdf"), "/ev/a");
    EXPECT_EQ(platform::ust_klasor("/b.pdf"), "/");
    EXPECT_EQ(platform::ust_klasor("b.pdf"), ".");
}

TEST(Dosya, KlasoruEsitle) {
    Klasor k;
    platform::SistemHatasi hata;
    EXPECT_TRUE(platform::klasoru_esitle(k.yol, hata));
    EXPECT_FALSE(platform::klasoru_esitle(k / "yok", hata));
    EXPECT_EQ(hata.tur, platform::SistemHatasiTuru::bulunamadi);
    EXPECT_EQ(hata.kod, ENOENT);
    ortak::KlasorEsitlenmez bozuk;
    EXPECT_FALSE(platform::klasoru_esitle(k.yol, hata));
    EXPECT_EQ(hata.tur, platform::SistemHatasiTuru::aygit_hatasi);
}

std::vector<std::string> icindekiler(const std::string& klasor) {
    std::vector<std::string> adlar;
    for (const auto& girdi : fs::directory_iterator(klasor)) adlar.push_back(girdi.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

// Both ways: unnamed until named (this machine's file system), and through ".tmp"
// (one without unnamed files, played). The bytes read back before the name is given;
// a file given up leaves nothing.
TEST(KayitDosyasi, IkiYol) {
    const std::string veri(300 * 1024, 'k');  // more than one buffer
    for (const bool adsiz : {true, false}) {
        std::optional<ortak::AdsizDosyaYok> gecici_yolu;
        if (!adsiz) gecici_yolu.emplace();
        Klasor k;
        {
            platform::KayitDosyasi dosya;
            ASSERT_TRUE(dosya.ac(k / "a.pdf"));
            EXPECT_EQ(dosya.klasor(), k.yol);
            ASSERT_TRUE(dosya.yaz(veri.data(), veri.size()));
            ASSERT_TRUE(dosya.bitir());
            EXPECT_EQ(oku(dosya.okuma_yolu()), veri);
            EXPECT_EQ(icindekiler(k.yol), adsiz ? std::vector<std::string>{} : std::vector<std::string>{"a.pdf.tmp"});
            ASSERT_TRUE(dosya.adlandir());
        }
        EXPECT_EQ(icindekiler(k.yol), std::vector<std::string>{"a.pdf"}) << adsiz;
        EXPECT_EQ(oku(k / "a.pdf"), veri);
        {
            platform::KayitDosyasi birakilan;
            ASSERT_TRUE(birakilan.ac(k / "b.pdf"));
            ASSERT_TRUE(birakilan.yaz("b", 1));
            ASSERT_TRUE(birakilan.bitir());
        }
        EXPECT_EQ(icindekiler(k.yol), std::vector<std::string>{"a.pdf"}) << adsiz;
    }
}

// The unnamed way never replaces: a name taken meanwhile keeps what it holds.
TEST(KayitDosyasi, AlinmisAd) {
    Klasor k;
    if (!ortak::adsiz_dosya_olur(k.yol.c_str())) GTEST_SKIP() << "no unnamed files here";
    platform::KayitDosyasi dosya;
    ASSERT_TRUE(dosya.ac(k / "a.pdf"));
    ASSERT_TRUE(dosya.yaz("yeni", 4));
    ASSERT_TRUE(dosya.bitir());
    yaz(k / "a.pdf", "eski");
    EXPECT_FALSE(dosya.adlandir());
    EXPECT_EQ(dosya.hata().kod, EEXIST);
    EXPECT_EQ(oku(k / "a.pdf"), "eski");
}

// Large files are flushed in the background while written; the data arrives whole,
// and a write refused meanwhile (a file-size limit in a child playing a full disk)
// still fails the close, with nothing hanging.
TEST(Dosya, YazmaDosyasiArkaBosaltma) {
    Klasor k;
    std::string veri(20 * 1024 * 1024 + 5, 'b');
    for (size_t i = 0; i < veri.size(); i += 4096) veri[i] = static_cast<char>(i / 4096);
    for (const rlim_t sinir : {RLIM_INFINITY, rlim_t{12 * 1024 * 1024}}) {
        const std::string yol = k / std::to_string(sinir);
        const pid_t cocuk = ::fork();
        ASSERT_GE(cocuk, 0);
        if (cocuk == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit r{sinir, sinir};
            ::setrlimit(RLIMIT_FSIZE, &r);
            platform::YazmaDosyasi dosya;
            bool tamam = dosya.ac(yol);
            for (size_t i = 0; tamam && i < veri.size(); i += 1024 * 1024)
                tamam = dosya.yaz(veri.data() + i, std::min<size_t>(1024 * 1024, veri.size() - i));
            tamam = dosya.kapat() && tamam;
            ::_exit(tamam ? 0 : dosya.hata().kod == EFBIG ? 1 : 2);
        }
        int durum = 0;
        ASSERT_EQ(::waitpid(cocuk, &durum, 0), cocuk);
        ASSERT_TRUE(WIFEXITED(durum));
        if (sinir == RLIM_INFINITY) {
            EXPECT_EQ(WEXITSTATUS(durum), 0);
            EXPECT_EQ(oku(yol), veri);
        } else {
            EXPECT_EQ(WEXITSTATUS(durum), 1);
        }
    }
}

}  // namespace
