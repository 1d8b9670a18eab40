// The merge and images jobs end to end through the application's job runner: what the
// finished screen or the toast says, and what lands in the output folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "araclar/birlestir_araci.h"
#include "araclar/resim_araci.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "uygulama/uygulama.h"
#include "uygulama_duzenegi.h"

namespace {

namespace fs = std::filesystem;

// A fixture that runs both tools against real files in a temporary folder. gecici is declared
// before cikti_klasoru because members are built in declaration order and the output path is made
// from it.
struct Isler : ::testing::Test {
    UygulamaDuzenegi d;
    Uygulama& u = d.u;
    BirlestirAraci birlestir;
    ResimAraci resim;
    ortak::GeciciKlasor gecici;
    std::string cikti_klasoru = gecici / "cikti";

    // The output folder is only named here, not created, so after a refused job it may not exist;
    // ciktilar() allows for that.
    Isler() { u.kayit_klasoru = tov::genislet(cikti_klasoru); }
    std::u16string yol(const std::string& ad) const { return tov::genislet(gecici / ad); }
    // Starts the open tool's job and hands its end to the runner as the window would.
    void calistir(CokluDosya& arac) {
        // baslat() takes no tool, so the one to run has to be made current first. A refused start
        // leaves calisiyor false, and then there is no job end to wait for.
        u.gecerli_arac = &arac;
        u.baslat();
        if (u.calisiyor) d.bitmesini_bekle();
    }
    // Gives an empty string when nothing was said, so it can also serve as the message of a failed
    // assertion.
    std::u16string son_bildirim() const { return u.bildirimler.empty() ? u"" : u.bildirimler.back().metin; }
    // Names only, in whatever order the directory gives them. A missing folder counts as empty, so
    // "nothing written" holds whether or not the job got as far as creating it.
    std::vector<std::string> ciktilar() const {
        std::vector<std::string> s;
        if (!fs::exists(cikti_klasoru)) return s;
        for (const auto& g : fs::directory_iterator(cikti_klasoru)) s.push_back(g.path().filename().string());
        return s;
    }
};

TEST_F(Isler, UcPdfBirlesir) {
    // Each source has its own page count, and 4 + 5 + 3 gives the 12 pages expected in both the
    // message and the saved file.
    ortak::ornek_pdf(gecici / "a.pdf", {100, 100, 100, 100});
    ortak::ornek_pdf(gecici / "b.pdf", {200, 200, 200, 200, 200});
    ortak::ornek_pdf(gecici / "c.pdf", {300, 300, 300});
    birlestir.dosya_ekle(u, {yol("a.pdf"), yol("b.pdf"), yol("c.pdf")});
    calistir(birlestir);
    ASSERT_TRUE(u.gosterilen_sonuc.has_value()) << tov::daralt(son_bildirim());
    EXPECT_EQ(u.gosterilen_sonuc->mesaj, u"3 PDF birleştirildi (12 sayfa).");
    ASSERT_EQ(u.gosterilen_sonuc->ciktilar.size(), 1u);
    const std::string cikti = tov::daralt(u.gosterilen_sonuc->ciktilar[0]);
    EXPECT_EQ(fs::path(cikti).parent_path(), fs::path(cikti_klasoru));
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // rest of the name open.
    EXPECT_EQ(fs::path(cikti).filename().string().rfind("Birlestir_", 0), 0u);
    EXPECT_EQ(ortak::sayfa_genislikleri(cikti).size(), 12u);
    EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
}

// The paper strip's choice reaches the job as the core's numbers: A4 595.28, A3 841.89,
// A5 419.53 points wide (upright), the first choice the page's own width.
TEST_F(Isler, KagitSecimiIseGider) {
    ortak::ornek_pdf(gecici / "a.pdf", {300});
    ortak::ornek_pdf(gecici / "b.pdf", {400});
    birlestir.dosya_ekle(u, {yol("a.pdf"), yol("b.pdf")});
    const double genislikler[] = {300, 595.28, 841.89, 419.53};
    // The list survives each job, so the same two files are merged four times with only the paper
    // changed. secim is also the index into genislikler: 0 keeps the first page's own 300, 2
    // expects the A3 width 841.89.
    for (int32_t secim = 0; secim < 4; ++secim) {
        birlestir.sayfa_boyutu = secim;
        birlestir.yon = 1;
        calistir(birlestir);
        ASSERT_TRUE(u.gosterilen_sonuc.has_value());
        const auto g = ortak::sayfa_genislikleri(tov::daralt(u.gosterilen_sonuc->ciktilar[0]));
        ASSERT_EQ(g.size(), 2u);
        EXPECT_NEAR(g[0], genislikler[secim], 0.01) << secim;
    }
}

TEST_F(Isler, BirlestirmeHatalari) {
    ortak::ornek_pdf(gecici / "a.pdf", {100});
    ortak::ornek_pdf(gecici / "b.pdf", {100});
    ortak::dosya_yaz(gecici / "bozuk.pdf", "bu bir PDF degil");

    // One file is below the minimum, so the start is refused with an information toast and no job
    // runs.
    birlestir.dosya_ekle(u, {yol("a.pdf")});
    calistir(birlestir);
    EXPECT_EQ(son_bildirim(), u"En az 2 PDF ekleyin.");
    EXPECT_EQ(u.bildirimler.back().tur, BILDIRIM_BILGI);
    EXPECT_FALSE(u.calisiyor);

    // a.pdf is still listed, so this makes two files. The count is now enough and the error comes
    // from the unreadable content.
    birlestir.dosya_ekle(u, {yol("bozuk.pdf")});
    calistir(birlestir);
    EXPECT_EQ(son_bildirim(), u"“bozuk.pdf” okunamadı. Dosya bozuk veya PDF değil.");
    EXPECT_EQ(u.bildirimler.back().tur, BILDIRIM_HATA);

    // Listed, then gone before the start: its own sentence, and nothing is written.
    birlestir.kapat(u);
    // The list was emptied first; otherwise bozuk.pdf would still be in it and could be the file
    // that is reported.
    birlestir.dosya_ekle(u, {yol("a.pdf"), yol("b.pdf")});
    fs::remove(gecici / "b.pdf");
    calistir(birlestir);
    EXPECT_EQ(son_bildirim(), u"“b.pdf” okunamadı. Dosya bozuk veya PDF değil.");
    EXPECT_FALSE(u.gosterilen_sonuc.has_value());
    EXPECT_TRUE(ciktilar().empty());
}

TEST_F(Isler, TekResimYeter) {
    // A single image is enough here, while merging asks for at least two files.
    ortak::dosya_yaz(gecici / "foto.jpg", ortak::jpeg(64, 48, 3));
    resim.dosya_ekle(u, {yol("foto.jpg")});
    calistir(resim);
    ASSERT_TRUE(u.gosterilen_sonuc.has_value()) << tov::daralt(son_bildirim());
    EXPECT_EQ(u.gosterilen_sonuc->mesaj, u"1 resim, 1 sayfalık PDF oldu.");
    const std::string cikti = tov::daralt(u.gosterilen_sonuc->ciktilar.at(0));
    EXPECT_EQ(fs::path(cikti).filename().string().rfind("ResimdenPDF_", 0), 0u);
    EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
}

// "10 mm" widens the page by its margins; a value the strip does not have counts as "Yok".
TEST_F(Isler, KenarBoslugu) {
    ortak::dosya_yaz(gecici / "foto.jpg", ortak::jpeg(64, 48, 3));
    resim.dosya_ekle(u, {yol("foto.jpg")});
    std::vector<double> genislikler;
    // 0 is the baseline, 2 is the "10 mm" choice and 5 lies outside the strip.
    for (int32_t kenar : {0, 2, 5}) {
        resim.kenar = kenar;
        calistir(resim);
        ASSERT_TRUE(u.gosterilen_sonuc.has_value());
        genislikler.push_back(ortak::sayfa_genislikleri(tov::daralt(u.gosterilen_sonuc->ciktilar[0])).at(0));
    }
    // A margin on both sides, from millimetres to points: 2 * 10 / 25.4 * 72 is about 56.7.
    EXPECT_NEAR(genislikler[1] - genislikler[0], 2 * 10 / 25.4 * 72, 0.1);
    EXPECT_EQ(genislikler[2], genislikler[0]);
}

TEST_F(Isler, ResimHatalari) {
    calistir(resim);
    EXPECT_EQ(son_bildirim(), u"Resim ekleyin.");
    EXPECT_EQ(u.bildirimler.back().tur, BILDIRIM_BILGI);

    ortak::dosya_yaz(gecici / "a.jpg", ortak::jpeg(64, 48, 3));
    ortak::dosya_yaz(gecici / "b.jpg", ortak::jpeg(64, 48, 3));
    resim.dosya_ekle(u, {yol("a.jpg"), yol("b.jpg")});
    // Removed after it was listed, so the job itself meets the missing file. The readable a.jpg
    // does not lead to a partial PDF: the output folder stays empty.
    fs::remove(gecici / "b.jpg");
    calistir(resim);
    EXPECT_EQ(son_bildirim(), u"“b.jpg” bulunamadı.");
    EXPECT_EQ(u.bildirimler.back().tur, BILDIRIM_HATA);
    EXPECT_TRUE(ciktilar().empty());
}

}  // namespace
