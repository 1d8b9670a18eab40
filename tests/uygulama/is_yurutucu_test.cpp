// The job runner with a real window posting WM_IS, a fake tool and jobs that wait at gates
// the test opens, so that every interleaving below is fixed rather than timed.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include "is_parcacigi_kancasi.h"
#include "platform/masaustu/dikkat.h"
#include "platform/pencere/pencere.h"
#include "sahte_arac.h"
#include "tov/hata.h"
#include "tov/rapor.h"
#include "uygulama/mesajlar.h"
#include "uygulama/uygulama.h"

namespace {

using namespace std::chrono_literals;

// Starts jobs through baslat and follows them to their end. The job runs on its own thread, stores
// its end under sonuc_kilidi and posts WM_IS; the window's handler then calls is_bitti on the
// test's thread, which turns that end into a finish screen or a toast. Because messages are
// handled just when a test calls olaylari_isle, a test can let a job finish and still find the
// application busy. Gates hold a job at a known point, and they must be opened before its end is
// waited for.
int dikkat_sayisi = 0;
void dikkat_say(platform::Pencere&) { ++dikkat_sayisi; }

// One side waits until the other opens it.
struct Kapi {
    // Starts closed. An ac that comes before bekle is remembered, so either side may arrive first,
    // but a second ac needs a bekle in between because the count may not pass 1.
    std::binary_semaphore semafor{0};
    void bekle() { semafor.acquire(); }
    void ac() { semafor.release(); }
};

IsSonucu ornek_sonuc() {
    IsSonucu sonuc;
    sonuc.ciktilar = {u"/tmp/cikti/Belge_SayfaSil.pdf"};
    sonuc.mesaj = u"3 sayfa silindi.";
    return sonuc;
}

class IsYurutucu : public ::testing::Test {
protected:
    IsYurutucu() {
        // The clock stands still unless a test changes zaman, so start times can be compared
        // exactly.
        uyg.ui.saat = [this] { return zaman; };
        uyg.pencere = std::make_unique<platform::Pencere>();
        uyg.pencere->islev_ayarla([this](platform::Pencere&, const platform::Mesaj& m) {
            if (m.tur != platform::MesajTuru::posta || m.kimlik != WM_IS) return;
            // Counts progress messages as well as the final one, since both arrive as WM_IS and
            // both lead to is_bitti.
            ++is_mesaji;
            uyg.is_bitti();
        });
        uyg.araci_ac(&arac);
        // The counter is global and outlives the fixture, so a count from an earlier test has to
        // be cleared.
        dikkat_sayisi = 0;
        platform::dikkat_islevi_ayarla(dikkat_say);
    }
    ~IsYurutucu() override { platform::dikkat_islevi_ayarla(nullptr); }

    void is_ver(IsIslevi is) {
        // Each call of the builder returns a copy, so the same job can be started more than once.
        arac.is_yapici = [is] { return is; };
    }
    // Handles the window's messages until the job's end has been handled.
    void sonu_isle() {
        // At least 60,000 waits of 1 ms, about a minute, so a lost message fails the test instead
        // of hanging it.
        for (int i = 0; i < 60000 && uyg.calisiyor; ++i) {
            platform::olaylari_isle();
            if (uyg.calisiyor) std::this_thread::sleep_for(1ms);
        }
        ASSERT_FALSE(uyg.calisiyor) << "the job's end was never handled";
    }
    // Waits, handling no message, until the job thread has stored its end.
    void bitmesini_bekle() {
        for (int i = 0; i < 60000; ++i) {
            {
                // The job thread writes bitti, so it is read under the lock. The inner block
                // releases the lock before the sleep, or the job could hardly get in to store its
                // end.
                std::lock_guard kilit(uyg.sonuc_kilidi);
                if (uyg.bitti) return;
            }
            std::this_thread::sleep_for(1ms);
        }
        FAIL() << "the job never ended";
    }
    // Idle means more than not running: the thread has been joined, the stored end has been
    // consumed and its result moved out, so the next job finds nothing left over.
    void bos_oldugunu_denetle() {
        EXPECT_FALSE(uyg.calisiyor);
        EXPECT_FALSE(uyg.is_parcacigi.joinable());
        std::lock_guard kilit(uyg.sonuc_kilidi);
        EXPECT_FALSE(uyg.bitti);
        EXPECT_TRUE(uyg.gelen_sonuc.ciktilar.empty());
    }

