// Drags sent to the real window as Qt events with QMimeData: the records carry the local
// files only, the enter is always taken, and the procedure's answer is what Qt is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ortak/ornek_pdf.h"
#include "platform/pencere/pencere.h"
#include "platform/pencere/pencere_benzetimi.h"

namespace {

namespace fs = std::filesystem;
namespace bz = platform::benzetim;
using platform::Mesaj;
using platform::MesajTuru;

// Each test sets yanit before it sends a drag. The procedure stores every record except paints in
// kayitlar, so a test can check both what arrived and what the sender was told.
struct Surukleme : ::testing::Test {
    platform::Pencere pencere;
    std::vector<Mesaj> kayitlar;
    bool yanit = false;
    ortak::GeciciKlasor gecici;
    // Initialised from gecici, so it must stay declared after it: members are built in declaration
    // order.
    const fs::path klasor{gecici.yol()};

    void SetUp() override {
        pencere.islev_ayarla([this](platform::Pencere& p, const Mesaj& m) {
            // Paints come when the window system wants them and would upset the exact record
            // counts.
            if (m.tur == MesajTuru::ciz) return;
            kayitlar.push_back(m);
            // Only enter and move are answered here; a drop is recorded without a call to
            // surukleme_yaniti.
            if (m.tur == MesajTuru::surukleme_girdi || m.tur == MesajTuru::surukleme_uzerinde)
                p.surukleme_yaniti(yanit);
        });
        pencere.boyut_ayarla(400, 300);
        pencere.goster();
        platform::olaylari_isle();
        // Showing the window can leave records of its own; dropping them makes index 0 the first
        // drag record.
        kayitlar.clear();
    }

    std::string dosya(const std::string& ad) {
        const fs::path yol = klasor / ad;
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // its path is returned.
        std::ofstream(yol) << "x";
        return yol.string();
    }
    // Nothing is percent-encoded: a space or "ç" goes in raw, and a test that wants %FD writes it
    // out itself.
    static std::string adres(const std::string& yol) { return "file://" + yol; }
};

TEST_F(Surukleme, YalnizcaYerelDosyalarSiraylaGelir) {
    const std::string a = dosya("a.pdf"), b = dosya("b ç.pdf"), c = dosya("belge\xFD.pdf");
    fs::create_directory(klasor / "klasor");
    // Of seven addresses three survive: the web address, the folder and the two paths without a
    // file drop out. b stands before a, so a sorted result would fail.
    const std::vector<std::string> adresler = {
        adres(b), "https://ornek.com/uzak.pdf", adres((klasor / "klasor").string()),
        adres((klasor / "yok.pdf").string()), "file:///tmp/b%20%C3%A7.pdf-yok",
        "file://" + klasor.string() + "/a.pdf", "file://" + klasor.string() + "/belge%FD.pdf"};
    yanit = true;
    const bz::SuruklemeYaniti giris = bz::surukleme_gir(pencere, adresler);
    EXPECT_TRUE(giris.alindi);
    EXPECT_TRUE(giris.kopya);
    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_EQ(kayitlar[0].tur, MesajTuru::surukleme_girdi);
    const std::vector<std::string> beklenen = {b, a, c};  // c's name is not UTF-8: its byte stays
    EXPECT_EQ(kayitlar[0].surukleneler, beklenen);

    EXPECT_TRUE(bz::surukleme_gezin(pencere, adresler).kopya);
    const bz::SuruklemeYaniti birakma = bz::birak(pencere, adresler);
    EXPECT_TRUE(birakma.kopya);
    ASSERT_EQ(kayitlar.size(), 3u);
    EXPECT_EQ(kayitlar[1].tur, MesajTuru::surukleme_uzerinde);
    EXPECT_EQ(kayitlar[2].tur, MesajTuru::birakildi);
    EXPECT_EQ(kayitlar[2].surukleneler, beklenen);
}

TEST_F(Surukleme, ReddedilenSuruklemeGirerAmaKopyalanmaz) {
    yanit = false;
    // Plain text, no file list: an empty record, still taken so the leave comes.
    const bz::SuruklemeYaniti giris = bz::surukleme_gir(pencere, {});
    EXPECT_TRUE(giris.alindi);
    EXPECT_FALSE(giris.kopya);
    ASSERT_EQ(kayitlar.size(), 1u);
    EXPECT_TRUE(kayitlar[0].surukleneler.empty());

    // The file is real, so the refusal comes from yanit alone. Unlike the enter, a refused move is
    // not taken.
    const bz::SuruklemeYaniti gezinme = bz::surukleme_gezin(pencere, {adres(dosya("a.txt"))});
    EXPECT_FALSE(gezinme.alindi);
    bz::surukleme_ayril(pencere);
    ASSERT_EQ(kayitlar.size(), 3u);
    EXPECT_EQ(kayitlar[1].tur, MesajTuru::surukleme_uzerinde);
    EXPECT_EQ(kayitlar[2].tur, MesajTuru::surukleme_ayrildi);

    // A procedure that does not answer refuses.
    pencere.islev_ayarla([](platform::Pencere&, const Mesaj&) {});
    // The new procedure records nothing, so only the returned answers can be checked: kopya for
    // the enter, which is taken even when refused, and alindi for the move.
    EXPECT_FALSE(bz::surukleme_gir(pencere, {adres(dosya("b.pdf"))}).kopya);
    EXPECT_FALSE(bz::surukleme_gezin(pencere, {adres(dosya("b.pdf"))}).alindi);
}

}  // namespace
