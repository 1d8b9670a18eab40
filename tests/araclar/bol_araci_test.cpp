// The split tool: its plan in each mode, the reading of N, the parts' names, and its job
// through the application's job runner, which takes back what a split that did not
// finish wrote.
#include "araclar/bol_araci.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>

#include "ortak/dosya_sistemi_kancasi.h"
#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/surecler.h"
#include "ortak_ui/resim_duzenegi.h"
#include "ortak_ui/sahte_cizim.h"
#include "sahte_ortam.h"
#include "tek_belge_duzenegi.h"
#include "platform/sistem/saat.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "uygulama/komut_satiri.h"

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The tool is declared before the fixture that refers to it, so it is built first and destroyed
// last.
struct Bolme : ::testing::Test {
    BolAraci arac;
    TekBelgeDuzenegi t{arac};
};

// A number is read from the front of the text: leading blanks and a sign are allowed and what
// follows the digits is ignored, but a blank after the sign is refused. Values outside 32 bits are
// refused rather than clamped or wrapped.
TEST(BolmePlani, NOkunusu) {
    struct Durum {
        std::u16string metin;
        bool okunur;
        int32_t n;
    };
    const Durum durumlar[] = {
        {u"4x", true, 4},       {u"  +7", true, 7},    {u"-1", true, -1},
        {u"", false, 0},        {u"x4", false, 0},     {u"- 3", false, 0},
        {u"2147483647", true, 2147483647},             {u"2147483648", false, 0},
        {u"99999999999", false, 0},                    {u"-2147483648", true, -2147483647 - 1},
        {u"18446744073709551621", false, 0},  // wraps to 5 in 64 bits
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(tov::daralt(c.metin));
        int32_t n = 0;
        EXPECT_EQ(n_oku(c.metin, n), c.okunur);
        // n is compared only after a successful reading; its value after a refusal is left open.
        if (c.okunur) {
            EXPECT_EQ(n, c.n);
        }
    }
}

