// The window on the offscreen platform: Qt events become records, frames are never
// nested, a lost grab releases, and the UI context draws into the back buffer.
#include "platform/pencere/pencere.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/pencere/pencere_benzetimi.h"
#include "ortak_ui/sahte_cizim.h"
#include "ui/baglam.h"

namespace {

using platform::Mesaj;
using platform::MesajTuru;

// Shows a 400 × 300 window whose procedure copies every record into mesajlar, in order of arrival.
// SetUp handles the events that showing the window causes and then empties the list, so a test
// body sees just what it provoked itself. A test that calls islev_ayarla replaces this recorder,
// and from then on mesajlar no longer grows.
struct Pencere : ::testing::Test {
    platform::Pencere p;
    std::vector<Mesaj> mesajlar;
    void SetUp() override {
        p.islev_ayarla([this](platform::Pencere&, const Mesaj& m) { mesajlar.push_back(m); });
        p.boyut_ayarla(400, 300);
        p.goster();
        platform::olaylari_isle();
        mesajlar.clear();
    }
    // Returns copies in order of arrival, so an element taken from the temporary result outlives
    // both it and later growth of mesajlar.
    std::vector<Mesaj> turden(MesajTuru tur) const {
        std::vector<Mesaj> sonuc;
        for (const Mesaj& m : mesajlar)
            if (m.tur == tur) sonuc.push_back(m);
        return sonuc;
    }
    // Handles events until a record of the kind arrives (or a second has passed).
    bool bekle(MesajTuru tur) {
        // Earlier records count too: if one of this kind is already in mesajlar, the loop does not
        // run at all. The short sleep leaves time for timers and other threads.
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (turden(tur).empty() && std::chrono::steady_clock::now() < son) {
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Looks at the list again instead of the clock, so a record that came in the very last
        // pass still counts.
        return !turden(tur).empty();
    }
};

TEST_F(Pencere, FareVeTusKayitlari) {
    namespace bz = platform::benzetim;
    // A double click is press, release, double, release: the second press arrives as fare_cift and
    // not as another fare_basildi.
    bz::fare_hareket(p, 10, 20);
    bz::fare_bas(p, 11, 21);
    bz::fare_birak(p, 12, 22);
    bz::fare_cift(p, 12, 22);
    bz::fare_birak(p, 12, 22);
    bz::tekerlek(p, 5, 5, -240);
    bz::fare_ayril(p);
    bz::tus(p, 0x41 /* Qt::Key_A */, true, false);
    bz::tus(p, 0x01000004 /* Qt::Key_Return */, false, false);
    bz::tus(p, 0x01000001 /* Qt::Key_Tab */, false, false);
    const std::vector<MesajTuru> beklenen = {
        MesajTuru::fare_hareket, MesajTuru::fare_basildi, MesajTuru::fare_birakildi,
        MesajTuru::fare_cift, MesajTuru::fare_birakildi, MesajTuru::tekerlek,
        MesajTuru::fare_ayrildi, MesajTuru::tus, MesajTuru::tus, MesajTuru::tus};
    // Paint records are left out, so the comparison covers the order of the input alone.
    std::vector<MesajTuru> gelen;
    for (const Mesaj& m : mesajlar)
        if (m.tur != MesajTuru::ciz) gelen.push_back(m.tur);
    // Stops the test on a mismatch, because the lines below index into the filtered lists and need
    // them filled.
    ASSERT_EQ(gelen, beklenen);
    const auto ilk = turden(MesajTuru::fare_basildi)[0];
    EXPECT_EQ(ilk.x, 11);
    EXPECT_EQ(ilk.y, 21);
    EXPECT_EQ(turden(MesajTuru::tekerlek)[0].tekerlek, -240);
    const auto tuslar = turden(MesajTuru::tus);
    EXPECT_EQ(tuslar[0].tus, 'A');
    EXPECT_TRUE(tuslar[0].ctrl);
    EXPECT_EQ(tuslar[1].tus, platform::TUS_GIRIS);
    EXPECT_EQ(tuslar[2].tus, platform::TUS_SEKME);  // Tab never moves the focus
}

TEST_F(Pencere, KaybolanYakalamaBirakmaSayilir) {
    namespace bz = platform::benzetim;
    // The loss of activation stands in for the release: it yields one fare_birakildi marked
    // yakalama_kaybi. The count must then stay at 1 through the real release and through a second
    // loss with no button held.
    bz::fare_bas(p, 50, 50);
    bz::etkinlik_kaybi(p);  // a dialog opened
    auto birakmalar = turden(MesajTuru::fare_birakildi);
    ASSERT_EQ(birakmalar.size(), 1u);
    EXPECT_TRUE(birakmalar[0].yakalama_kaybi);
    bz::fare_birak(p, 50, 50);  // the late release is not a second one
    EXPECT_EQ(turden(MesajTuru::fare_birakildi).size(), 1u);
    bz::etkinlik_kaybi(p);  // nothing held: nothing to release
    EXPECT_EQ(turden(MesajTuru::fare_birakildi).size(), 1u);
}

TEST_F(Pencere, KareIstekleriBirlesirVeIcIceCalismaz) {
    // derinlik is the number of frames running at this moment and en_derin its peak; a frame
    // started inside another would raise the peak to 2.
    int derinlik = 0, en_derin = 0, kareler = 0;
    p.islev_ayarla([&](platform::Pencere& pencere, const Mesaj& m) {
        if (m.tur != MesajTuru::ciz) return;
        ++derinlik;
        en_derin = std::max(en_derin, derinlik);
        // Only the first frame asks for another. If each did, every frame would bring a further
        // one and the count would have no end.
        if (++kareler == 1) {
            pencere.simdi_ciz();  // asked for inside the frame
            platform::olaylari_isle();  // a dialog's own event loop
        }
        --derinlik;
    });
    p.gecersiz_kil();
    p.gecersiz_kil();
    p.gecersiz_kil();
    // More passes than the two frames need, so that a surplus frame would show up in kareler.
    for (int i = 0; i < 5; ++i) platform::olaylari_isle();
    EXPECT_EQ(kareler, 2);  // the three requests, then the one deferred from inside
    EXPECT_EQ(en_derin, 1);
}

TEST_F(Pencere, ZamanlayiciPostaVeKapatmaIstegi) {
    // The first argument comes back as kimlik in the record, which is how a procedure tells its
    // timers apart.
    p.zamanlayici_kur(7, 2);
    ASSERT_TRUE(bekle(MesajTuru::zamanlayici));
    EXPECT_EQ(turden(MesajTuru::zamanlayici)[0].kimlik, 7);
    p.zamanlayici_durdur(7);

    const platform::PostaAdresi adres = p.posta_adresi();
    // The thread holds its own copy of the address. Joining it before bekle means the post has
    // been sent by the time events are handled; the negative value shows that the sign survives
    // the trip.
    std::thread is([adres] { adres.gonder(3, -5, 9); });
    is.join();
    ASSERT_TRUE(bekle(MesajTuru::posta));
    const Mesaj posta = turden(MesajTuru::posta)[0];
    EXPECT_EQ(posta.kimlik, 3);
    EXPECT_EQ(posta.p1, -5);
    EXPECT_EQ(posta.p2, 9);

    // The request alone only produces a record and leaves the window visible; it is kapat that
    // hides it.
    platform::benzetim::kapatma_istegi(p);
    EXPECT_EQ(turden(MesajTuru::kapat_istegi).size(), 1u);
    EXPECT_TRUE(p.gorunur());  // the procedure decides
    p.kapat();
    EXPECT_FALSE(p.gorunur());
}

// Workers keep posting while the window goes away: nothing crashes, nothing arrives.
TEST(PencereOmru, PencereGidinceGonderilenlerDusurulur) {
    auto pencere = std::make_unique<platform::Pencere>();
    int gelen = 0;
    pencere->islev_ayarla([&](platform::Pencere&, const Mesaj& m) {
        if (m.tur == MesajTuru::posta) ++gelen;
    });
    // Taken while the window exists and copied into each worker, so the address outlives the
    // window it points to.
    const platform::PostaAdresi adres = pencere->posta_adresi();
    std::atomic<bool> dur{false};
    std::vector<std::thread> isciler;
    for (int i = 0; i < 4; ++i)
        isciler.emplace_back([adres, &dur] {
            while (!dur) adres.gonder(1, 0, 0);
        });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Destroys the window while four threads are still sending. The pauses on both sides let posts
    // be made before, during and after the destruction.
    pencere.reset();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    dur = true;
    for (auto& is : isciler) is.join();
    adres.gonder(2, 0, 0);
    // Posts may still be waiting from before the window went. Handling events now must not deliver
    // them, so the count has to stay as it is here.
    const int once = gelen;
    platform::olaylari_isle();
    EXPECT_EQ(gelen, once);
}

// A small driver in place of the window procedure: input to the context, a frame per paint.
struct Surucu {
    // Held by reference, so the window must outlive the driver.
    platform::Pencere& p;
    ui::Baglam b;
    std::function<void()> ciz = [] {};
    explicit Surucu(platform::Pencere& pencere) : p(pencere) {
        b.kur(p);
        b.dpi_ayarla(p.dpi());
        b.tema = ui::acik_tema();
        // The procedure captures this: the driver must stay at its address and live for as long as
        // the window delivers records to it.
        p.islev_ayarla([this](platform::Pencere&, const Mesaj& m) {
            switch (m.tur) {
                // A move only asks for a frame, so many moves can share one. Press and release
                // draw at once, so the context sees each in a frame of its own and a test can
                // check the outcome straight after the simulated input.
                case MesajTuru::fare_hareket: b.fare_konumu(m.x, m.y); p.gecersiz_kil(); break;
                case MesajTuru::fare_basildi: b.fare_konumu(m.x, m.y); b.fare_basildi(false); p.simdi_ciz(); break;
                // Passes the mark on, so that the context can tell a lost grab from a real
                // release, which would be a click.
                case MesajTuru::fare_birakildi: b.fare_birakildi(m.yakalama_kaybi); p.simdi_ciz(); break;
                case MesajTuru::boyut: b.boyut_degisti(m.genislik, m.yukseklik); break;
                case MesajTuru::ciz: b.kare(ciz); break;
                default: break;
            }
        });
    }
};

TEST_F(Pencere, BaglamPencereyeCizerVeAygitKaybiniAtlatir) {
    Surucu s(p);
    s.ciz = [&] { s.b.dikd_doldur({10, 10, 50, 50}, {1, 0, 0, 1}); };
    p.simdi_ciz();
    EXPECT_EQ(s.b.aygit_kusagi, 2u);
    platform::Goruntu g = p.son_kare();
    ASSERT_EQ(g.genislik, p.piksel_genisligi());
    // The square covers 10 to 60 in both directions: (30, 30) lies inside it, and (5, 5) shows the
    // ground colour.
    EXPECT_EQ(sahte::piksel_rengi(g, 30, 30), 0xff0000u);
    EXPECT_EQ(sahte::piksel_rengi(g, 5, 5), 0xf4f5f8u);

    p.aygit_kaybi_benzet();
    bool daha = false;
    // Takes the driver's place to catch the answer of kare. The frame that meets the loss answers
    // true, for one more frame, and leaves no target; the next frame builds a new one and the
    // generation goes from 2 to 3.
    p.islev_ayarla([&](platform::Pencere&, const Mesaj& m) {
        if (m.tur == MesajTuru::ciz) daha = s.b.kare(s.ciz);
    });
    p.simdi_ciz();
    EXPECT_TRUE(daha);
    EXPECT_EQ(s.b.hedef, nullptr);
    p.simdi_ciz();
    EXPECT_EQ(s.b.aygit_kusagi, 3u);
}

TEST_F(Pencere, BasiliDugmeOdakGidinceBirakilir) {
    Surucu s(p);
    const ui::Kimlik dugme = ui::kimlik_uret("dugme");
    bool tiklandi = false;
    // Gathers over all frames with |=, so a click reported in any one of them is not overwritten
    // by a later false.
    s.ciz = [&] { tiklandi |= s.b.tiklandi(dugme, {0, 0, 100, 100}); };
    platform::benzetim::fare_bas(p, 20, 20);
    EXPECT_EQ(s.b.aktif_kimlik, dugme);
    platform::benzetim::etkinlik_kaybi(p);
    EXPECT_FALSE(s.b.tutuluyor);
    EXPECT_EQ(s.b.aktif_kimlik, 0u);
    EXPECT_FALSE(tiklandi);  // the pointer still lies on it, but it was never released there
}

// At a device pixel ratio of 1.5 (tests/ekran15.json), run in a child process of its own.
TEST(Ekran15, YogunEkrandaKareAygitPikseliyle) {
    // The test plays two parts. Without this variable it is the parent, which only starts the
    // child and checks its exit code; with it, it is the child and does the drawing. Qt reads
    // QT_QPA_PLATFORM when the application object is made, so a running process can't switch to
    // the other screen.
    const char* alt = std::getenv("TOVUSKE_EKRAN15");
    if (alt == nullptr) {
        const char* kaynak = std::getenv("TOVUSKE_TEST_KAYNAK");
        ASSERT_NE(kaynak, nullptr);
        const std::string ortam =
            std::string("offscreen:configfile=") + kaynak + "/ekran15.json";
        const pid_t cocuk = fork();
        ASSERT_GE(cocuk, 0);
        if (cocuk == 0) {
            setenv("QT_QPA_PLATFORM", ortam.c_str(), 1);
            setenv("TOVUSKE_EKRAN15", "1", 1);
            // Runs this same executable again, with a filter that leaves only this suite.
            execl("/proc/self/exe", "ui_testleri", "--gtest_filter=Ekran15.*", nullptr);
            // Reached only when execl fails. _exit skips the exit handlers inherited from the
            // parent, and the non-zero code makes the parent's check fail.
            _exit(127);
        }
        int durum = 0;
        ASSERT_EQ(waitpid(cocuk, &durum, 0), cocuk);
        // The exit code has a meaning only after a normal exit; a child ended by a signal stops
        // the test here.
        ASSERT_TRUE(WIFEXITED(durum));
        EXPECT_EQ(WEXITSTATUS(durum), 0);
        return;
    }
    platform::Pencere p;
    p.boyut_ayarla(200, 100);
    p.goster();
    platform::olaylari_isle();
    EXPECT_FLOAT_EQ(p.dpi(), 144);
    Surucu s(p);
    s.ciz = [&] {
        // The fill covers the whole window, so only the clip bounds the red: 20 to 40 DIPs become
        // pixels 30 to 59 at a ratio of 1.5.
        s.b.kirp_it({20, 20, 20, 20});
        s.b.dikd_doldur({0, 0, 200, 100}, {1, 0, 0, 1});
        s.b.kirp_cikar();
    };
    p.simdi_ciz();
    const platform::Goruntu g = p.son_kare();
    ASSERT_EQ(g.genislik, 300);
    ASSERT_EQ(g.yukseklik, 150);
    for (int y = 0; y < g.yukseklik; ++y) {
        for (int x = 0; x < g.genislik; ++x) {
            const bool icerde = x >= 30 && x < 60 && y >= 30 && y < 60;
            ASSERT_EQ(sahte::piksel_rengi(g, x, y), icerde ? 0xff0000u : 0xf4f5f8u) << x << "," << y;
        }
    }
}

}  // namespace
