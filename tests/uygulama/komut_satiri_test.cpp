// The command line as a table: what each start is asked to do.
#include "uygulama/komut_satiri.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include "tov/metin.h"

namespace {

// The table is written as narrow UTF-8 literals while the parser answers in UTF-16, so expected
// values are widened here before they are compared.
std::u16string u(std::string_view s) { return tov::genislet(s); }

// Paths made absolute against "/calisma" by name, so the table reads plainly.
std::u16string sahte_mutlak(std::string_view a) { return u("/calisma/" + std::string(a)); }

// One start of the program: argumanlar goes in, the other three fields are what the parser must
// answer.
struct Durum {
    std::vector<std::string> argumanlar;
    bool kaldir;
    std::string test_klasoru;
    std::vector<std::string> dosyalar;
};

TEST(KomutSatiri, Tablo) {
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
        // Options are told apart by exact spelling and position. In "--oto-test x --oto-test y
        // a.pdf" each option takes the argument after it and the later one wins, leaving y and one
        // path; a trailing "--oto-test" has nothing to take and becomes a path itself. "--kaldir"
        // drops the paths on both sides of it, unless "--oto-test" has already taken it as its
        // value.
        const KomutSatiri k = komut_satirini_oku(d.argumanlar, sahte_mutlak);
        std::string satir;
        // Brackets keep the argument borders visible in a failure message, even around an empty
        // argument.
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
    // At the root getcwd gives "/", which would double the slash in kok + "/b.pdf".
    const std::string kok = std::string(cwd) == "/" ? "" : cwd;
    // The test creates no folder named a, so ".." has to be folded on the text of the path,
    // without asking the disk.
    EXPECT_EQ(mutlak_yol("a/../b.pdf"), u(kok + "/b.pdf"));
    EXPECT_EQ(mutlak_yol("./c.pdf"), u(kok + "/c.pdf"));
    EXPECT_EQ(mutlak_yol("/x/./y/../z.pdf"), u("/x/z.pdf"));
    EXPECT_EQ(mutlak_yol(""), u(""));
}

}  // namespace
