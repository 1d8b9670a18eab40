// A cancel of each long job, as the tools build them: requested from the progress
// callback at the job's first step and at its last (the writer's 100 %, with the sync,
// the check and the naming of the file still to come), it ends the job in tov::Iptal
// and leaves nothing in the output folder.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "araclar/birlestir_araci.h"
#include "araclar/bol_araci.h"
#include "araclar/sikistir_araci.h"
#include "araclar/sirala_araci.h"
#include "ortak/ornek_pdf.h"
#include "tek_belge_duzenegi.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIlkAdim = -1;  // the first percent reported, whatever it is

// Runs the job with a cancel requested at the first report of `esik` percent or more.
void iptalle_calistir(const IsIslevi& is, int esik, const std::string& cikti_klasoru, const std::string& ad) {
    std::atomic<bool> iptal{false};
    tov::Rapor rapor;
    rapor.iptal = &iptal;
    rapor.ilerleme = [&](int32_t yuzde) {
        if (yuzde >= esik) iptal = true;
    };
    try {
        is(rapor);
        ADD_FAILURE() << ad << " " << esik << ": the job was not cancelled";
    } catch (const tov::Iptal&) {
    } catch (const std::exception& e) {
        ADD_FAILURE() << ad << " " << esik << ": " << e.what();
    }
    EXPECT_TRUE(iptal) << ad << " " << esik << ": no report reached the threshold";
    if (fs::exists(cikti_klasoru)) {
        EXPECT_TRUE(fs::is_empty(cikti_klasoru)) << ad << " " << esik << ": something was left";
    }
}

// A single-PDF tool's job on a 6-page fixture.
template <typename Arac>
void tek_belge_isi(const char* ad, const std::function<void(Arac&)>& ayarla) {
    for (int esik : {kIlkAdim, 100}) {
        Arac arac;
        TekBelgeDuzenegi t(arac);
        t.ac(6);
        ayarla(arac);
        t.kare();
        iptalle_calistir(arac.is_olustur(t.u, t.u.kayit_klasoru), esik, t.klasor / "cikti", ad);
    }
}

TEST(IsIptali, SikistirmaSiralamaBolme) {
    tek_belge_isi<SikistirAraci>("sikistir", [](SikistirAraci&) {});
    tek_belge_isi<SiralaAraci>("sirala", [](SiralaAraci& a) { a.sira = {5, 4, 3, 2, 1, 0}; });
    tek_belge_isi<BolAraci>("bol", [](BolAraci& a) { a.kip = 2; });
}

TEST(IsIptali, Birlestirme) {
    ortak::GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", {100, 100, 100});
    ortak::ornek_pdf(k / "b.pdf", {200, 200});
    for (const tov::KagitAyari kagit : {tov::KagitAyari{0, 0}, tov::KagitAyari{2, 0}})
        for (int esik : {kIlkAdim, 100}) {
            const std::string cikti = k / ("cikti" + std::to_string(kagit.tur) + std::to_string(esik));
            iptalle_calistir(birlestirme_isi(tov::genislet(cikti), {tov::genislet(k / "a.pdf"), tov::genislet(k / "b.pdf")},
                                             kagit),
                             esik, cikti, kagit.tur == 0 ? "birlestir" : "birlestir A4");
        }
}

}  // namespace
