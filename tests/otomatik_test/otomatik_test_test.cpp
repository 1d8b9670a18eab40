#include "otomatik_test/otomatik_test.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "ortak/ornek_resim.h"
#include "tov/metin.h"
#include "uygulama/uygulama.h"

namespace {

namespace fs = std::filesystem;

struct OtomatikTest : ::testing::Test {
    OtomatikTest() {
        klasor = fs::temp_directory_path() / ("oto_giris_" + std::to_string(getpid()));
        fs::remove_all(klasor);
        fs::create_directories(klasor);
    }
    ~OtomatikTest() override { fs::remove_all(klasor); }
    fs::path klasor;
    Uygulama u;
};

// Without a report nobody would learn anything: the sentence goes to standard error, and
// the first step ends the run with a failing exit code instead of leaving it open.
TEST_F(OtomatikTest, RaporYazilamazsaProgramBiter) {
    fs::create_directory(klasor / "rapor.txt");
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(otomatik_test_baslat(u, tov::genislet(klasor.string())));
    EXPECT_FALSE(test_adimi(u));
    const std::string hata = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(hata.rfind("Test raporu “" + (klasor / "rapor.txt").string() + "” yazılamadı: ", 0), 0u) << hata;
    EXPECT_EQ(hata.back(), '\n');
    EXPECT_EQ(otomatik_test_cikis_kodu(), 1);
    EXPECT_TRUE(u.kayit_klasoru.empty());
}

// A sample file that cannot be written is the test's one failure; the program is not
// taken down and the report still ends with its verdict.
TEST_F(OtomatikTest, OrnekDosyaYazilamazsaRaporaGecer) {
    fs::create_directory(klasor / "belge0.pdf");
    EXPECT_TRUE(otomatik_test_baslat(u, tov::genislet(klasor.string())));
    EXPECT_FALSE(test_adimi(u));
    EXPECT_EQ(otomatik_test_cikis_kodu(), 0);
    const std::string rapor = ortak::dosya_oku((klasor / "rapor.txt").string());
    const std::string bas = "PDF Tovuske otomatik arayüz testi\r\n\r\n  ✗ örnek dosyalar yazılamadı: ";
    const std::string son = "\r\nSONUÇ: KALDI (1 hata)\r\n";
    ASSERT_GT(rapor.size(), bas.size() + son.size());
    EXPECT_EQ(rapor.substr(0, bas.size()), bas);
    EXPECT_EQ(rapor.substr(rapor.size() - son.size()), son);
    EXPECT_NE(rapor.find("belge0.pdf"), std::string::npos) << rapor;
    EXPECT_TRUE(u.kayit_klasoru.empty());
}

}  // namespace
