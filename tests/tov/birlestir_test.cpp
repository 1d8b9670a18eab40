#include "tov/birlestir.h"

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <sys/resource.h>

#include <atomic>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <locale>
#include <set>

#include "ortak/ornek_pdf.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/rapor.h"

namespace {

namespace fs = std::filesystem;

struct Sayfa {
    double genislik;
    double yukseklik;
    int donme = 0;  // written as /Rotate unless 0
};

// One page per entry, white with its top left quarter black, so that a rendering shows
// which way the page is turned.
void pdf_yaz(const std::string& yol, const std::vector<Sayfa>& sayfalar) {
    std::vector<double> genislikler;
    for (const auto& s : sayfalar) genislikler.push_back(s.genislik);
    auto belge = ortak::ornek_belge(genislikler);
    auto liste = QPDFPageDocumentHelper(*belge).getAllPages();
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        const Sayfa& s = sayfalar[i];
        QPDFObjectHandle sozluk = liste[i].getObjectHandle();
        sozluk.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle({0, 0, s.genislik, s.yukseklik}));
        if (s.donme != 0) sozluk.replaceKey("/Rotate", QPDFObjectHandle::newInteger(s.donme));
        // White over the fixture's text line, then the black quarter.
        const std::string w = std::to_string(int(s.genislik)), h = std::to_string(int(s.yukseklik));
        const std::string w2 = std::to_string(int(s.genislik / 2)), h2 = std::to_string(int(s.yukseklik / 2));
        liste[i].addPageContents(
            belge->newStream("1 g 0 0 " + w + " " + h + " re f 0 g 0 " + h2 + " " + w2 + " " + h2 + " re f\n"), false);
    }
    ortak::belge_yaz(*belge, yol);
}

struct Olcu {
    double genislik;
    double yukseklik;
    bool donmeli;
};

std::vector<Olcu> olculer(const std::string& yol) {
    QPDF belge;
    belge.processFile(yol.c_str());
    std::vector<Olcu> sonuc;
    for (auto& s : QPDFPageDocumentHelper(belge).getAllPages()) {
        const auto kutu = s.getMediaBox().getArrayAsRectangle();
        sonuc.push_back({kutu.urx - kutu.llx, kutu.ury - kutu.lly, s.getObjectHandle().hasKey("/Rotate")});
    }
    return sonuc;
}

