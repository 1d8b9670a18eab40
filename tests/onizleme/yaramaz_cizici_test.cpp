// The preview service over PDF helpers that hang, crash or answer garbage: the failed
// file is answered as failed, the next file's thumbnails still come, and destroying the
// service does not wait on a helper.
#include "onizleme/onizleme_servisi.h"

#include "bos_hedef.h"
#include "ortak/surecler.h"
#include "ortak/ornek_pdf.h"
#include "platform/pencere/cizim.h"
#include "tov/metin.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <vector>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

void yaz(const std::string& yol, const std::string& icerik) { std::ofstream(yol, std::ios::binary) << icerik; }

// Frames until the first page's thumbnail of `yol` is there or has failed; true when there.
bool ilk_sayfa_gelir(OnizlemeServisi& servis, ui::Baglam& baglam, const std::u16string& yol) {
    const auto son = Saat::now() + 20s;
    while (Saat::now() < son) {
        servis.kare_basi(baglam);
        if (servis.sayfa_onizleme(yol, 0, 64) != nullptr) return true;
        if (servis.onizleme_basarisiz(kSayfaOnizleme, yol, 0, 64)) return false;
        std::this_thread::sleep_for(2ms);
        servis.sonuclari_al(baglam);
    }
    ADD_FAILURE() << "no answer";
    return false;
}

}  // namespace

TEST(YaramazCizici, ServisSonrakiDosyayiCizerVeBeklemedenKapanir) {
    ortak::GeciciKlasor klasor;
    const std::u16string iyi = tov::genislet(klasor / "iyi.pdf");
    const std::u16string kotu = tov::genislet(klasor / "kotu.pdf");
    yaz(klasor / "iyi.pdf", "IYI");
    ui::Baglam baglam;
    hedef_ver(baglam);
    for (const std::string kelime : {"ASILI", "COKEN", "BOZUK", "CIZIMDE_COKEN", "CIZIMDE_BOZUK"}) {
        SCOPED_TRACE(kelime);
        yaz(klasor / "kotu.pdf", kelime);
        Saat::time_point bas;
        {
            OnizlemeServisi servis([] {}, gercek_kaynak(std::make_unique<platform::PdfMotoru>(
                                              ortak::sahte_cizici(), platform::PdfSureleri{1500ms, 1500ms})));
            const bool cizimde = kelime.rfind("CIZIMDE_", 0) == 0;
            // A file that fails to open is answered as failed; one whose page fails to draw
            // gets the white page a refused page gets.
            EXPECT_EQ(ilk_sayfa_gelir(servis, baglam, kotu), cizimde);
            EXPECT_TRUE(ilk_sayfa_gelir(servis, baglam, iyi));
            bas = Saat::now();
        }
        EXPECT_LT(Saat::now() - bas, 1s);
        EXPECT_TRUE(ortak::cocuk_surecler().empty());
    }
}

// Destroyed while its worker waits on a helper that never answers: the destructor ends
// the helper instead of waiting for the deadline.
TEST(YaramazCizici, AsiliCiziciKapanisiBekletmez) {
    ortak::GeciciKlasor klasor;
    const std::u16string asili = tov::genislet(klasor / "asili.pdf");
    yaz(klasor / "asili.pdf", "CIZIMDE_ASILI");
    ui::Baglam baglam;
    hedef_ver(baglam);
    Saat::time_point bas;
    {
        OnizlemeServisi servis([] {}, gercek_kaynak(std::make_unique<platform::PdfMotoru>(
                                          ortak::sahte_cizici(), platform::PdfSureleri{60s, 60s})));
        servis.kare_basi(baglam);
        servis.sayfa_onizleme(asili, 0, 64);
        while (ortak::cocuk_surecler().empty()) std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(200ms);  // the worker is inside the drawing by now
        bas = Saat::now();
    }
    EXPECT_LT(Saat::now() - bas, 1s);
    EXPECT_TRUE(ortak::cocuk_surecler().empty());
}

// Eight files in a list, four of them ones the engine never finishes loading: the good
// ones get their facts and first thumbnail as if the others were not there, well within
// one loading deadline, and the stalled ones are all marked damaged at about the same
// deadline, not one after another.
TEST(YaramazCizici, AsiliDosyalarDigerleriniBekletmez) {
    ortak::GeciciKlasor klasor;
    std::vector<std::u16string> iyiler, asililar;
    for (int i = 0; i < 4; ++i) {
        const std::string asili = "asili" + std::to_string(i) + ".pdf", iyi = "iyi" + std::to_string(i) + ".pdf";
        yaz(klasor / asili, "ASILI");
        yaz(klasor / iyi, "IYI");
        asililar.push_back(tov::genislet(klasor / asili));
        iyiler.push_back(tov::genislet(klasor / iyi));
    }
    const auto sure = 3s;
    ui::Baglam baglam;
    hedef_ver(baglam);
    OnizlemeServisi servis([] {}, gercek_kaynak(std::make_unique<platform::PdfMotoru>(
                                      ortak::sahte_cizici(), platform::PdfSureleri{sure, sure})));
    const auto bas = Saat::now();
    std::map<std::u16string, Saat::duration> bitenler;
    while (bitenler.size() < 8 && Saat::now() - bas < 4 * sure) {
        servis.kare_basi(baglam);
        // As the merge list asks: the facts of every row, and the thumbnail of a good one.
        for (int i = 0; i < 8; ++i) {
            const std::u16string& yol = i % 2 ? iyiler[i / 2] : asililar[i / 2];
            const BelgeBilgisi& bilgi = servis.belge_bilgisi(yol);
            if (bitenler.count(yol) != 0 || !bilgi.hazir) continue;
            if (!bilgi.hata.empty() || servis.sayfa_onizleme(yol, 0, 64) != nullptr) {
                bitenler[yol] = Saat::now() - bas;
            }
        }
        std::this_thread::sleep_for(2ms);
        servis.sonuclari_al(baglam);
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(bitenler.count(iyiler[i]), 1u);
        EXPECT_LT(bitenler[iyiler[i]], sure / 2);
        EXPECT_TRUE(servis.belge_bilgisi(iyiler[i]).hata.empty());
        ASSERT_EQ(bitenler.count(asililar[i]), 1u);
        EXPECT_GE(bitenler[asililar[i]], sure);
        EXPECT_LT(bitenler[asililar[i]], sure + sure / 2);
        EXPECT_EQ(servis.belge_bilgisi(asililar[i]).hata,
                  "“asili" + std::to_string(i) + ".pdf” okunamadı. Dosya bozuk veya PDF değil.");
    }
}
