// The uninstall mode: what it removes from a real install folder, and the folders it
// refuses, with a deleter that only writes down what it was asked to delete.
#include "uygulama/kaldirma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "ortak/ornek_pdf.h"
#include "platform/masaustu/ileti_kutusu.h"
#include "tov/metin.h"

namespace fs = std::filesystem;

namespace {

// Builds a complete install tree in a temporary folder, then checks both the plan of what an
// uninstall may delete and the run that asks, deletes and reports. Tests take a KaldirmaOrtami
// from ortam(), adjust it where needed, and pass it to kaldirma_plani or kaldirma_kipi. The fake
// deleter and the message box responder write into silinenler and iletiler, which the tests read
// afterwards. SetUp must come before ortam(), which uses the paths set there.
struct Kaldirma : ::testing::Test {
    std::optional<ortak::GeciciKlasor> gecici;
    fs::path kok;
    fs::path onek, klasor, program, ayar;
    std::vector<std::string> silinenler;
    std::vector<std::u16string> iletiler;
    bool yanit = true;
    fs::path korunan;          // one more protected folder, for a case
    std::string sahibi_degil;  // a path that is not the user's, for a case

    void SetUp() override {
        gecici.emplace();
        kok = gecici->yol();
        onek = kok / "onek";
        klasor = onek / "lib/pdf-tovuske";
        program = klasor / "pdf-tovuske";
        ayar = kok / "ayarlar/pdf-tovuske.conf";
        kur(klasor);
        fs::create_directories(onek / "bin");
        // The target is relative to bin, so it resolves to onek/lib/pdf-tovuske/pdf-tovuske
        // wherever the temporary folder lies.
        fs::create_symlink("../lib/pdf-tovuske/pdf-tovuske", onek / "bin/pdf-tovuske");
        yaz(onek / "share/applications/pdf-tovuske.desktop", "[Desktop Entry]\n");
        yaz(onek / "share/icons/hicolor/scalable/apps/pdf-tovuske.svg", "<svg/>");
        yaz(ayar, "[Genel]\n");
        // The responder captures this fixture, so TearDown has to clear it before the fixture is
        // gone. The question and the closing box both get the same yanit.
        platform::ileti_yanitlayici_ayarla([this](platform::IletiTuru, std::u16string_view,
                                                  std::u16string_view metin) {
            iletiler.emplace_back(metin);
            return yanit;
        });
    }
    void TearDown() override {
        platform::ileti_yanitlayici_ayarla(nullptr);
        gecici.reset();
    }

    // Static, like kur, so that the captureless lambdas in the table of refused folders can call
    // it.
    static void yaz(const fs::path& p, const std::string& metin) {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << metin;
    }
    // A program folder as the install rules make it.
    static void kur(const fs::path& k) {
        yaz(k / "pdf-tovuske", "ELF");
        yaz(k / "pdf-tovuske-cizici", "ELF");
        yaz(k / kKurulumIsareti, kIsaretMetni);
    }