// Which quarters of a page look dark as poppler renders it (top left, top right,
// bottom left, bottom right), read at the centre of each quarter.
std::string ceyrekler(const std::string& yol, int sayfa) {
    const std::string on_ek = yol + ".goruntu";
    const std::string komut = "pdftoppm -r 18 -gray -singlefile -f " + std::to_string(sayfa) + " -l " +
                              std::to_string(sayfa) + " '" + yol + "' '" + on_ek + "'";
    if (std::system(komut.c_str()) != 0) return "pdftoppm başarısız";
    std::ifstream dosya(on_ek + ".pgm", std::ios::binary);
    std::string tur;
    int g = 0, y = 0, en_cok = 0;
    dosya >> tur >> g >> y >> en_cok;
    dosya.get();
    const std::string piksel((std::istreambuf_iterator<char>(dosya)), std::istreambuf_iterator<char>());
    if (tur != "P5" || piksel.size() < size_t(g) * size_t(y)) return "bozuk görüntü";
    std::string sonuc;
    for (const auto& [fx, fy] : {std::pair{0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        const auto p = static_cast<unsigned char>(piksel[size_t(int(fy * y)) * size_t(g) + size_t(int(fx * g))]);
        sonuc += p < 128 ? '#' : '.';
    }
    return sonuc;
}

// A page whose bottom half is covered by a filled-in text field's appearance, with a
// link in its top half.
void formlu_pdf_yaz(const std::string& yol) {
    auto belge = ortak::ornek_belge({612});
    QPDFPageObjectHelper sayfa = QPDFPageDocumentHelper(*belge).getAllPages().at(0);
    sayfa.getObjectHandle().replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle({0, 0, 612, 792}));
    QPDFObjectHandle gorunum = belge->newStream("0 g 0 0 612 396 re f\n");
    gorunum.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    gorunum.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    gorunum.getDict().replaceKey("/BBox", QPDFObjectHandle::newFromRectangle({0, 0, 612, 396}));
    QPDFObjectHandle alan = belge->makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /V (dolu) /F 4 /Rect [0 0 612 396] >>"));
    QPDFObjectHandle ap = QPDFObjectHandle::newDictionary();
    ap.replaceKey("/N", gorunum);
    alan.replaceKey("/AP", ap);
    alan.replaceKey("/P", sayfa.getObjectHandle());
    QPDFObjectHandle baglanti = belge->makeIndirectObject(QPDFObjectHandle::parse(
        "<< /Type /Annot /Subtype /Link /F 4 /Rect [0 396 612 792] /Border [0 0 0]"
        " /A << /S /URI /URI (https://ornek.invalid/) >> >>"));
    QPDFObjectHandle notlar = QPDFObjectHandle::newArray();
    notlar.appendItem(alan);
    notlar.appendItem(baglanti);
    sayfa.getObjectHandle().replaceKey("/Annots", notlar);
    QPDFObjectHandle form = QPDFObjectHandle::parse("<< /Fields [] >>");
    form.getKey("/Fields").appendItem(alan);
    belge->getRoot().replaceKey("/AcroForm", form);
    ortak::belge_yaz(*belge, yol);
}

int not_sayisi(const std::string& yol) {
    QPDF belge;
    belge.processFile(yol.c_str());
    QPDFObjectHandle notlar = QPDFPageDocumentHelper(belge).getAllPages().at(0).getObjectHandle().getKey("/Annots");
    return notlar.isArray() ? notlar.getArrayNItems() : 0;
}

class Birlestir : public ::testing::Test {
protected:
    std::u16string yol(const std::string& ad) const { return tov::genislet(gecici_ / ad); }
    bool yok(const std::string& ad) const {
        return !fs::exists(gecici_ / ad) && !fs::exists(gecici_ / (ad + ".tmp"));
    }

    std::vector<int32_t> yuzdeler_;
    std::atomic<bool> iptal_{false};
    tov::Rapor rapor_{[this](int32_t p) { yuzdeler_.push_back(p); }, &iptal_};
    ortak::GeciciKlasor gecici_;
};

TEST_F(Birlestir, SayfalarGirdiSirasiylaVeIlerleme) {
    ortak::ornek_pdf(gecici_ / "a.pdf", {100, 200});
    ortak::ornek_pdf(gecici_ / "b.pdf", {300, 400, 500});
    EXPECT_EQ(tov::birlestir({yol("a.pdf"), yol("b.pdf")}, yol("c.pdf"), {}, rapor_), 5);
    EXPECT_EQ(ortak::sayfa_genislikleri(gecici_ / "c.pdf"), (std::vector<double>{100, 200, 300, 400, 500}));
    EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf"));
    EXPECT_TRUE(yok("c.pdf.tmp"));
    ASSERT_GE(yuzdeler_.size(), 4u);
    EXPECT_EQ(yuzdeler_[0], 15);
    EXPECT_EQ(yuzdeler_[1], 30);
    EXPECT_EQ(yuzdeler_[2], 40);  // the save starts
    EXPECT_EQ(yuzdeler_.back(), 100);
    EXPECT_TRUE(std::is_sorted(yuzdeler_.begin(), yuzdeler_.end()));
}

// The copied pages read their content from the input's file during the save, through
// the file the merge keeps open: removing the file's name in between changes nothing.
TEST_F(Birlestir, SilinenGirdininIcerigiYazilir) {
    ortak::ornek_pdf(gecici_ / "a.pdf", {100, 200});
    ortak::ornek_pdf(gecici_ / "b.pdf", {300});
    tov::Rapor rapor{[&](int32_t p) {
        if (p == 15) fs::remove(gecici_ / "a.pdf");
    }};
    tov::birlestir({yol("a.pdf"), yol("b.pdf")}, yol("c.pdf"), {}, rapor);
    ASSERT_FALSE(fs::exists(gecici_ / "a.pdf"));
    const std::string icerik = ortak::cozulmus_icerik(gecici_ / "c.pdf");
    EXPECT_NE(icerik.find(ortak::sayfa_yazisi(1)), std::string::npos);
    EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf"));
}

TEST_F(Birlestir, AyniDosyaIkiKez) {
    ortak::ornek_pdf(gecici_ / "a.pdf", {100, 200});
    tov::birlestir({yol("a.pdf"), yol("a.pdf")}, yol("c.pdf"), {}, rapor_);
    EXPECT_EQ(ortak::sayfa_genislikleri(gecici_ / "c.pdf"), (std::vector<double>{100, 200, 100, 200}));
}

// A file given again is read once: its pages come again as pages of their own that
// share the first copies' contents, so the output does not grow by the file twice.
// In each order, the first input being the one the output is built in or not.
TEST_F(Birlestir, TekrarlananDosyaIcerigiPaylasir) {
    ortak::ornek_pdf(gecici_ / "a.pdf", {100, 200});
    ortak::ornek_pdf(gecici_ / "b.pdf", {300});
    const std::vector<std::pair<std::vector<std::string>, std::vector<double>>> durumlar = {
        {{"a.pdf", "b.pdf", "a.pdf"}, {100, 200, 300, 100, 200}},
        {{"b.pdf", "a.pdf", "a.pdf"}, {300, 100, 200, 100, 200}},
    };
    for (const auto& [adlar, genislikler] : durumlar) {
        std::vector<std::u16string> girdiler;
        for (const auto& ad : adlar) girdiler.push_back(yol(ad));
        fs::remove(gecici_ / "c.pdf");
        tov::birlestir(girdiler, yol("c.pdf"), {}, rapor_);
        EXPECT_EQ(ortak::sayfa_genislikleri(gecici_ / "c.pdf"), genislikler);
        EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf"));
        QPDF cikti;
        cikti.processFile((gecici_ / "c.pdf").c_str());
        std::set<QPDFObjGen> icerikler;
        for (auto& sayfa : QPDFPageDocumentHelper(cikti).getAllPages())
            icerikler.insert(sayfa.getObjectHandle().getKey("/Contents").getObjGen());
        EXPECT_EQ(icerikler.size(), 3u);
    }
}

// The output is built in the first input's document, but carries nothing of that
// input beyond its pages: no outline, form, page mode or document information, no
// encryption (an encrypted first input's pages are copied like the others').
TEST_F(Birlestir, IlkGirdidenYalnizSayfalarGelir) {
    ortak::ornek_pdf(gecici_ / "b.pdf", {300});
    for (const bool sifreli : {false, true}) {
        SCOPED_TRACE(sifreli);
        if (sifreli) {
            ortak::sifreli_ornek_pdf(gecici_ / "a.pdf", {100, 200}, "");
        } else {
            auto belge = ortak::ornek_belge({100, 200});
            QPDFObjectHandle katalog = belge->getRoot();
            katalog.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
            katalog.replaceKey("/Outlines", belge->makeIndirectObject("<< /Type /Outlines /Count 0 >>"_qpdf));
            katalog.replaceKey("/AcroForm", "<< /Fields [] >>"_qpdf);
            belge->getTrailer().replaceKey("/Info", belge->makeIndirectObject("<< /Title (Ilk) >>"_qpdf));
            ortak::belge_yaz(*belge, gecici_ / "a.pdf");
        }
        fs::remove(gecici_ / "c.pdf");
        tov::birlestir({yol("a.pdf"), yol("b.pdf")}, yol("c.pdf"), {}, rapor_);
        QPDF cikti;
        cikti.processFile((gecici_ / "c.pdf").c_str());
        EXPECT_FALSE(cikti.isEncrypted());
        EXPECT_EQ(cikti.getRoot().getKeys(), (std::set<std::string>{"/Pages", "/Type"}));
        EXPECT_FALSE(cikti.getTrailer().hasKey("/Info"));
        EXPECT_EQ(ortak::sayfa_genislikleri(gecici_ / "c.pdf"), (std::vector<double>{100, 200, 300}));
        EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf"));
    }
}

TEST_F(Birlestir, Hatalar) {
    try {
        tov::birlestir({}, yol("c.pdf"), {}, rapor_);
        ADD_FAILURE();
    } catch (const tov::Hata& h) {
        EXPECT_STREQ(h.what(), "PDF seçilmedi.");
    }
    ortak::ornek_pdf(gecici_ / "a.pdf", {100});
    std::ofstream(gecici_ / "rapor.pdf") << "PDF degil";
    try {
        tov::birlestir({yol("a.pdf"), yol("rapor.pdf")}, yol("c.pdf"), {2, 0}, rapor_);
        ADD_FAILURE();
    } catch (const tov::Hata& h) {
        EXPECT_STREQ(h.what(), "“rapor.pdf” okunamadı. Dosya bozuk veya PDF değil.");
    }
    EXPECT_TRUE(yok("c.pdf"));
}

// Cancelling as the progress reaches a percent: between inputs (15), while fitting
// pages (32) and after the fitting, before the save (40).
TEST_F(Birlestir, IptalHicbirSeyYazmaz) {
    ortak::ornek_pdf(gecici_ / "a.pdf", {100, 200});
    ortak::ornek_pdf(gecici_ / "b.pdf", {300, 400, 500});
    for (const int32_t esik : {15, 32, 40}) {
        iptal_ = false;
        rapor_.son_yuzde = -1;
        int32_t en_son = -1;
        rapor_.ilerleme = [&](int32_t p) {
            en_son = p;
            if (p >= esik) iptal_ = true;
        };
        EXPECT_THROW(tov::birlestir({yol("a.pdf"), yol("b.pdf")}, yol("c.pdf"), {2, 0}, rapor_), tov::Iptal)
            << esik;
        EXPECT_EQ(en_son, esik);
        EXPECT_TRUE(yok("c.pdf")) << esik;
    }
}

TEST(KagitBoyutu, Tablo) {
    struct Durum {
        tov::KagitAyari ayar;
        double w, h, beklenen_w, beklenen_h;
    };
    const Durum durumlar[] = {
        {{0, 2}, 300, 200, 300, 200},  // own size, whatever the orientation says
        {{1, 0}, 200, 300, 841.89, 1190.55},
        {{1, 0}, 300, 200, 1190.55, 841.89},
        {{2, 0}, 500, 500, 595.28, 841.89},  // square: upright
        {{2, 0}, NAN, 5, 595.28, 841.89},
        {{3, 1}, 900, 100, 419.53, 595.28},
        {{3, 2}, 100, 900, 595.28, 419.53},
        {{3, 7}, 900, 100, 419.53, 595.28},  // unknown orientation: upright
    };
    for (const auto& d : durumlar) {
        double w = 0, h = 0;
        tov::kagit_boyutu(d.ayar, d.w, d.h, w, h);
        EXPECT_EQ(w, d.beklenen_w) << d.ayar.tur << " " << d.ayar.yon;
        EXPECT_EQ(h, d.beklenen_h) << d.ayar.tur << " " << d.ayar.yon;
    }
    double w = 0, h = 0;
    EXPECT_THROW(tov::kagit_boyutu({4, 0}, 1, 1, w, h), std::out_of_range);
}

// Fitting to paper: each page as the viewer shows it (its /Rotate applied, odd values
// such as -90, 450 and 540 included) goes onto an unrotated sheet.
TEST_F(Birlestir, KagidaSigdir) {
    struct Durum {
        tov::KagitAyari ayar;
        Sayfa sayfa;
        double w, h;
    };
    const Durum durumlar[] = {
        {{2, 0}, {612, 792}, 595.28, 841.89},
        {{2, 0}, {842, 595}, 841.89, 595.28},
        {{2, 0}, {612, 792, 90}, 841.89, 595.28},
        {{2, 0}, {612, 792, -90}, 841.89, 595.28},
        {{2, 0}, {612, 792, 450}, 841.89, 595.28},
        {{2, 0}, {612, 792, 540}, 595.28, 841.89},
        {{2, 0}, {612, 792, 180}, 595.28, 841.89},
        {{2, 0}, {500, 500}, 595.28, 841.89},
        {{3, 1}, {842, 595}, 419.53, 595.28},
        {{3, 2}, {150, 100}, 595.28, 419.53},  // small content is enlarged
    };
    std::vector<Sayfa> sayfalar;
    for (const auto& d : durumlar) sayfalar.push_back(d.sayfa);
    pdf_yaz(gecici_ / "a.pdf", sayfalar);
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        const auto& d = durumlar[i];
        pdf_yaz(gecici_ / "tek.pdf", {d.sayfa});
        std::filesystem::remove(gecici_ / "c.pdf");  // a save never replaces a file
        tov::birlestir({yol("tek.pdf")}, yol("c.pdf"), d.ayar, rapor_);
        const auto olcu = olculer(gecici_ / "c.pdf");
        ASSERT_EQ(olcu.size(), 1u);
        EXPECT_NEAR(olcu[0].genislik, d.w, 1e-6) << i;
        EXPECT_NEAR(olcu[0].yukseklik, d.h, 1e-6) << i;
        EXPECT_FALSE(olcu[0].donmeli) << i;
        // Drawn turned as the original is shown, scaled to fill the sheet.
        EXPECT_EQ(ceyrekler(gecici_ / "c.pdf", 1), ceyrekler(gecici_ / "tek.pdf", 1)) << i;
        EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf")) << i;
    }
}