    std::int64_t zaman = 5'000'000'000;  // ns on the UI clock
    int is_mesaji = 0;
    SahteArac arac;
    Uygulama uyg;  // last: its destructor joins a job that may still hold the test's gates
};

TEST_F(IsYurutucu, BasariBitisEkraniniGetirirVeDikkatCeker) {
    is_ver([](tov::Rapor&) { return ornek_sonuc(); });
    uyg.baslat();
    // Holds even if the job has already returned, because the flag falls when the end is handled
    // and no message has been handled yet.
    EXPECT_TRUE(uyg.calisiyor);
    // 5,000,000,000 ns on the clock is 5000 ms.
    EXPECT_EQ(uyg.baslama_ani, 5000u);
    sonu_isle();

    ASSERT_TRUE(uyg.gosterilen_sonuc.has_value());
    EXPECT_EQ(uyg.gosterilen_sonuc->ciktilar, ornek_sonuc().ciktilar);
    EXPECT_EQ(uyg.gosterilen_sonuc->mesaj, u"3 sayfa silindi.");
    EXPECT_EQ(dikkat_sayisi, 1);
    EXPECT_TRUE(uyg.bildirimler.empty());
    EXPECT_TRUE(uyg.ui.yeniden_ciz);
    bos_oldugunu_denetle();
}

// A result without outputs is still a success and must not be taken for a failure.
TEST_F(IsYurutucu, CiktisizSonucDaBitisEkraniniGetirir) {
    is_ver([](tov::Rapor&) { return IsSonucu{}; });
    uyg.baslat();
    sonu_isle();
    ASSERT_TRUE(uyg.gosterilen_sonuc.has_value());
    EXPECT_TRUE(uyg.gosterilen_sonuc->ciktilar.empty());
    EXPECT_TRUE(uyg.bildirimler.empty());
}

TEST_F(IsYurutucu, HerHataKendiBildirimiyleBiterVeYurutucuBosaDoner) {
    struct Durum {
        const char* ad;
        std::function<void()> firlat;
        std::u16string metin;
        std::int32_t tur;
    };
    // The text of tov::Hata is shown as it is, while the other failures get fixed sentences.
    // Throwing 42 covers what is not a std::exception; an exception that left the thread's
    // function would end the whole program.
    const Durum durumlar[] = {
        {"iptal", [] { throw tov::Iptal(); }, u"İşlem iptal edildi.", BILDIRIM_BILGI},
        {"hata", [] { throw tov::Hata("“a.pdf” açılamadı."); }, u"“a.pdf” açılamadı.",
         BILDIRIM_HATA},
        {"bellek", [] { throw std::bad_alloc(); },
         u"Bellek yetmedi. Daha küçük dosyalarla deneyin.", BILDIRIM_HATA},
        // A library's text never reaches the toast.
        {"standart", [] { throw std::runtime_error("stream objects cannot be cloned"); },
         u"Beklenmeyen bir hata oldu ve işlem tamamlanamadı. Yeniden deneyin.", BILDIRIM_HATA},
        {"standart disi", [] { throw 42; },
         u"Beklenmeyen bir hata oldu ve işlem tamamlanamadı. Yeniden deneyin.", BILDIRIM_HATA},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The runner is used again for each row, so old toasts must go before exactly one can be
        // expected.
        uyg.bildirimler.clear();
        is_ver([firlat = d.firlat](tov::Rapor&) -> IsSonucu {
            firlat();
            return ornek_sonuc();
        });
        uyg.baslat();
        sonu_isle();
        ASSERT_EQ(uyg.bildirimler.size(), 1u);
        EXPECT_EQ(uyg.bildirimler[0].metin, d.metin);
        EXPECT_EQ(uyg.bildirimler[0].tur, d.tur);
        EXPECT_FALSE(uyg.gosterilen_sonuc.has_value());
        bos_oldugunu_denetle();
    }
    // None of the five failures asks for attention; that is kept for success.
    EXPECT_EQ(dikkat_sayisi, 0);
}

// The gate keeps the job running during the second baslat and the attempt to close. A build count
// of 1 shows that the second start stopped before asking the tool for a job.
TEST_F(IsYurutucu, CalisirkenBaslatmakVeBostaysaKapatmakHicbirSeyYapmaz) {
    Kapi devam;
    is_ver([&devam](tov::Rapor&) {
        devam.bekle();
        return ornek_sonuc();
    });
    uyg.baslat();
    uyg.baslat();
    uyg.araci_kapat_bostaysa();
    EXPECT_EQ(arac.is_olustur_sayisi, 1);
    EXPECT_TRUE(uyg.bildirimler.empty());
    EXPECT_EQ(uyg.gecerli_arac, &arac);
    devam.ac();
    sonu_isle();
    EXPECT_TRUE(uyg.gosterilen_sonuc.has_value());
}

TEST_F(IsYurutucu, IptalSonrakiDenetimdeIsiBitirir) {
    Kapi devam;
    bool sonuna_vardi = false;
    is_ver([&](tov::Rapor& rapor) {
        devam.bekle();
        rapor.iptal_denetle();
        sonuna_vardi = true;
        return ornek_sonuc();
    });
    uyg.baslat();
    // Set before the gate opens, so the job's check is certain to see it.
    uyg.iptal_istendi.store(true);
    devam.ac();
    sonu_isle();
    EXPECT_FALSE(sonuna_vardi);
    EXPECT_FALSE(uyg.gosterilen_sonuc.has_value());
    ASSERT_EQ(uyg.bildirimler.size(), 1u);
    EXPECT_EQ(uyg.bildirimler[0].metin, u"İşlem iptal edildi.");
}

// The first gate reports that the check has passed and the second holds the job until the cancel
// is set. The job then returns normally, and a normal return counts as success even with the flag
// up.
TEST_F(IsYurutucu, SonDenetimdenSonrakiIptalSonucuDegistirmez) {
    Kapi denetlendi, devam;
    is_ver([&](tov::Rapor& rapor) {
        rapor.iptal_denetle();
        denetlendi.ac();
        devam.bekle();
        return ornek_sonuc();
    });
    uyg.baslat();
    denetlendi.bekle();
    uyg.iptal_istendi.store(true);
    devam.ac();
    sonu_isle();
    EXPECT_TRUE(uyg.gosterilen_sonuc.has_value());
    EXPECT_TRUE(uyg.bildirimler.empty());
}

// Ten progress messages and the final one all wait when the UI thread comes to them: the
// first tick already ends the job; the rest, the final one included, only ask for a frame.
TEST_F(IsYurutucu, SondanSonraGelenIlerlemeMesajlariZararsiz) {
    is_ver([](tov::Rapor& rapor) {
        for (int i = 1; i <= 10; ++i) rapor.bildir(i / 10.0);
        return ornek_sonuc();
    });
    uyg.baslat();
    bitmesini_bekle();
    // Ten reports and the end make eleven messages. The loop goes on until all have come instead
    // of trusting one pass to find them.
    for (int i = 0; i < 60000 && is_mesaji < 11; ++i) {
        platform::olaylari_isle();
        if (is_mesaji < 11) std::this_thread::sleep_for(1ms);
    }
    EXPECT_EQ(is_mesaji, 11);
    EXPECT_EQ(uyg.yuzde.load(), 100);
    EXPECT_TRUE(uyg.gosterilen_sonuc.has_value());
    // is_bitti ran eleven times, yet the end was taken once.
    EXPECT_EQ(dikkat_sayisi, 1);
    EXPECT_TRUE(uyg.bildirimler.empty());
    bos_oldugunu_denetle();
}

TEST_F(IsYurutucu, PencereGittiktenSonraGonderilenlerZararsiz) {
    Kapi devam;
    is_ver([&devam](tov::Rapor& rapor) {
        devam.bekle();
        rapor.bildir(0.5);
        return ornek_sonuc();
    });
    uyg.baslat();
    // The window goes while the job is held, so both the progress report and the end are posted
    // without one.
    uyg.pencere.reset();
    devam.ac();
    bitmesini_bekle();
    platform::olaylari_isle();
    // No window is left to bring the message, so the test makes the call itself.
    uyg.is_bitti();
    EXPECT_TRUE(uyg.gosterilen_sonuc.has_value());
    EXPECT_EQ(is_mesaji, 0);
    bos_oldugunu_denetle();
}

TEST_F(IsYurutucu, YeniIsGosterilenSonucuBirakirVeTemizBaslar) {
    is_ver([](tov::Rapor& rapor) {
        rapor.bildir(0.7);
        return ornek_sonuc();
    });
    uyg.baslat();
    sonu_isle();
    ASSERT_TRUE(uyg.gosterilen_sonuc.has_value());
    uyg.iptal_istendi.store(true);  // a cancel pressed too late for the first job

    Kapi devam;
    // These starting values are the opposite of what is expected, so the checks at the end pass
    // just if the second job ran and saw a cleared flag and 0 instead of 70.
    bool iptal_gordu = true;
    int yuzde_gordu = -1;
    is_ver([&](tov::Rapor& rapor) {
        iptal_gordu = rapor.iptal->load();
        yuzde_gordu = uyg.yuzde.load();
        devam.bekle();
        return IsSonucu{};
    });
    zaman += 2'000'000'000;
    uyg.baslat();
    // Checked while the new job waits at its gate: the old result goes at the start, not when the
    // next one arrives.
    EXPECT_FALSE(uyg.gosterilen_sonuc.has_value());
    EXPECT_EQ(uyg.baslama_ani, 7000u);
    devam.ac();
    sonu_isle();
    EXPECT_FALSE(iptal_gordu);
    EXPECT_EQ(yuzde_gordu, 0);
}

// A refusal by the tool comes before the job is built, so the build count stays at 0, and it is
// shown as information and not as an error.
TEST_F(IsYurutucu, DogrulamaReddiBilgiBildirimidir) {
    arac.red = u"Önce bir PDF ekleyin.";
    uyg.baslat();
    EXPECT_EQ(arac.is_olustur_sayisi, 0);
    ASSERT_EQ(uyg.bildirimler.size(), 1u);
    EXPECT_EQ(uyg.bildirimler[0].metin, u"Önce bir PDF ekleyin.");
    EXPECT_EQ(uyg.bildirimler[0].tur, BILDIRIM_BILGI);
    bos_oldugunu_denetle();
}

// Building the job copies the tool's inputs, which may also run out of memory.
TEST_F(IsYurutucu, IsOlusturmaHatasiHataBildirimidirVeSonucKalir) {
    struct Durum {
        const char* ad;
        std::function<IsIslevi()> yapici;
        std::u16string metin;
    };
    const Durum durumlar[] = {
        {"hata", []() -> IsIslevi { throw tov::Hata("Aralık geçersiz."); }, u"Aralık geçersiz."},
        {"bellek", []() -> IsIslevi { throw std::bad_alloc(); },
         u"Bellek yetmedi. Daha küçük dosyalarla deneyin."},
    };
    uyg.gosterilen_sonuc = ornek_sonuc();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        uyg.bildirimler.clear();
        // Set directly because here the builder throws, on the test's own thread; is_ver would
        // wrap a job that throws later on the job thread.
        arac.is_yapici = d.yapici;
        uyg.baslat();
        ASSERT_EQ(uyg.bildirimler.size(), 1u);
        EXPECT_EQ(uyg.bildirimler[0].metin, d.metin);
        EXPECT_EQ(uyg.bildirimler[0].tur, BILDIRIM_HATA);
        // The shown result may be dropped just after the job has been built, or a failed start
        // would cost the user the finish screen.
        EXPECT_TRUE(uyg.gosterilen_sonuc.has_value());
        bos_oldugunu_denetle();
    }
}

