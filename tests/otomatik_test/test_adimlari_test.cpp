#include "otomatik_test/test_adimlari.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "araclar/araclar.h"
#include "onizleme/onizleme_kaynagi.h"
#include "ortak/ornek_resim.h"
#include "otomatik_test/otomatik_test.h"
#include "platform/pencere/pencere.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "uygulama/mesajlar.h"
#include "uygulama/pencere_islevi.h"
#include "uygulama/uygulama.h"

namespace {

namespace fs = std::filesystem;

std::string oku(const fs::path& yol) { return ortak::dosya_oku(yol.string()); }

// A multi-file tool (no page grid, no files needed) that refuses, or runs the jobs it is
// given one start after the other.
struct DeneAraci : Arac {
    std::u16string red;  // non-empty: dogrula refuses with it
    std::deque<IsIslevi> isler;
    std::string_view kimlik() const override { return "dene"; }
    std::u16string baslik() const override { return u"Dene"; }
    std::u16string aciklama() const override { return u"Sınama aracı"; }
    std::string_view simge() const override { return "files"; }
    bool coklu() const override { return true; }
    void dosya_ekle(AracOrtami&, const std::vector<std::u16string>&) override {}
    bool dosya_var() const override { return true; }
    void alan_ciz(AracOrtami&, ui::Dikd) override {}
    void secenek_ciz(AracOrtami&, ui::Dikd&) override {}
    std::u16string dugme_yazisi() const override { return u"Başlat"; }
    bool dogrula(std::u16string& hata) const override {
        if (red.empty()) return true;
        hata = red;
        return false;
    }
    IsIslevi is_olustur(AracOrtami&, const std::u16string&) override {
        IsIslevi is = std::move(isler.front());
        isler.pop_front();
        return is;
    }
    void kapat(AracOrtami&) override {}
};

// The program as start-up makes it, on the offscreen platform, with one DeneAraci for a
// tool; the report goes to a fresh folder.
struct TestAdimlari : ::testing::Test {
    TestAdimlari() {
        klasor = fs::temp_directory_path() / ("oto_test_" + std::to_string(getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(klasor);
        fs::create_directories(klasor);
        uygulama = &u;
        auto arac = std::make_unique<DeneAraci>();
        dene = arac.get();
        u.araclar.push_back(std::move(arac));
        u.pencere = std::make_unique<platform::Pencere>();
        u.pencere->islev_ayarla([](platform::Pencere& p, const platform::Mesaj& m) { pencere_islevi(p, m, nullptr); });
        u.pencere->boyut_ayarla(1200, 800);
        EXPECT_TRUE(u.ui.kur(*u.pencere));
        u.onizleme_servisi = std::make_unique<OnizlemeServisi>(
            [adres = u.pencere->posta_adresi()] { adres.gonder(WM_ONIZLEME, 0, 0); }, gercek_kaynak());
        u.pencere->goster();
        EXPECT_TRUE(durum.rapor_dosyasi.ac(tov::genislet((klasor / "rapor.txt").string())));
    }
    ~TestAdimlari() override {
        if (u.is_parcacigi.joinable()) u.is_parcacigi.join();
        u.onizleme_servisi.reset();
        u.pencere.reset();
        uygulama = nullptr;
        fs::remove_all(klasor);
    }

    // Ticks until no step is left, the window's own events in between.
    void calistir(const std::function<void()>& her_tikte = [] {}) {
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        durum.adim_baslangici = u.simdi_ms();
        while (durum.adim_at()) {
            ASSERT_LT(std::chrono::steady_clock::now(), son);
            her_tikte();
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::string rapor() {
        durum.rapor_dosyasi.kapat();
        return oku(klasor / "rapor.txt");
    }

    fs::path klasor;
    Uygulama u;
    DeneAraci* dene = nullptr;
    oto::TestDurumu durum{u};
};

// One pass's steps for each tool, with the labels of the report.
TEST_F(TestAdimlari, AracBasinaAdimlar) {
    u.araclar = araclari_olustur();
    for (int32_t konum = 0; konum < 7; ++konum) durum.arac_adimlari(2, konum, {});
    ASSERT_EQ(durum.adimlar.size(), 5u * 14 + 2 * 5);
    EXPECT_EQ(durum.adimlar[0].etiket, "birlestir (tur 3): aç");
    EXPECT_EQ(durum.adimlar[4].etiket, "birlestir (tur 3): yeni işlem");
    const char* bol[] = {"bol (tur 3): aç", "bol (tur 3): bilgi", "bol (tur 3): kaydır"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(durum.adimlar[5 + i].etiket, bol[i]);
    EXPECT_EQ(durum.adimlar[5 + 10].etiket, "bol (tur 3): kaydır");
    EXPECT_EQ(durum.adimlar[5 + 11].etiket, "bol (tur 3): başlat");
    EXPECT_EQ(durum.adimlar[5 + 12].etiket, "bol (tur 3): bekle");
    EXPECT_EQ(durum.adimlar.back().etiket, "resim (tur 3): yeni işlem");
}

// A step past its time is given up with its line, not run on that tick, and the next one
// starts from then with the step state cleared.
TEST_F(TestAdimlari, ZamanAsimi) {
    std::int64_t zaman_ns = 5'000'000'000;
    u.ui.saat = [&zaman_ns] { return zaman_ns; };
    int yavas = 0, sonraki = 0;
    durum.adim_ekle("sil (tur 1): bekle", [&yavas] { return ++yavas, false; });
    durum.adim_ekle("sil (tur 1): yeni işlem", [&sonraki] { return ++sonraki, false; });
    durum.adim_baslangici = u.simdi_ms();

    zaman_ns += oto::kAdimSuresiMs * 1'000'000;  // exactly the limit: still runs
    EXPECT_TRUE(durum.adim_at());
    EXPECT_EQ(yavas, 1);
    durum.sakin_sayaci = 2;
    durum.kaydirma_istendi = true;
    zaman_ns += 1'000'000;
    EXPECT_TRUE(durum.adim_at());
    EXPECT_EQ(yavas, 1);
    EXPECT_EQ(sonraki, 0);
    EXPECT_EQ(durum.hata_sayisi, 1);
    EXPECT_EQ(durum.adim_sirasi, 1u);
    EXPECT_EQ(durum.adim_baslangici, u.simdi_ms());
    EXPECT_EQ(durum.sakin_sayaci, 0);
    EXPECT_FALSE(durum.kaydirma_istendi);
    EXPECT_TRUE(durum.adim_at());
    EXPECT_EQ(sonraki, 1);
    EXPECT_EQ(rapor(), "  ✗ zaman aşımı: sil (tur 1): bekle\r\n");
}

// A refusal gives its line at the start and a no-result line at the wait, which does
// not name a toast from before the start.
TEST_F(TestAdimlari, ReddedenArac) {
    dene->red = u"Dene henüz kullanılamıyor.";
    u.bildirim_goster(u"Eski bir bildirim.", BILDIRIM_HATA);
    durum.arac_adimlari(0, 0, {});
    calistir();
    EXPECT_EQ(rapor(),
              "  ✗ dene hazır değil: Dene henüz kullanılamıyor.\r\n"
              "  ✗ dene (tur 1)                 sonuç yok (hata bildirimi: -)\r\n");
    EXPECT_EQ(durum.hata_sayisi, 2);
    EXPECT_FALSE(u.calisiyor);
}

// A job's result: every output must be there and non-empty, and there must be one.
TEST_F(TestAdimlari, SonucunCiktilari) {
    const fs::path dolu = klasor / "dolu.pdf", bos = klasor / "bos.pdf";
    ortak::dosya_yaz(dolu.string(), "%PDF-1.4\n");
    ortak::dosya_yaz(bos.string(), "");
    struct Durum {
        std::vector<fs::path> ciktilar;
        const char* isaret;
    };
    const Durum durumlar[] = {
        {{dolu}, "✓"},
        {{dolu, klasor / "yok.pdf"}, "✗"},
        {{bos}, "✗"},
        {{klasor}, "✗"},  // a folder is no output file
        {{}, "✗"},
    };
    std::string beklenen;
    int32_t tur = 0;
    for (const Durum& d : durumlar) {
        IsSonucu sonuc;
        for (const auto& yol : d.ciktilar) sonuc.ciktilar.push_back(tov::genislet(yol.string()));
        sonuc.mesaj = u"İş bitti.";
        dene->isler.push_back([sonuc](tov::Rapor&) { return sonuc; });
        durum.arac_adimlari(tur, 0, {});
        std::string onek = "dene (tur " + std::to_string(++tur) + ")";
        onek.resize(28, ' ');
        beklenen += std::string("  ") + d.isaret + " " + onek + " İş bitti.\r\n";
    }
    calistir();
    EXPECT_EQ(rapor(), beklenen);
    EXPECT_EQ(durum.hata_sayisi, 4);
}

// A job that fails names its toast; one still running from before is not this start's,
// and its result is never reported for it.
TEST_F(TestAdimlari, BaskaIsinSonucuYazilmaz) {
    dene->isler.push_back([](tov::Rapor&) -> IsSonucu { throw tov::Hata("Dosya okunamadı."); });
    durum.arac_adimlari(0, 0, {});
    calistir();

    std::atomic<bool> birak{false};
    dene->isler.push_back([&birak](tov::Rapor&) {
        while (!birak) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        IsSonucu sonuc;
        sonuc.mesaj = u"Önceki iş bitti.";
        return sonuc;
    });
    u.araci_ac(dene);
    u.baslat();
    ASSERT_TRUE(u.calisiyor);
    durum.arac_adimlari(1, 0, {});
    const size_t yeni_islem = durum.adimlar.size() - 1;
    calistir([&] { if (durum.adim_sirasi == yeni_islem) birak = true; });
    EXPECT_EQ(rapor(),
              "  ✗ dene (tur 1)                 sonuç yok (hata bildirimi: Dosya okunamadı.)\r\n"
              "  ✗ dene (tur 2)                 sonuç yok (hata bildirimi: -)\r\n");
    EXPECT_FALSE(u.gosterilen_sonuc);
}

}  // namespace
