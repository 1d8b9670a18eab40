// The command line as a table: what each start is asked to do.
#include "uygulama/komut_satiri.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ortak/ornek_pdf.h"
#include "tov/metin.h"

namespace {

namespace fs = std::filesystem;

// Checks how the arguments of a start become an uninstall request, a self-test folder or a list of
// files. The parser takes the function that makes paths absolute as a parameter, so the table
// passes a fake that only adds a prefix, while the last test passes the real mutlak_yol and opens
// the results. This helper widens the expected text for comparison with the parser's UTF-16
// strings.
std::u16string u(std::string_view s) { return tov::genislet(s); }

// Paths made absolute against "/calisma" by name, so the table reads plainly.
std::u16string sahte_mutlak(std::string_view a) { return u("/calisma/" + std::string(a)); }

struct Durum {
    std::vector<std::string> argumanlar;
    bool kaldir;
    std::string test_klasoru;
    std::vector<std::string> dosyalar;
};

TEST(KomutSatiri, Tablo) {
    // An uninstall request wins from any position and empties the other results. The self-test
    // option takes the next argument whatever it is, even \"--kaldir\"; with nothing after it, it
    // counts as a file name, and the last of several wins. Options match only as whole arguments
    // in exact letter case.
    const Durum durumlar[] = {
        {{}, false, "", {}},
        {{"a.pdf", "b.pdf"}, false, "", {"/calisma/a.pdf", "/calisma/b.pdf"}},
        {{"a.pdf", "--kaldir", "b.pdf"}, true, "", {}},
        {{"--kaldir"}, true, "", {}},
        {{"--oto-test", "klasor"}, false, "klasor", {}},
        {{"a.pdf", "--oto-test"}, false, "", {"/calisma/a.pdf", "/calisma/--oto-test"}},
        {{"--oto-test", "--kaldir"}, false, "--kaldir", {}},
        {{"--oto-test", "x", "--oto-test", "y", "a.pdf"}, false, "y", {"/calisma/a.pdf"}},
        {{"--oto-test", "x", "--kaldir"}, true, "", {}},
        {{"--KALDIR", "--oto-test="}, false, "", {"/calisma/--KALDIR", "/calisma/--oto-test="}},
        {{"--oto-test", ""}, false, "", {}},
    };
    for (const Durum& d : durumlar) {
        const KomutSatiri k = komut_satirini_oku(d.argumanlar, sahte_mutlak);
        std::string satir;
        // Brackets keep an empty argument visible in a failure message, as in [--oto-test][].
        for (const auto& a : d.argumanlar) satir += "[" + a + "]";
        EXPECT_EQ(k.kaldir, d.kaldir) << satir;
        EXPECT_EQ(k.test_klasoru, u(d.test_klasoru)) << satir;
        std::vector<std::u16string> beklenen;
        for (const auto& y : d.dosyalar) beklenen.push_back(u(y));
        EXPECT_EQ(k.dosyalar, beklenen) << satir;
    }
}

TEST(KomutSatiri, MutlakYol) {
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // In the root folder the prefix must be empty, or the expected path would start with two
    // slashes.
    const std::string kok = std::string(cwd) == "/" ? "" : cwd;
    EXPECT_EQ(mutlak_yol("a/../b.pdf"), u(kok + "/a/../b.pdf"));  // ".." is the system's to resolve
    EXPECT_EQ(mutlak_yol("./c.pdf"), u(kok + "/c.pdf"));
    EXPECT_EQ(mutlak_yol("/x/./y//../z.pdf"), u("/x/y/../z.pdf"));
    EXPECT_EQ(mutlak_yol(""), u(""));
}

// The path names the file the system opens for it: ".." after a link leads to the link
// target's parent, and a name that is not UTF-8 reaches the system byte for byte.
TEST(KomutSatiri, MutlakYolSisteminAcacagiDosyayiGosterir) {
    const ortak::GeciciKlasor gecici;
    const fs::path k = gecici.yol();
    fs::create_directories(k / "gercek/alt");
    std::ofstream(k / "gercek/a.pdf") << "gercek";
    std::ofstream(k / "a.pdf") << "yanlis";
    // l/../a.pdf opens gercek/a.pdf, because the link leads to gercek/alt. Cancelling \"l/..\" as
    // text would pick the a.pdf holding \"yanlis\".
    fs::create_directory_symlink(k / "gercek/alt", k / "l");
    std::ofstream(k / "belge\xFD.pdf") << "latin5";

    char eski[4096];
    ASSERT_NE(getcwd(eski, sizeof eski), nullptr);
    // The working folder belongs to the whole process, so it is restored right after parsing; the
    // results are absolute by then.
    ASSERT_EQ(chdir(k.c_str()), 0);
    const KomutSatiri komut = komut_satirini_oku({"l/../a.pdf", "belge\xFD.pdf"}, mutlak_yol);
    ASSERT_EQ(chdir(eski), 0);

    const auto icerik = [](const std::u16string& yol) {
        std::ifstream dosya(tov::daralt(yol));
        std::string s;
        std::getline(dosya, s);
        return s;
    };
    ASSERT_EQ(komut.dosyalar.size(), 2u);
    EXPECT_EQ(icerik(komut.dosyalar[0]), "gercek") << tov::daralt(komut.dosyalar[0]);
    EXPECT_EQ(icerik(komut.dosyalar[1]), "latin5");
    EXPECT_EQ(tov::daralt(komut.dosyalar[1]), (k / "belge\xFD.pdf").string());
    // The name for display shows a replacement character, while the stored path still narrows back
    // to the original byte.
    EXPECT_EQ(tov::dosya_adi(komut.dosyalar[1]), "belge\uFFFD.pdf");
}

}  // namespace