TEST_F(Birlestir, KagidaSigdirmaIlerlemesi) {
    ortak::ornek_pdf(gecici_ / "a.pdf", {100, 200, 300, 400});
    tov::birlestir({yol("a.pdf")}, yol("c.pdf"), {2, 0}, rapor_);
    // 30 after the one input, then one step of 0.1 / 4 per fitted page.
    const std::vector<int32_t> bas(yuzdeler_.begin(), yuzdeler_.begin() + 5);
    EXPECT_EQ(bas, (std::vector<int32_t>{30, 32, 35, 37, 40}));
}

// Fitting keeps what a filled-in form field shows and drops what has no appearance
// (a link); merging without paper changes nothing at all.
TEST_F(Birlestir, GorunumuOlanNotKalirBaglantiGider) {
    formlu_pdf_yaz(gecici_ / "form.pdf");
    ASSERT_EQ(ceyrekler(gecici_ / "form.pdf", 1), "..##");

    tov::birlestir({yol("form.pdf")}, yol("kendi.pdf"), {0, 0}, rapor_);
    EXPECT_EQ(not_sayisi(gecici_ / "kendi.pdf"), 2);

    tov::birlestir({yol("form.pdf")}, yol("a4.pdf"), {2, 0}, rapor_);
    EXPECT_EQ(not_sayisi(gecici_ / "a4.pdf"), 0);
    EXPECT_EQ(ceyrekler(gecici_ / "a4.pdf", 1), "..##");
    EXPECT_EQ(ortak::cozulmus_icerik(gecici_ / "a4.pdf").find("/Link"), std::string::npos);
    EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "a4.pdf"));
}

