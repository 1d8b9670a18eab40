#include "platform/pdf_motoru/pdf_gorunum.h"

#include "ortak/ornek_pdf.h"
#include "ortak/surecler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <sstream>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Deadlines short enough for a test, long enough for a stand-in that answers at once.
const platform::PdfSureleri kKisaSureler{1500ms, 1500ms};

void yaz(const std::string& yol, const std::string& icerik) { std::ofstream(yol, std::ios::binary) << icerik; }

std::unique_ptr<platform::PdfGorunum> ac(const std::string& yol, platform::PdfAcmaSonucu& sonuc,
                                         platform::PdfMotoru& motor = platform::PdfMotoru::ortak()) {
    return platform::PdfGorunum::ac(yol, sonuc, motor);
}

// A 40 x 40 picture of page `sayfa`; empty when it is not drawn.
std::vector<uint8_t> ciz(const platform::PdfGorunum& g, int sayfa) {
    std::vector<uint8_t> bgra(40 * 40 * 4, 1);
    if (!g.ciz(sayfa, 40, 40, 0, bgra.data())) return {};
    return bgra;
}

std::string limit_satiri(int pid, const std::string& ad) {
    std::ifstream dosya("/proc/" + std::to_string(pid) + "/limits");
    for (std::string satir; std::getline(dosya, satir);) {
        if (satir.rfind(ad, 0) == 0) {
            std::istringstream kalan(satir.substr(ad.size()));
            std::string yumusak, sert;
            kalan >> yumusak >> sert;
            return yumusak + " " + sert;
        }
    }
    return "";
}

}  // namespace

// The helper holds only its channel, /dev/null for its standard streams, and the
// document it was sent; it may write no file, not even a core dump.
TEST(PdfCizici, SinirlarVeTanimlayicilar) {
    ortak::GeciciKlasor klasor;
    const std::string yol = klasor / "iki.pdf";
    ortak::ornek_pdf(yol, {300, 600});
    platform::PdfAcmaSonucu sonuc{};
    auto g = ac(yol, sonuc);
    ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
    const std::vector<int> cocuklar = ortak::cocuk_surecler();
    ASSERT_EQ(cocuklar.size(), 1u);
    std::vector<std::string> hedefler = ortak::tanimlayicilari(cocuklar[0]);
    std::sort(hedefler.begin(), hedefler.end());
    ASSERT_EQ(hedefler.size(), 5u);
    EXPECT_EQ(hedefler[0], "/dev/null");
    EXPECT_EQ(hedefler[1], "/dev/null");
    EXPECT_EQ(hedefler[2], "/dev/null");
    EXPECT_EQ(hedefler[3], std::filesystem::canonical(yol).string());
    EXPECT_EQ(hedefler[4].rfind("socket:", 0), 0u) << hedefler[4];
    EXPECT_EQ(limit_satiri(cocuklar[0], "Max file size"), "0 0");
    EXPECT_EQ(limit_satiri(cocuklar[0], "Max core file size"), "0 0");
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_NE(limit_satiri(cocuklar[0], "Max address space"), "unlimited unlimited");
#endif
    EXPECT_EQ(g->sayfa_sayisi(), 2);
    double w = 0, h = 0;
    g->sayfa_boyutu(1, w, h);
    EXPECT_DOUBLE_EQ(w, 600);
    EXPECT_DOUBLE_EQ(h, 800);
}

// 200 documents opened, drawn and closed, a few at a time, leave no process and no
// descriptor behind.
TEST(PdfCizici, IkiYuzBelgeIzBirakmaz) {
    ortak::GeciciKlasor klasor;
    ortak::ornek_pdf(klasor / "a.pdf", {300});
    ortak::ornek_pdf(klasor / "b.pdf", {400, 500});
    const int onceki = ortak::acik_tanimlayici_sayisi();
    ASSERT_TRUE(ortak::cocuk_surecler().empty());
    std::vector<std::unique_ptr<platform::PdfGorunum>> acik;
    for (int i = 0; i < 200; ++i) {
        platform::PdfAcmaSonucu sonuc{};
        acik.push_back(ac(klasor / (i % 2 ? "a.pdf" : "b.pdf"), sonuc));
        ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
        ASSERT_FALSE(ciz(*acik.back(), 0).empty());
        if (acik.size() == 4) acik.erase(acik.begin());
    }
    acik.clear();
    EXPECT_TRUE(ortak::cocuk_surecler().empty());
    EXPECT_EQ(ortak::acik_tanimlayici_sayisi(), onceki);
}

// A helper outlives the thread that asked for it (it dies with the program): a document
// opened on a thread that ended goes on in the same helper.
TEST(PdfCizici, AcanIsParcacigindanUzunYasar) {
    ortak::GeciciKlasor klasor;
    ortak::ornek_pdf(klasor / "a.pdf", {300});
    std::unique_ptr<platform::PdfGorunum> g;
    std::thread([&] {
        platform::PdfAcmaSonucu sonuc{};
        g = ac(klasor / "a.pdf", sonuc);
    }).join();
    ASSERT_TRUE(g);
    const std::vector<uint8_t> resim = ciz(*g, 0);
    ASSERT_FALSE(resim.empty());
    EXPECT_EQ(resim[0], 255);  // a blank page, white
    EXPECT_EQ(ortak::cocuk_surecler().size(), 1u);
}

