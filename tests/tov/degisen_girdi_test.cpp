// Inputs that another program cuts or rewrites while a job reads them. Every operation
// that reads an open input while it works ends with the change sentence and writes
// nothing, and none of them spins on a file that is shorter than it was at open. A
// file renamed over the input meanwhile is no change: the job reads the old one.
#include <gtest/gtest.h>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/surecler.h"
#include "tov/birlestir.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/rapor.h"
#include "tov/sayfa_islemleri.h"
#include "tov/sikistir.h"

namespace {

namespace fs = std::filesystem;
using ortak::GeciciKlasor;

std::u16string g(const std::string& s) { return tov::genislet(s); }

const std::string kDegisti =
    "“a.pdf” işlem sırasında değişti. Dosyayı kaydeden program kapandıktan sonra yeniden deneyin.";

// Six pages, each with 30 KB of drawing that compresses well, so that the compressor
// has something to gain; last written years ago, as a file someone picks usually was,
// so that a rewrite shows in its modification time even on a coarse clock.
void girdi_yaz(const std::string& yol) {
    auto belge = ortak::ornek_belge({100, 200, 300, 400, 500, 600});
    std::string cizim;
    while (cizim.size() < 30'000) cizim += "10 10 m 90 790 l S\n";
    for (auto& sayfa : QPDFPageDocumentHelper(*belge).getAllPages())
        sayfa.addPageContents(belge->newStream(cizim), false);
    ortak::belge_yaz(*belge, yol);
    fs::last_write_time(yol, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
}

enum class Degisim { bosaltilan, yariya_inen, ortasi_yazilan, yerine_tasinan };

void degistir(const std::string& yol, Degisim d) {
    const auto boyut = fs::file_size(yol);
    switch (d) {
        case Degisim::bosaltilan: fs::resize_file(yol, 0); break;
        case Degisim::yariya_inen: fs::resize_file(yol, boyut / 2); break;
        case Degisim::ortasi_yazilan: {
            std::FILE* f = std::fopen(yol.c_str(), "r+b");
            std::fseek(f, static_cast<long>(boyut / 3), SEEK_SET);
            const std::string x(boyut / 3, 'x');
            std::fwrite(x.data(), 1, x.size(), f);
            std::fclose(f);
            break;
        }
        case Degisim::yerine_tasinan:
            // Saved by a program that writes a new file and renames it over the old one.
            ortak::ornek_pdf(yol + ".yeni", {50});
            fs::rename(yol + ".yeni", yol);
            break;
    }
}

struct Islem {
    const char* ad;
    // Reads k/"a.pdf" (the merge also k/"b.pdf") and writes into k/"cikti".
    std::function<void(const GeciciKlasor& k, tov::Rapor& rapor)> calistir;
};

const std::vector<Islem>& islemler() {
    static const std::vector<Islem> liste{
        {"birlestir",
         [](const GeciciKlasor& k, tov::Rapor& r) {
             tov::birlestir({g(k / "a.pdf"), g(k / "b.pdf")}, g(k / "cikti/c.pdf"), {}, r);
         }},
        {"sirala",
         [](const GeciciKlasor& k, tov::Rapor& r) {
             tov::sayfalari_sirala(g(k / "a.pdf"), {5, 4, 3, 2, 1, 0}, g(k / "cikti/c.pdf"), r);
         }},
        {"sil", [](const GeciciKlasor& k,
                   tov::Rapor& r) { tov::sayfalari_sil(g(k / "a.pdf"), {0}, g(k / "cikti/c.pdf"), r); }},
        {"dondur",
         [](const GeciciKlasor& k, tov::Rapor& r) {
             tov::sayfalari_dondur(g(k / "a.pdf"), {90, 0, 0, 0, 0, 90}, g(k / "cikti/c.pdf"), r);
         }},
        {"bol",
         [](const GeciciKlasor& k, tov::Rapor& r) {
             std::vector<std::u16string> ciktilar;
             for (int i = 0; i < 6; ++i) ciktilar.push_back(g(k / ("cikti/p" + std::to_string(i) + ".pdf")));
             tov::bol(g(k / "a.pdf"), {{0}, {1}, {2}, {3}, {4}, {5}}, ciktilar, r);
         }},
        {"sikistir",
         [](const GeciciKlasor& k, tov::Rapor& r) {
             tov::sikistir(g(k / "a.pdf"), g(k / "cikti/c.pdf"), tov::SikistirmaAyari{0, 80, false}, r);
         }},
    };
    return liste;
}

std::vector<std::string> icindekiler(const std::string& klasor) {
    std::vector<std::string> adlar;
    for (const auto& e : fs::directory_iterator(klasor)) adlar.push_back(e.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

// The change is made at the job's first progress step, after the input was opened.
std::string degisirken(const Islem& islem, const GeciciKlasor& k, Degisim d) {
    return ortak::cocukta([&] {
        tov::Rapor rapor;
        bool degisti = false;
        rapor.ilerleme = [&](int32_t) {
            if (!degisti) degistir(k / "a.pdf", d);
            degisti = true;
        };
        return ortak::hata_metni([&] { islem.calistir(k, rapor); });
    });
}

TEST(DegisenGirdi, IslemReddederVeHicbirSeyYazmaz) {
    for (const Islem& islem : islemler()) {
        for (const Degisim d : {Degisim::bosaltilan, Degisim::yariya_inen, Degisim::ortasi_yazilan}) {
            GeciciKlasor k;
            girdi_yaz(k / "a.pdf");
            ortak::ornek_pdf(k / "b.pdf", {70, 80});
            const std::string b_once = ortak::dosya_oku(k / "b.pdf");
            fs::create_directory(k / "cikti");
            EXPECT_EQ(degisirken(islem, k, d), kDegisti) << islem.ad << " " << static_cast<int>(d);
            EXPECT_TRUE(fs::is_empty(k / "cikti")) << islem.ad << " " << static_cast<int>(d);
            EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf", "b.pdf", "cikti"}));
            EXPECT_EQ(ortak::dosya_oku(k / "b.pdf"), b_once);
        }
    }
}

// The old file stays open and unchanged: the output holds its six pages, not the one
// page of the file that took its name.
TEST(DegisenGirdi, YerineTasinanDosyaEskisiyleBiter) {
    for (const Islem& islem : islemler()) {
        GeciciKlasor k;
        girdi_yaz(k / "a.pdf");
        ortak::ornek_pdf(k / "b.pdf", {70, 80});
        fs::create_directory(k / "cikti");
        EXPECT_EQ(degisirken(islem, k, Degisim::yerine_tasinan), "(hata yok)") << islem.ad;
        std::string yazilan;
        for (const auto& ad : icindekiler(k / "cikti")) yazilan += ortak::cozulmus_icerik(k / ("cikti/" + ad));
        EXPECT_NE(yazilan.find(ortak::sayfa_yazisi(5)), std::string::npos) << islem.ad;
    }
}

}  // namespace
