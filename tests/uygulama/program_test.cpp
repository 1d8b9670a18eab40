// The real program as a process: a second start hands its paths to the first and ends,
// a start without a display says so, and an installed copy uninstalls itself completely.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "ortak/ornek_pdf.h"
#include "platform/masaustu/ileti_kutusu.h"
#include "platform/masaustu/tek_ornek.h"
#include "sahte_arac.h"
#include "tov/metin.h"
#include "uygulama/kaldirma.h"
#include "uygulama/pencere_islevi.h"
#include "uygulama/uygulama.h"

namespace fs = std::filesystem;

namespace {

struct Sonuc {
    int cikis = -1;
    std::string hata;  // standard error
};

// Runs the shell command line, keeping its standard error.
Sonuc calistir(const std::string& komut) {
    const ortak::GeciciKlasor klasor;
    const std::string hata_dosyasi = klasor / "stderr";
    const int durum = std::system((komut + " 2>'" + hata_dosyasi + "'").c_str());
    Sonuc s;
    s.cikis = WIFEXITED(durum) ? WEXITSTATUS(durum) : -1;
    std::ifstream g(hata_dosyasi);
    std::stringstream ss;
    ss << g.rdbuf();
    s.hata = ss.str();
    return s;
}

// This test process is the first instance: it holds the lock in a temporary runtime
// folder and listens, with the real window procedure and fake tools. The real program,
// started with paths, must hand them over and end.
TEST(Program, IkinciBaslangicYollariIlkOrnegeVerir) {
    const ortak::GeciciKlasor calisma_zamani, calisma;
    const char* eski = std::getenv("XDG_RUNTIME_DIR");
    const std::string eski_deger = eski ? eski : "";
    setenv("XDG_RUNTIME_DIR", calisma_zamani.yol().c_str(), 1);
    const std::string klasor = platform::tek_ornek_klasoru();
    ASSERT_FALSE(klasor.empty());

    Uygulama u;
    uygulama = &u;
    std::vector<SahteArac*> araclar;
    for (int i = 0; i < 7; ++i) {
        auto arac = std::make_unique<SahteArac>();
        arac->pdf = i != 6;
        araclar.push_back(arac.get());
        u.araclar.push_back(std::move(arac));
    }
    u.pencere = std::make_unique<platform::Pencere>();
    u.pencere->islev_ayarla([](platform::Pencere& p, const platform::Mesaj& m) { pencere_islevi(p, m, nullptr); });
    u.pencere->goster();
    platform::TekOrnek tek(klasor);
    ASSERT_TRUE(tek.kilidi_al());
    ASSERT_TRUE(tek.dinle([&u](std::vector<std::u16string> d) { u.pencere->kopya_verisi_teslim_et(std::move(d)); }));

    // On a thread of its own: the second start waits for this process to take the list.
    auto ikinci = std::async(std::launch::async, [&calisma] {
        return calistir("cd '" + calisma.yol() + "' && timeout 20 '" TOVUSKE_PROGRAM
                        "' b10.pdf b2.pdf ./b2.pdf 'satır\nsonu.pdf'");
    });
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(25);
    while ((araclar[0]->eklenenler.empty() || ikinci.wait_for(std::chrono::seconds(0)) != std::future_status::ready) &&
           std::chrono::steady_clock::now() < son) {
        platform::olaylari_isle();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const Sonuc s = ikinci.get();
    EXPECT_EQ(s.cikis, 0) << s.hata;
    ASSERT_EQ(araclar[0]->eklenenler.size(), 1u);
    const std::u16string k = tov::genislet(calisma.yol());
    const std::vector<std::u16string> beklenen = {k + u"/b2.pdf", k + u"/b10.pdf", k + u"/satır\nsonu.pdf"};
    EXPECT_EQ(araclar[0]->eklenenler[0], beklenen);

    uygulama = nullptr;
    if (eski) setenv("XDG_RUNTIME_DIR", eski_deger.c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
}

TEST(Program, EkranYoksaSoylerVeBirleBiter) {
    const Sonuc s = calistir("env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 '" TOVUSKE_PROGRAM "' a.pdf");
    EXPECT_EQ(s.cikis, 1);
    EXPECT_EQ(s.hata, "Grafik altyapısı başlatılamadı.\n");
}

// Installs the build into a temporary prefix, checks what the install rules put there,
// and runs the uninstall mode on that installed copy: nothing of it may be left.
TEST(Program, KurulumVeKaldirma) {
    const ortak::GeciciKlasor onek_klasoru;
    const fs::path onek = onek_klasoru.yol();
    const Sonuc kurulum = calistir("'" TOVUSKE_CMAKE "' --install '" TOVUSKE_DERLEME "' --prefix '" + onek.string() +
                                       "' >/dev/null");
    ASSERT_EQ(kurulum.cikis, 0) << kurulum.hata;

    const fs::path program = onek / "lib/pdf-tovuske/pdf-tovuske";
    const fs::path kurulanlar[] = {
        program,
        onek / "lib/pdf-tovuske/pdf-tovuske-cizici",
        onek / "lib/pdf-tovuske" / kKurulumIsareti,
        onek / "share/applications/pdf-tovuske.desktop",
        onek / "share/icons/hicolor/scalable/apps/pdf-tovuske.svg",
    };
    for (const auto& yol : kurulanlar) EXPECT_TRUE(fs::is_regular_file(yol)) << yol;
    EXPECT_TRUE(fs::is_symlink(onek / "bin/pdf-tovuske"));
    EXPECT_EQ(fs::canonical(onek / "bin/pdf-tovuske"), fs::canonical(program));
    const Sonuc gecerlilik = calistir(
        "desktop-file-validate '" + (onek / "share/applications/pdf-tovuske.desktop").string() + "' 1>&2");
    EXPECT_EQ(gecerlilik.cikis, 0) << gecerlilik.hata;
    EXPECT_EQ(gecerlilik.hata, "");

    // The installed program's own view of itself; only root and the answer are faked.
    KaldirmaOrtami ortam = kaldirma_ortami({(onek / "ayarlar.conf").string()});
    ortam.program_yolu = fs::canonical(program).string();
    ortam.yonetici = false;
    std::ofstream(onek / "ayarlar.conf") << "[General]\n";
    std::vector<std::u16string> iletiler;
    platform::ileti_yanitlayici_ayarla([&](platform::IletiTuru, std::u16string_view, std::u16string_view metin) {
        iletiler.emplace_back(metin);
        return true;
    });
    EXPECT_EQ(kaldirma_kipi(ortam), 0);
    platform::ileti_yanitlayici_ayarla(nullptr);
    ASSERT_EQ(iletiler.size(), 2u);
    EXPECT_EQ(iletiler[1], u"PDF Tovuske kaldırıldı.");

    std::vector<std::string> kalanlar;
    for (const auto& g : fs::recursive_directory_iterator(onek))
        if (!g.is_directory() || g.is_symlink()) kalanlar.push_back(g.path().string());
    EXPECT_TRUE(kalanlar.empty()) << kalanlar.front();
    EXPECT_FALSE(fs::exists(onek / "lib/pdf-tovuske"));
}

}  // namespace