// Plans hold zero-based page indices, one inner list per part. With 23 pages and N = 5 there are
// four full parts and a last one of three, indices 20 to 22.
TEST(BolmePlani, KiplereGore) {
    BolAraci a;
    std::u16string hata;
    a.kip = 1;
    a.n_metni = u"5";
    const BolmePlani her5 = a.bolme_plani(23, hata);
    ASSERT_EQ(her5.size(), 5u);
    EXPECT_EQ(her5[0], (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(her5[4], (std::vector<int32_t>{20, 21, 22}));
    EXPECT_TRUE(hata.empty());
    a.n_metni = u"4x";
    EXPECT_EQ(a.bolme_plani(8, hata).size(), 2u);
    // Unreadable text and readable numbers out of range get the same sentence; 24 is just one more
    // than the document has pages.
    for (const char16_t* kotu : {u"", u"0", u"-1", u"99999999999", u"24"}) {
        a.n_metni = kotu;
        EXPECT_TRUE(a.bolme_plani(23, hata).empty());
        EXPECT_EQ(hata, u"1 ile 23 arasında bir sayı girin.");
    }
    // With no pages there is nothing to complain about: the plan is empty and the sentence left in
    // hata by the loop above must be cleared, although N still reads 24.
    EXPECT_TRUE(a.bolme_plani(0, hata).empty());
    EXPECT_TRUE(hata.empty());

    a.kip = 0;
    a.aralik_metni = u"1-3, 5-3";
    // A range may run backwards and keeps its order: 5-3 means pages 5, 4, 3, which are indices 4,
    // 3, 2. Each range becomes a part of its own.
    EXPECT_EQ(a.bolme_plani(6, hata), (BolmePlani{{0, 1, 2}, {4, 3, 2}}));
    a.aralik_metni = u"1-9";
    EXPECT_TRUE(a.bolme_plani(6, hata).empty());
    EXPECT_EQ(hata, u"“1-9”: sayfalar 1 ile 6 arasında olmalı.");
    // An empty field is unfinished rather than wrong, so it gives no plan and no sentence.
    a.aralik_metni.clear();
    EXPECT_TRUE(a.bolme_plani(6, hata).empty());
    EXPECT_TRUE(hata.empty());

    a.kip = 2;
    EXPECT_EQ(a.bolme_plani(3, hata), (BolmePlani{{0}, {1}, {2}}));
    a.kip = 3;
    EXPECT_TRUE(a.bolme_plani(3, hata).empty());
    // The selection is an ordered set, so pages picked as 2 then 0 form one part in page order.
    a.secili = {2, 0};
    EXPECT_EQ(a.bolme_plani(3, hata), (BolmePlani{{0, 2}}));
}

// Numbers are padded to the digits of the part count, so that names sort in part order: 5 parts
// need one digit, 10 need two, 120 need three.
TEST(BolmePlani, ParcaAdlariVeDolgu) {
    const auto bes = parca_yollari(u"/k", u"rapor", 5);
    ASSERT_EQ(bes.size(), 5u);
    EXPECT_EQ(bes[0], u"/k/rapor - Parça 1.pdf");
    EXPECT_EQ(bes[4], u"/k/rapor - Parça 5.pdf");
    const auto on = parca_yollari(u"/k", u"r", 10);
    EXPECT_EQ(on[0], u"/k/r - Parça 01.pdf");
    EXPECT_EQ(on[9], u"/k/r - Parça 10.pdf");
    const auto yuz = parca_yollari(u"/k", u"r", 120);
    EXPECT_EQ(yuz[0], u"/k/r - Parça 001.pdf");
    EXPECT_EQ(yuz[119], u"/k/r - Parça 120.pdf");
    EXPECT_EQ(parca_yollari(u"/k", u"r", 1000)[999], u"/k/r - Parça 1000.pdf");
}

TEST_F(Bolme, HerBesSayfadaBirKlasoreBesParca) {
    // The dot inside the name checks that only the last extension is dropped: the parts begin with
    // "yillik.rapor".
    t.ac(23, "yillik.rapor.pdf");
    arac.kip = 1;
    arac.n_metni = u"5";
    t.kare();
    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mesaj, u"5 PDF dosyası oluşturuldu.");
    const fs::path klasor = tov::daralt(s->klasor);
    EXPECT_EQ(klasor.parent_path(), fs::path(t.klasor / "cikti"));
    EXPECT_TRUE(std::regex_match(klasor.filename().string(), std::regex(R"(Bol_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d)")));
    ASSERT_EQ(s->ciktilar.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const std::string yol = tov::daralt(s->ciktilar[k]);
        EXPECT_EQ(fs::path(yol).parent_path(), klasor);
        EXPECT_EQ(fs::path(yol).filename().string(), "yillik.rapor - Parça " + std::to_string(k + 1) + ".pdf");
        EXPECT_TRUE(ortak::qpdf_denetimi(yol)) << yol;
    }
    // The sample's page widths tell its pages apart: the page at index i is 300 + i wide, so 320,
    // 321, 322 prove that the last part holds indices 20 to 22.
    EXPECT_EQ(ortak::sayfa_genislikleri(tov::daralt(s->ciktilar[4])), (std::vector<double>{320, 321, 322}));
    // Counts the folder's entries, so a leftover temporary file would show as a sixth.
    EXPECT_EQ(std::distance(fs::directory_iterator(klasor), fs::directory_iterator()), 5);
}

// A name from an old archive (Latin-5 "ý", one byte that is not UTF-8), given on the
// command line: the tool opens that very file and its parts carry the byte unchanged.
TEST_F(Bolme, UtfOlmayanAdKomutSatirindanCiktiyaKadarKorunur) {
    ortak::ornek_pdf(t.klasor / "belge\xFD.pdf", {300, 301});
    char eski[4096];
    ASSERT_NE(getcwd(eski, sizeof eski), nullptr);
    ASSERT_EQ(chdir(t.klasor.yol().c_str()), 0);
    const KomutSatiri komut = komut_satirini_oku({"belge\xFD.pdf"}, mutlak_yol);
    ASSERT_EQ(chdir(eski), 0);
    ASSERT_EQ(komut.dosyalar.size(), 1u);
    arac.dosya_ekle(t.u, komut.dosyalar);
    t.kare();
    t.d.onizlemeleri_isle();
    arac.kip = 2;
    t.kare();
    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr) << "the file was not opened";
    ASSERT_EQ(s->ciktilar.size(), 2u);
    for (size_t k = 0; k < 2; ++k) {
        const fs::path yol = tov::daralt(s->ciktilar[k]);
        EXPECT_EQ(yol.filename().string(), "belge\xFD - Parça " + std::to_string(k + 1) + ".pdf");
        EXPECT_TRUE(ortak::qpdf_denetimi(yol.string())) << yol;
    }
    EXPECT_EQ(ortak::sayfa_genislikleri(tov::daralt(s->ciktilar[1])), (std::vector<double>{301}));
}