// A helper that never answers, crashes or answers garbage, at opening or at drawing:
// that call fails as a refused file or page does, the document stays failed, a file
// opened before keeps its own helper untouched, and the next file gets one of its own.
TEST(PdfCizici, YaramazCiziciSonrakiDosyayiEtkilemez) {
    ortak::GeciciKlasor klasor;
    yaz(klasor / "iyi.pdf", "IYI");
    for (const std::string kelime : {"ASILI", "COKEN", "BOZUK", "CIZIMDE_ASILI", "CIZIMDE_COKEN", "CIZIMDE_BOZUK"}) {
        SCOPED_TRACE(kelime);
        const bool cizimde = kelime.rfind("CIZIMDE_", 0) == 0;
        yaz(klasor / "kotu.pdf", kelime);
        platform::PdfMotoru motor(ortak::sahte_cizici(), kKisaSureler);
        platform::PdfAcmaSonucu sonuc{};
        auto onceki = ac(klasor / "iyi.pdf", sonuc, motor);
        ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);

        auto kotu = ac(klasor / "kotu.pdf", sonuc, motor);
        if (cizimde) {
            ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
            EXPECT_TRUE(ciz(*kotu, 0).empty());
            EXPECT_EQ(ortak::cocuk_surecler().size(), 1u);  // killed and reaped; the earlier file's stays
            EXPECT_TRUE(ciz(*kotu, 1).empty());             // failed for good, without a new helper
            EXPECT_EQ(ortak::cocuk_surecler().size(), 1u);
        } else {
            EXPECT_EQ(sonuc, platform::PdfAcmaSonucu::yuklenemedi);
            EXPECT_EQ(kotu, nullptr);
            EXPECT_EQ(ortak::cocuk_surecler().size(), 1u);
        }

        auto sonraki = ac(klasor / "iyi.pdf", sonuc, motor);
        ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
        const std::vector<uint8_t> resim = ciz(*sonraki, 1);
        ASSERT_FALSE(resim.empty());
        EXPECT_EQ(resim[0], 0x80);
        EXPECT_EQ(resim[3], 255);
        EXPECT_FALSE(ciz(*onceki, 0).empty());
        EXPECT_EQ(ortak::cocuk_surecler().size(), 2u);  // one for each open file
    }
    EXPECT_TRUE(ortak::cocuk_surecler().empty());
}

// Stopping the motor ends a call that would otherwise wait for its whole deadline, and
// no helper starts again.
TEST(PdfCizici, DurdurBekleyenCagriyiBitirir) {
    ortak::GeciciKlasor klasor;
    yaz(klasor / "asili.pdf", "CIZIMDE_ASILI");
    yaz(klasor / "iyi.pdf", "IYI");
    platform::PdfMotoru motor(ortak::sahte_cizici(), {60s, 60s});
    platform::PdfAcmaSonucu sonuc{};
    auto g = ac(klasor / "asili.pdf", sonuc, motor);
    ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
    bool cizildi = true;
    std::thread cizen([&] { cizildi = !ciz(*g, 0).empty(); });
    std::this_thread::sleep_for(200ms);
    const auto bas = std::chrono::steady_clock::now();
    motor.durdur();
    cizen.join();
    EXPECT_LT(std::chrono::steady_clock::now() - bas, 1s);
    EXPECT_FALSE(cizildi);
    EXPECT_EQ(ac(klasor / "iyi.pdf", sonuc, motor), nullptr);
    EXPECT_EQ(sonuc, platform::PdfAcmaSonucu::acilamadi);
    g.reset();
    EXPECT_TRUE(ortak::cocuk_surecler().empty());
}

// Opening in two steps: the file can be read while the engine loads it, and a view
// dropped before the engine's answer was read leaves nothing waiting.
TEST(PdfCizici, IkiAdimdaAcma) {
    ortak::GeciciKlasor klasor;
    ortak::ornek_pdf(klasor / "a.pdf", {300, 400});
    platform::PdfAcmaSonucu sonuc{};
    auto g = platform::PdfGorunum::ac_baslat(klasor / "a.pdf", sonuc);
    ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
    char bas[5] = {};
    EXPECT_EQ(g->oku(0, bas, 5), 5u);
    EXPECT_EQ(std::string(bas, 5), "%PDF-");
    EXPECT_EQ(g->ac_bitir(), platform::PdfAcmaSonucu::acildi);
    EXPECT_EQ(g->sayfa_sayisi(), 2);

    auto yarim = platform::PdfGorunum::ac_baslat(klasor / "a.pdf", sonuc);
    ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
    yarim.reset();
    EXPECT_FALSE(ciz(*g, 1).empty());  // in a fresh helper, as the answer was never read
    g.reset();
    EXPECT_TRUE(ortak::cocuk_surecler().empty());
}

// A helper claiming the most pages it may costs only the sizes it really sends: the
// page table does not grow with the claim (16,777,216 pages would be 256 MiB of sizes).
TEST(PdfCizici, SayfaTablosuGelenleBuyur) {
    ortak::GeciciKlasor klasor;
    yaz(klasor / "cok.pdf", "COK_SAYFALI");
    platform::PdfMotoru motor(ortak::sahte_cizici(), kKisaSureler);
    const auto kullanilan = [] {
        const struct mallinfo2 m = mallinfo2();
        return m.uordblks + m.hblkhd;
    };
    const size_t onceki = kullanilan();
    platform::PdfAcmaSonucu sonuc{};
    auto g = ac(klasor / "cok.pdf", sonuc, motor);
    ASSERT_EQ(sonuc, platform::PdfAcmaSonucu::acildi);
    ASSERT_EQ(g->sayfa_sayisi(), 1 << 24);
    for (const int sayfa : {0, (1 << 24) - 1}) {
        double w = 0, h = 0;
        g->sayfa_boyutu(sayfa, w, h);
        EXPECT_DOUBLE_EQ(w, 100);
        EXPECT_DOUBLE_EQ(h, 200);
    }
    EXPECT_LT(kullanilan() - std::min(onceki, kullanilan()), size_t{1} << 20);
}