    // The settings file and the protected folder are the same whatever program_yolu is; only the
    // folder being judged follows the argument.
    KaldirmaOrtami ortam(const fs::path& program_yolu) {
        KaldirmaOrtami o;
        o.program_yolu = program_yolu.string();
        o.ayar_dosyalari = {ayar.string()};
        o.korunan_klasorler = {(kok / "ev").string()};
        o.kullanicinin_mi = [](const std::string&) { return true; };
        // Reports success without touching the disk, so the tree stays whole after a run.
        o.sil = [this](const std::string& yol) {
            silinenler.push_back(yol);
            return true;
        };
        return o;
    }
};

TEST_F(Kaldirma, KurulumKlasorundeKurulanHerDosyaSilinir) {
    const KaldirmaPlani plan = kaldirma_plani(ortam(program));
    const std::vector<std::string> beklenen = {
        ayar.string(),
        (onek / "bin/pdf-tovuske").string(),
        (onek / "share/applications/pdf-tovuske.desktop").string(),
        (onek / "share/icons/hicolor/scalable/apps/pdf-tovuske.svg").string(),
        (klasor / "pdf-tovuske-cizici").string(),
        program.string(),
        (klasor / kKurulumIsareti).string(),
        klasor.string(),
    };
    // Vector equality checks the order too: the folder comes last, after the files inside it,
    // because a folder that still holds something cannot be removed as an empty one.
    EXPECT_EQ(plan.silinecekler, beklenen);
    EXPECT_TRUE(plan.birakilanlar.empty());
}

TEST_F(Kaldirma, ReddedilenKlasorlerTablosu) {
    // Each case spoils one condition; then only the settings may go.
    const struct {
        const char* neden;
        // May also set korunan or sahibi_degil on the fixture; the loop reads them only after this
        // call.
        std::function<fs::path(Kaldirma&)> hazirla;  // gives the program path
    } durumlar[] = {
        {"no marker", [](Kaldirma& t) { fs::remove(t.klasor / kKurulumIsareti); return t.program; }},
        {"marker of other text", [](Kaldirma& t) { yaz(t.klasor / kKurulumIsareti, "baska\n"); return t.program; }},
        {"marker a link", [](Kaldirma& t) {
             // Moving the real marker out and linking back to it keeps its text correct, so being
             // a link is the only thing wrong with it.
             fs::rename(t.klasor / kKurulumIsareti, t.kok / "isaret");
             fs::create_symlink(t.kok / "isaret", t.klasor / kKurulumIsareti);
             return t.program; }},
        {"not PREFIX/lib/pdf-tovuske", [](Kaldirma& t) { kur(t.kok / "build"); return t.kok / "build/pdf-tovuske"; }},
        {"folder of another name", [](Kaldirma& t) { kur(t.onek / "lib/baska"); return t.onek / "lib/baska/pdf-tovuske"; }},
        {"reached through a link", [](Kaldirma& t) {
             // Every file is in place and valid here; only the path used to reach them passes
             // through a link.
             fs::create_directory_symlink(t.onek, t.kok / "bag");
             return t.kok / "bag/lib/pdf-tovuske/pdf-tovuske"; }},
        {"with ..", [](Kaldirma& t) { return t.klasor / "../pdf-tovuske/pdf-tovuske"; }},
        {"the home folder", [](Kaldirma& t) { kur(t.kok / "ev/lib/pdf-tovuske");
             // The protected folder is the program folder itself, while the XDG case below
             // protects a folder inside it.
             t.korunan = t.kok / "ev/lib/pdf-tovuske"; return t.kok / "ev/lib/pdf-tovuske/pdf-tovuske"; }},
        {"above an XDG folder", [](Kaldirma& t) { t.korunan = t.klasor / "Belgeler"; return t.program; }},
        {"not the user's", [](Kaldirma& t) { t.sahibi_degil = t.klasor.string(); return t.program; }},
        {"marker not the user's", [](Kaldirma& t) { t.sahibi_degil = (t.klasor / kKurulumIsareti).string(); return t.program; }},
        {"the root folder", [](Kaldirma&) { return fs::path("/pdf-tovuske"); }},
        {"a system folder", [](Kaldirma&) { return fs::path("/usr/pdf-tovuske"); }},
        {"a relative path", [](Kaldirma&) { return fs::path("lib/pdf-tovuske/pdf-tovuske"); }},
    };
    for (const auto& d : durumlar) {
        // Each case needs an unspoiled tree. The framework has already called SetUp once, and
        // emplace replaces that first folder.
        SetUp();
        // SetUp does not reset these two, so without clearing them one case's condition would leak
        // into the next.
        korunan.clear();
        sahibi_degil.clear();
        const fs::path yol = d.hazirla(*this);
        KaldirmaOrtami o = ortam(yol);
        if (!korunan.empty()) o.korunan_klasorler.push_back(korunan.string());
        // Denies ownership of exactly one path. With sahibi_degil empty, every real path counts as
        // the user's.
        o.kullanicinin_mi = [this](const std::string& p) { return p != sahibi_degil; };
        const KaldirmaPlani plan = kaldirma_plani(o);
        EXPECT_EQ(plan.silinecekler, std::vector<std::string>{ayar.string()}) << d.neden;
        // Stops here when the list is empty, as the next check reads its first element. The
        // framework's own TearDown still runs then.
        ASSERT_EQ(plan.birakilanlar.size(), 1u) << d.neden;
        // The folder is named as the program path spells it, with links and \"..\" left
        // unresolved: /usr/pdf-tovuske gives “/usr”.
        EXPECT_EQ(plan.birakilanlar[0],
                  "“" + yol.parent_path().string() + "” bir kurulum klasörü olmadığı için silinmedi.")
            << d.neden;
        // The framework calls TearDown once more after the last case; resetting an empty optional
        // does nothing.
        TearDown();
    }
}

TEST_F(Kaldirma, BaskaProgramaGidenBaglantiVeBaglantiOlanDosyalarKalir) {
    // The old entry has to go first, because create_symlink fails on a name that exists.
    fs::remove(onek / "bin/pdf-tovuske");
    yaz(kok / "baska", "x");
    fs::create_symlink(kok / "baska", onek / "bin/pdf-tovuske");
    const fs::path masaustu = onek / "share/applications/pdf-tovuske.desktop";
    fs::remove(masaustu);
    fs::create_symlink(kok / "baska", masaustu);
    const KaldirmaPlani plan = kaldirma_plani(ortam(program));
    for (const auto& yol : plan.silinecekler) {
        EXPECT_NE(yol, (onek / "bin/pdf-tovuske").string());
        EXPECT_NE(yol, masaustu.string());
    }
    // Skipping the two links does not stop the rest of the plan: the program folder is still its
    // last entry.
    EXPECT_EQ(plan.silinecekler.back(), klasor.string());
}

TEST_F(Kaldirma, HayirDeyinceHicbirSeySilinmez) {
    yanit = false;
    EXPECT_EQ(kaldirma_kipi(ortam(program)), 0);
    EXPECT_TRUE(silinenler.empty());
    ASSERT_EQ(iletiler.size(), 1u);
    EXPECT_EQ(iletiler[0], u"PDF Tovuske kaldırılsın mı?\n\nKaydettiğin PDF'lere dokunulmaz.");
}

TEST_F(Kaldirma, YoneticiOlarakHicbirSeyYapilmaz) {
    KaldirmaOrtami o = ortam(program);
    // The single message expected below shows that this is checked before the question is asked.
    o.yonetici = true;
    EXPECT_EQ(kaldirma_kipi(o), 1);
    EXPECT_TRUE(silinenler.empty());
    ASSERT_EQ(iletiler.size(), 1u);
    EXPECT_EQ(iletiler[0], u"PDF Tovuske yönetici (root) hesabıyla kaldırılamaz. "
                           u"Kendi kullanıcınla yeniden dene.");
}

TEST_F(Kaldirma, SonIletiKalanlariSoyler) {
    KaldirmaOrtami o = ortam(program);
    // Fails for the first and the last path of the plan. The count of eight below shows that an
    // early failure does not stop the later deletions.
    o.sil = [this](const std::string& yol) {
        silinenler.push_back(yol);
        return yol != klasor.string() && yol != ayar.string();
    };
    EXPECT_EQ(kaldirma_kipi(o), 0);
    EXPECT_EQ(silinenler.size(), 8u);
    ASSERT_EQ(iletiler.size(), 2u);
    // The same false from the deleter is worded differently: a file could not be deleted, a folder
    // is said to hold other files. Box 0 was the question, so the report is box 1.
    EXPECT_EQ(iletiler[1], tov::genislet("PDF Tovuske kaldırıldı.\n\n“" + ayar.string() +
                                         "” silinemedi.\n“" + klasor.string() +
                                         "” içinde başka dosyalar olduğu için silinmedi."));
}

// The final box says what was done: a program outside an install folder (one in the
// home folder) is not removed, and the box must not say it was.
TEST_F(Kaldirma, SonIletiYapilaniSoyler) {
    // Its folder, kok/ev, has no marker and is on the protected list, so only the settings are
    // left to delete.
    const fs::path evdeki = kok / "ev/pdf-tovuske";
    yaz(evdeki, "ELF");
    const std::string neden = "“" + evdeki.parent_path().string() + "” bir kurulum klasörü olmadığı için silinmedi.";
    const struct {
        const char* durum;
        fs::path program;
        bool ayar_silinir;
        std::string ilk_satir;
    } durumlar[] = {
        {"settings gone, program kept", evdeki, true,
         "PDF Tovuske'nin ayarları silindi; programın kendisi kaldırılmadı."},
        {"nothing could go", evdeki, false, "Hiçbir şey silinmedi; PDF Tovuske kaldırılmadı."},
        {"installed copy", program, true, "PDF Tovuske kaldırıldı."},
    };
    for (const auto& d : durumlar) {
        iletiler.clear();
        KaldirmaOrtami o = ortam(d.program);
        // Only the settings file can fail. Nothing is really deleted, so the rows can share one
        // tree.
        o.sil = [&](const std::string& yol) { return d.ayar_silinir || yol != ayar.string(); };
        EXPECT_EQ(kaldirma_kipi(o), 0) << d.durum;
        ASSERT_EQ(iletiler.size(), 2u) << d.durum;
        std::string beklenen = d.ilk_satir;
        // Folders the plan refused are listed before failed deletions. The installed row adds no
        // lines, since all its deletions succeed.
        if (d.program == evdeki) beklenen += "\n\n" + neden + (d.ayar_silinir ? "" : "\n“" + ayar.string() + "” silinemedi.");
        EXPECT_EQ(iletiler[1], tov::genislet(beklenen)) << d.durum;
    }
}

}  // namespace