TEST_F(Bolme, TekParcaKlasorsuzVeSeciliSayfalar) {
    t.ac(6, "adsiz");
    arac.kip = 1;
    // N equal to the page count leaves a single part. It gets no folder of its own, and the file
    // takes the time-stamped name.
    arac.n_metni = u"6";
    t.kare();
    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mesaj, u"Seçilen 6 sayfa yeni PDF olarak kaydedildi.");
    EXPECT_TRUE(s->klasor.empty());
    ASSERT_EQ(s->ciktilar.size(), 1u);
    EXPECT_TRUE(std::regex_match(fs::path(tov::daralt(s->ciktilar[0])).filename().string(),
                                 std::regex(R"(Bol_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.pdf)")));
    EXPECT_TRUE(ortak::qpdf_denetimi(tov::daralt(s->ciktilar[0])));
    t.yeni_islem();

    // Mode 3: clicks select (toggle), Ctrl+A takes every page.
    arac.kip = 3;
    t.kare();
    EXPECT_EQ(t.neden(), u"Bölme seçeneklerini doldurun.");
    // Clicked in the order 4, 1; the output widths 301 and 304 below show that the pages are
    // written in document order.
    const ui::Nokta p = t.hucre(4, 6);
    t.tikla(p.x, p.y);
    const ui::Nokta q = t.hucre(1, 6);
    t.tikla(q.x, q.y);
    EXPECT_EQ(arac.secili, (std::set<int32_t>{1, 4}));
    const IsSonucu* c = t.calistir();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->mesaj, u"Seçilen 2 sayfa yeni PDF olarak kaydedildi.");
    EXPECT_EQ(ortak::sayfa_genislikleri(tov::daralt(c->ciktilar[0])), (std::vector<double>{301, 304}));
    t.yeni_islem();
    EXPECT_TRUE(arac.secili.empty());
    EXPECT_EQ(arac.kip, 3);  // the mode outlives the result
    // Select all works on the page selection of mode 3; in mode 0 the same call must leave the set
    // empty.
    arac.tumunu_sec(t.u);
    EXPECT_EQ(arac.secili.size(), 6u);
    arac.kip = 0;
    arac.secili.clear();
    arac.tumunu_sec(t.u);
    EXPECT_TRUE(arac.secili.empty());
}

// Calls the job directly on the test's thread, so that tov::Iptal reaches EXPECT_THROW.
TEST_F(Bolme, IptalEdilenBolmeYazdiklariniVeKlasoruGeriAlir) {
    t.ac(4);
    arac.kip = 2;
    t.kare();
    std::atomic<bool> iptal{false};
    tov::Rapor rapor;
    rapor.iptal = &iptal;
    // Cancelled once two of the four parts are on the disk.
    rapor.ilerleme = [&](int32_t yuzde) {
        // The flag is raised from inside the progress callback, which makes the moment of
        // cancelling the same on each run, with no dependence on timing.
        if (yuzde >= 50) iptal = true;
    };
    IsIslevi is = arac.is_olustur(t.u, t.u.kayit_klasoru);
    EXPECT_THROW(is(rapor), tov::Iptal);
    // Shows that progress did reach 50; a cancel exception thrown earlier would prove nothing
    // about taking written parts back.
    EXPECT_TRUE(iptal);
    const fs::path cikti = t.klasor / "cikti";
    // The output folder itself stays, but it must be empty: both the finished parts and the folder
    // made for them are gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(cikti), fs::directory_iterator()), 0)
        << "a part or the parts' folder was left";
}