TEST_F(IsYurutucu, IsParcacigiAcilamazsaBostaKalir) {
    uyg.gosterilen_sonuc = ornek_sonuc();
    is_ver([](tov::Rapor&) { return ornek_sonuc(); });
    // Armed right before baslat, because it applies to the next thread started from here,
    // whichever that is.
    is_parcacigi_kancasi::bozmaya_kur();
    uyg.baslat();
    // Shows that the start really failed at the thread and that the hook is disarmed for later
    // tests.
    EXPECT_TRUE(is_parcacigi_kancasi::kaldir());
    ASSERT_EQ(uyg.bildirimler.size(), 1u);
    EXPECT_EQ(uyg.bildirimler[0].metin, u"İşlem başlatılamadı. Lütfen yeniden deneyin.");
    EXPECT_EQ(uyg.bildirimler[0].tur, BILDIRIM_HATA);
    EXPECT_TRUE(uyg.gosterilen_sonuc.has_value());
    bos_oldugunu_denetle();
}

TEST_F(IsYurutucu, AracYokkenBaslatmakHicbirSeyYapmaz) {
    uyg.araci_kapat();
    // A job that would succeed is supplied, so the missing tool is the one reason for nothing to
    // happen.
    is_ver([](tov::Rapor&) { return ornek_sonuc(); });
    uyg.baslat();
    EXPECT_EQ(arac.is_olustur_sayisi, 0);
    EXPECT_TRUE(uyg.bildirimler.empty());
    bos_oldugunu_denetle();
}

}  // namespace