// Numbers written into the new pages keep a decimal point under a locale with a decimal
// comma, in C and in C++.
TEST_F(Birlestir, OndalikNoktaYerelAyardanBagimsiz) {
    pdf_yaz(gecici_ / "a.pdf", {{612, 792, 90}});
    std::locale yerel;
    try {
        yerel = std::locale("tr_TR.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "tr_TR.UTF-8 yerel ayarı kurulu değil";
    }
    ASSERT_NE(std::setlocale(LC_ALL, "tr_TR.UTF-8"), nullptr);
    const std::locale eski = std::locale::global(yerel);
    char ornek[16];
    std::snprintf(ornek, sizeof ornek, "%.1f", 0.5);
    EXPECT_STREQ(ornek, "0,5");  // the locale really uses a comma
    tov::birlestir({yol("a.pdf")}, yol("c.pdf"), {2, 0}, rapor_);
    std::locale::global(eski);
    std::setlocale(LC_ALL, "C");

    const auto olcu = olculer(gecici_ / "c.pdf");
    ASSERT_EQ(olcu.size(), 1u);
    EXPECT_NEAR(olcu[0].genislik, 841.89, 1e-6);
    EXPECT_NEAR(olcu[0].yukseklik, 595.28, 1e-6);
    QPDF belge;
    belge.processFile((gecici_ / "c.pdf").c_str());
    QPDFPageObjectHelper sayfa = QPDFPageDocumentHelper(belge).getAllPages().at(0);
    const auto icerik = sayfa.getObjectHandle().getKey("/Contents").getStreamData(qpdf_dl_all);
    const std::string metin(reinterpret_cast<const char*>(icerik->getBuffer()), icerik->getSize());
    EXPECT_NE(metin.find(" cm"), std::string::npos) << metin;
    EXPECT_NE(metin.find('.'), std::string::npos) << metin;
    EXPECT_EQ(metin.find(','), std::string::npos) << metin;
    EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf"));
}

// Every input stays open until the save: 2,000 of them need more files than a usual
// soft limit allows, which the merge raises by itself.
TEST_F(Birlestir, IkiBinGirdi) {
    rlimit sinir{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &sinir), 0);
    if (sinir.rlim_max < 2200) GTEST_SKIP() << "sistemin açık dosya sınırı çok düşük";
    constexpr int kAdet = 2000;
    std::vector<std::u16string> girdiler;
    ortak::ornek_pdf(gecici_ / "0.pdf", {100});
    for (int i = 0; i < kAdet; ++i) {
        const std::string ad = std::to_string(i) + ".pdf";
        if (i > 0) fs::copy_file(gecici_ / "0.pdf", gecici_ / ad);
        girdiler.push_back(yol(ad));
    }
    girdiler.push_back(yol("son.pdf"));
    ortak::ornek_pdf(gecici_ / "son.pdf", {300, 200});
    sinir.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &sinir), 0);

    tov::birlestir(girdiler, yol("c.pdf"), {}, rapor_);
    std::vector<double> beklenen(kAdet, 100);
    beklenen.push_back(300);
    beklenen.push_back(200);
    EXPECT_EQ(ortak::sayfa_genislikleri(gecici_ / "c.pdf"), beklenen);
    EXPECT_TRUE(ortak::qpdf_denetimi(gecici_ / "c.pdf"));
}

}  // namespace