// A legal input name of 254 bytes of Turkish letters: every part gets a name that the
// file system takes, also as the ".tmp" of a save where unnamed files are missing,
// its stem cut between letters.
TEST(BolmeIsi, UzunAdliGirdiBolunur) {
    for (const bool adsiz : {true, false}) {
        ortak::GeciciKlasor k;
        std::string kok;
        for (int i = 0; i < 125; ++i) kok += i % 2 == 0 ? "ş" : "ğ";
        const std::string ad = kok + ".pdf";
        ASSERT_EQ(ad.size(), 254u);
        ortak::ornek_pdf(k / ad, {300, 301, 302});
        std::optional<ortak::AdsizDosyaYok> tmp_yolu;
        if (!adsiz) tmp_yolu.emplace();
        tov::Rapor rapor;
        const IsSonucu s = bolme_isi(tov::genislet(k / "cikti"), tov::genislet(k / ad), {{0}, {1}, {2}})(rapor);
        ASSERT_EQ(s.ciktilar.size(), 3u);
        for (size_t i = 0; i < s.ciktilar.size(); ++i) {
            const std::string yol = tov::daralt(s.ciktilar[i]);
            const std::string parca = fs::path(yol).filename().string();
            const std::string son = " - Parça " + std::to_string(i + 1) + ".pdf";
            SCOPED_TRACE(parca);
            EXPECT_EQ(tov::daralt(tov::genislet(parca)), parca);  // no letter cut in two
            ASSERT_TRUE(parca.ends_with(son));
            EXPECT_EQ(kok.substr(0, parca.size() - son.size()), parca.substr(0, parca.size() - son.size()));
            EXPECT_EQ(ortak::sayfa_genislikleri(yol), (std::vector<double>{300.0 + static_cast<double>(i)}));
        }
    }
}

std::vector<fs::path> icindekiler(const fs::path& klasor) {
    std::vector<fs::path> sonuc;
    for (const auto& e : fs::directory_iterator(klasor)) sonuc.push_back(e.path());
    std::sort(sonuc.begin(), sonuc.end());
    return sonuc;
}

// A split of 300 pages into one file a page, killed (SIGKILL) while its first part is
// written, or after its first batch of 256 was named: no folder at all, or the folder
// with exactly the 256 named parts, each complete; never an empty one, nothing
// half-written under a name.
TEST(BolmeIsi, OldurulenBolmeBosKlasorBirakmaz) {
    ortak::GeciciKlasor k;
    if (!ortak::adsiz_dosya_olur(k.yol().c_str())) GTEST_SKIP() << "no unnamed files here";
    ortak::ornek_pdf(k / "a.pdf", std::vector<double>(300, 200.0));
    BolmePlani plan;
    for (int32_t i = 0; i < 300; ++i) plan.push_back({i});
    for (const int32_t an : {0, 90}) {
        const fs::path cikti = k / ("cikti" + std::to_string(an));
        ASSERT_TRUE(ortak::yuzdede_oldurulur(an, [&](tov::Rapor& rapor) {
            bolme_isi(tov::genislet(cikti.string()), tov::genislet(k / "a.pdf"), plan)(rapor);
        })) << an;
        const std::vector<fs::path> klasorler = icindekiler(cikti);
        if (an == 0) {
            EXPECT_TRUE(klasorler.empty()) << klasorler.size();
            continue;
        }
        ASSERT_EQ(klasorler.size(), 1u);
        const std::vector<fs::path> parcalar = icindekiler(klasorler[0]);
        ASSERT_EQ(parcalar.size(), 256u);
        EXPECT_EQ(parcalar.front().filename().string(), "a - Parça 001.pdf");
        EXPECT_EQ(parcalar.back().filename().string(), "a - Parça 256.pdf");
        EXPECT_TRUE(ortak::qpdf_denetimi(parcalar.back().string()));
    }
}

platform::YerelZaman sabit_saat() { return {2024, 5, 7, 9, 3, 2}; }

// The parts' folder is made only with the first parts: one that cannot be made (a file
// stands where the output folder should be), or that someone else made under its name
// meanwhile (at the first progress step, while part 1 is written), stops the split
// with the folder sentence, and what the other made stays as it was.
TEST(BolmeIsi, KlasorYapilamazsa) {
    platform::saat_kaynagi_ayarla(&sabit_saat);
    for (const bool baskasi_yapar : {false, true}) {
        ortak::GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {300, 301});
        const fs::path cikti = k / "cikti";
        const fs::path onun = cikti / "Bol_2024-05-07_09-03-02";
        if (!baskasi_yapar) ortak::dosya_yaz(cikti.string(), "engel");
        tov::Rapor rapor;
        rapor.ilerleme = [&](int32_t) {
            if (!baskasi_yapar || fs::exists(onun)) return;
            fs::create_directory(onun);
            ortak::dosya_yaz((onun / "a - Parça 1.pdf").string(), "onun");
        };
        const IsIslevi is = bolme_isi(tov::genislet(cikti.string()), tov::genislet(k / "a.pdf"), {{0}, {1}});
        EXPECT_EQ(ortak::hata_metni([&] { is(rapor); }), "Çıktı klasörü oluşturulamadı.") << baskasi_yapar;
        if (baskasi_yapar) {
            EXPECT_EQ(icindekiler(cikti), (std::vector<fs::path>{onun}));
            EXPECT_EQ(icindekiler(onun), (std::vector<fs::path>{onun / "a - Parça 1.pdf"}));
            EXPECT_EQ(ortak::dosya_oku((onun / "a - Parça 1.pdf").string()), "onun");
        } else {
            EXPECT_EQ(ortak::dosya_oku(cikti.string()), "engel");
        }
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<fs::path>{k / "a.pdf", cikti}));
    }
    platform::saat_kaynagi_ayarla(nullptr);
}

// Follows the refusal reasons from general to exact: no document, then options not filled in, then
// the sentence about the value that was typed.
TEST_F(Bolme, PanelOzetiVeRetler) {
    EXPECT_EQ(t.neden(), u"Önce bir PDF seçin.");
    t.ac(23);
    EXPECT_EQ(t.neden(), u"Bölme seçeneklerini doldurun.");
    arac.kip = 1;
    arac.n_metni = u"99999999999";
    t.kare();
    EXPECT_EQ(t.neden(), u"1 ile 23 arasında bir sayı girin.");
    // The second radio button (every N pages) is 28 + 30 below the panel's top.
    arac.kip = 0;
    arac.aralik_metni = u"1-30";
    t.kare();
    EXPECT_EQ(t.neden(), u"“1-30”: sayfalar 1 ile 23 arasında olmalı.");
    t.tikla(TekBelgeDuzenegi::PANEL.x + 40, TekBelgeDuzenegi::PANEL.y + 28 + 40 + 30 + 15);
    EXPECT_EQ(arac.kip, 1);
}

// In the smallest window (860 wide) the options get 300 − 2 × 18 DIPs; every label of
// every mode is drawn whole there, never trimmed with an ellipsis.
TEST(BolmeGorunumu, EnKucukPenceredeEtiketlerKesilmez) {
    SahteOrtam u;
    std::int64_t zaman = 1'000'000'000;
    u.ui.saat = [&] { return zaman; };
    auto durum = std::make_shared<sahte::Durum>();
    sahte::baglami_kur(u.ui, durum);
    BolAraci a;
    for (int32_t kip = 0; kip < 4; ++kip) {
        SCOPED_TRACE(kip);
        a.kip = kip;
        zaman += 16'000'000;
        u.ui.kare([&] {
            ui::Dikd p{0, 0, 264, 440};
            a.secenek_ciz(u, p);
        });
        int yazilar = 0;
        for (const sahte::Kayit& k : durum->kayitlar)
            if (k.tur == sahte::Tur::yazi) {
                ++yazilar;
                EXPECT_EQ(k.metin.find(u'…'), std::u16string::npos) << tov::daralt(k.metin);
            }
        EXPECT_GT(yazilar, 4);
    }
}

// The tool screen's parts in each palette, for a person to look at: the part colours of
// every 4 pages, and mode 3's selection.
TEST(BolmeGorunumu, IkiPalette) {
    // Pictures are saved only when this variable names a folder; without it the drawing code still
    // runs in all four combinations.
    const char* cikti = std::getenv("TOVUSKE_KARE_KLASORU");
    for (bool koyu : {false, true})
        for (int kip : {1, 3}) {
            // A new tool and fixture for each picture, so no selection or preview carries over
            // from the one before.
            BolAraci a;
            TekBelgeDuzenegi t(a);
            t.u.ui.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
            t.ac(14);
            a.kip = kip;
            // N shapes the picture of mode 1, where 14 pages by 4 give parts of 4, 4, 4 and 2; the
            // selection below belongs to mode 3.
            a.n_metni = u"4";
            a.secili = {2, 3, 7};
            // Thirty frames of 0.1 s make 3 s of drawing time, with previews handled after each
            // frame, so the saved picture can include what was not ready in the first one.
            for (int i = 0; i < 30; ++i) {
                t.d.kare([&] {
                    a.alan_ciz(t.u, TekBelgeDuzenegi::ALAN);
                    ui::Dikd p = TekBelgeDuzenegi::PANEL;
                    a.secenek_ciz(t.u, p);
                }, 0.1f);
                t.d.onizlemeleri_isle();
            }
            if (cikti) {
                EXPECT_TRUE(png_yaz(t.d.goruntu(), std::string(cikti) + "/bol_araci_kip" + std::to_string(kip) + "_" +
                                                       (koyu ? "koyu" : "acik") + ".png"));
            }
        }
}

}  // namespace
