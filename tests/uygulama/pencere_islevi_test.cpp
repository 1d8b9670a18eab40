// The window procedure on a real offscreen window: the incoming-paths batch, the
// hand-over, the close question, the self-test's timer and the input it passes on.
#include "uygulama/pencere_islevi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/masaustu/ileti_kutusu.h"
#include "sahte_arac.h"
#include "ui/tema.h"
#include "uygulama/uygulama.h"

namespace {

using platform::Mesaj;
using platform::MesajTuru;

int test_adimi_sayisi = 0;
// True on the first and second call, false on the third (3 < 3). The counter outlives a test, so a
// test that relies on it sets it to 0 first.
bool uc_adim(Uygulama&) { return ++test_adimi_sayisi < 3; }

class PencereIslevi : public ::testing::Test {
protected:
    Uygulama u;
    std::vector<SahteArac*> araclar;  // into u.araclar
    std::vector<std::u16string> sorulanlar;
    bool yanit = false;
    std::function<void()> soru_sirasinda;  // what happens while a question is up

    PencereIslevi() {
        uygulama = &u;
        for (int i = 0; i < 7; ++i) {
            auto arac = std::make_unique<SahteArac>();
            arac->pdf = i != 6;  // 6: the images tool
            arac->cok = i == 0 || i == 6;
            araclar.push_back(arac.get());
            u.araclar.push_back(std::move(arac));
        }
        u.pencere = std::make_unique<platform::Pencere>();
        u.pencere->islev_ayarla([](platform::Pencere& p, const Mesaj& m) { pencere_islevi(p, m, uc_adim); });
        u.pencere->boyut_ayarla(900, 640);
        u.pencere->goster();
        platform::ileti_yanitlayici_ayarla([this](platform::IletiTuru, std::u16string_view,
                                                  std::u16string_view metin) {
            sorulanlar.emplace_back(metin);
            if (soru_sirasinda) soru_sirasinda();
            return yanit;
        });
        platform::olaylari_isle();
    }
    ~PencereIslevi() override {
        platform::ileti_yanitlayici_ayarla(nullptr);
        uygulama = nullptr;
    }

    // Bypasses the event queue: the effects are there when the call returns, with no waiting.
    void gonder(const Mesaj& m) { pencere_islevi(*u.pencere, m, uc_adim); }
    static Mesaj kayit(MesajTuru tur) {
        Mesaj m;
        m.tur = tur;
        return m;
    }
    static Mesaj zamanlayici(int kimlik) {
        Mesaj m = kayit(MesajTuru::zamanlayici);
        m.kimlik = kimlik;
        return m;
    }
    static Mesaj tekerlek(int aci) {
        Mesaj m = kayit(MesajTuru::tekerlek);
        m.tekerlek = aci;
        return m;
    }
    // Handles events until the merge tool got files (at most three seconds).
    void birlestirmeyi_bekle() {
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(3);
        // Running out of time is not reported here; the caller has to assert that files arrived.
        while (araclar[0]->eklenenler.empty() && std::chrono::steady_clock::now() < son) {
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
};

TEST_F(PencereIslevi, TopluGelenlerDogalSiradaVeTekerTekerAlinir) {
    // Six paths become five in a single dosya_ekle call. Numbers compare by value, so b2 comes
    // before b10, and B3 falls between them because case does not decide the order.
    u.gelen_dosyalar = {u"/b/b10.pdf", u"/b/b2.pdf", u"/b/B3.pdf", u"/b/b2.pdf", u"/b/A.pdf", u"/b/a.pdf"};
    gonder(zamanlayici(ZAMANLAYICI_DOSYALAR));
    ASSERT_EQ(araclar[0]->eklenenler.size(), 1u);
    // Letter case alone keeps both; the exact duplicate goes.
    const std::vector<std::u16string> beklenen = {u"/b/A.pdf", u"/b/a.pdf", u"/b/b2.pdf", u"/b/B3.pdf", u"/b/b10.pdf"};
    EXPECT_EQ(araclar[0]->eklenenler[0], beklenen);
    EXPECT_EQ(u.gecerli_arac, araclar[0]);
    EXPECT_TRUE(u.gelen_dosyalar.empty());
}

// The PDF waiting in the chooser and the new one make two, so the merge tool opens without a
// question. The waiting file gets no priority: the joint list is sorted, and "ikinci" precedes
// "ilk".
TEST_F(PencereIslevi, SecimBekleyenPdfYeniGelenlerleBirlikteDegerlendirilir) {
    u.secim_bekleyen = {u"/x/ilk.pdf"};
    u.gelen_dosyalar = {u"/x/ikinci.pdf"};
    gonder(zamanlayici(ZAMANLAYICI_DOSYALAR));
    EXPECT_TRUE(u.secim_bekleyen.empty());
    ASSERT_EQ(araclar[0]->eklenenler.size(), 1u);
    EXPECT_EQ(araclar[0]->eklenenler[0], (std::vector<std::u16string>{u"/x/ikinci.pdf", u"/x/ilk.pdf"}));
}

// An open tool receives only the new paths; the file left waiting is dropped, not added to them.
TEST_F(PencereIslevi, AracAcikkenBekleyenSecimAtilir) {
    u.araci_ac(araclar[2]);
    u.secim_bekleyen = {u"/x/bekleyen.pdf"};
    u.gelen_dosyalar = {u"/x/yeni.pdf"};
    gonder(zamanlayici(ZAMANLAYICI_DOSYALAR));
    EXPECT_TRUE(u.secim_bekleyen.empty());
    ASSERT_EQ(araclar[2]->eklenenler.size(), 1u);
    EXPECT_EQ(araclar[2]->eklenenler[0], std::vector<std::u16string>{u"/x/yeni.pdf"});
}

// A timer that finds nothing must open no tool and show no notification.
TEST_F(PencereIslevi, BosTopluHicbirAracaGitmez) {
    gonder(zamanlayici(ZAMANLAYICI_DOSYALAR));
    for (const SahteArac* a : araclar) EXPECT_TRUE(a->eklenenler.empty());
    EXPECT_TRUE(u.bildirimler.empty());
    EXPECT_EQ(u.gecerli_arac, nullptr);
}

TEST_F(PencereIslevi, ArdArdaDevirlerTekTopluOlur) {
    // Each hand-over is only appended: 1 + 2 gives 3 entries, with b.pdf still in twice. Sorting
    // and removing duplicates happen when the timer fires, which leaves 2.
    u.pencere->kopya_verisi_teslim_et({u"/d/b.pdf"});
    u.pencere->kopya_verisi_teslim_et({u"/d/a.pdf", u"/d/b.pdf"});
    EXPECT_EQ(u.gelen_dosyalar.size(), 3u);  // the batch waits for its timer
    EXPECT_TRUE(araclar[0]->eklenenler.empty());
    birlestirmeyi_bekle();
    ASSERT_EQ(araclar[0]->eklenenler.size(), 1u);
    EXPECT_EQ(araclar[0]->eklenenler[0], (std::vector<std::u16string>{u"/d/a.pdf", u"/d/b.pdf"}));
    EXPECT_TRUE(u.pencere->gorunur());
}

TEST_F(PencereIslevi, IsSurerkenKapatmaSorulur) {
    u.calisiyor = true;
    gonder(kayit(MesajTuru::kapat_istegi));
    ASSERT_EQ(sorulanlar.size(), 1u);
    EXPECT_EQ(sorulanlar[0], u"Bir işlem sürüyor. İptal edip çıkılsın mı?");
    EXPECT_TRUE(u.pencere->gorunur());  // "Hayır": the window and the job stay
    EXPECT_FALSE(u.iptal_istendi.load());

    // With "yes" the same request raises the cancel flag and hides the window in one go, although
    // calisiyor is still true.
    yanit = true;
    gonder(kayit(MesajTuru::kapat_istegi));
    EXPECT_TRUE(u.iptal_istendi.load());
    EXPECT_FALSE(u.pencere->gorunur());
    // The flag was raised by hand with no job behind it, so it is lowered by hand before u is
    // destroyed.
    u.calisiyor = false;
}

// The job ends while the question is up: it no longer stands, so a late "Evet" cancels
// nothing and the window stays with the job's result.
TEST_F(PencereIslevi, SoruSurerkenBitenIsteKapanmaz) {
    u.calisiyor = true;
    soru_sirasinda = [this] { u.calisiyor = false; };
    yanit = true;
    gonder(kayit(MesajTuru::kapat_istegi));
    ASSERT_EQ(sorulanlar.size(), 1u);
    EXPECT_FALSE(u.iptal_istendi.load());
    EXPECT_TRUE(u.pencere->gorunur());
}

TEST_F(PencereIslevi, IsYokkenSormadanKapanir) {
    gonder(kayit(MesajTuru::kapat_istegi));
    EXPECT_TRUE(sorulanlar.empty());
    EXPECT_FALSE(u.pencere->gorunur());
}

TEST_F(PencereIslevi, SonTestAdimiPencereyiKapatir) {
    // The counter may hold calls from earlier tests. From 0, two timer messages keep the window
    // open and the third, whose step returns false, closes it.
    test_adimi_sayisi = 0;
    gonder(zamanlayici(ZAMANLAYICI_TEST));
    gonder(zamanlayici(ZAMANLAYICI_TEST));
    EXPECT_TRUE(u.pencere->gorunur());
    gonder(zamanlayici(ZAMANLAYICI_TEST));
    EXPECT_EQ(test_adimi_sayisi, 3);
    EXPECT_FALSE(u.pencere->gorunur());
}

TEST_F(PencereIslevi, TekerlekCentigi90Dip) {
    // A notch of 120 becomes 90, and movement adds up until it is used: -240 is -180, and 90 - 180
    // gives the -90 expected below.
    gonder(tekerlek(120));
    EXPECT_FLOAT_EQ(u.ui.tekerlek_degeri, 90);
    gonder(tekerlek(-240));
    EXPECT_FLOAT_EQ(u.ui.tekerlek_degeri, -90);
}

TEST_F(PencereIslevi, KaybolanYakalamaTiklamaSayilmaz) {
    Mesaj birakma = kayit(MesajTuru::fare_birakildi);
    // Any id other than 0 would do, since 0 means that no control owns the press.
    u.ui.aktif_kimlik = 42;  // a button owns the press
    gonder(birakma);
    EXPECT_EQ(u.ui.aktif_kimlik, 42u);  // a real release: the frame decides the click
    birakma.yakalama_kaybi = true;
    gonder(birakma);
    EXPECT_EQ(u.ui.aktif_kimlik, 0u);  // the grab was lost: nobody owns the press
}

TEST_F(PencereIslevi, SistemTemasiYalnizcaTakipEdilirkenUygulanir) {
    // Without a desktop portal the system is light: the record repaints in light only
    // while the setting follows the system.
    u.tema_secimi = 2;
    u.ui.tema = ui::acik_tema();
    gonder(kayit(MesajTuru::sistem_temasi));
    EXPECT_FALSE(u.ui.tema.koyu);
    u.tema_secimi = 0;
    // Starting from dark, a light result can only come from the message having replaced the theme.
    u.ui.tema = ui::koyu_tema();
    gonder(kayit(MesajTuru::sistem_temasi));
    EXPECT_FALSE(u.ui.tema.koyu);
}

TEST_F(PencereIslevi, UygulamaYokkenYalnizcaKapatmaIsler) {
    // gonder reaches the window through u, so messages still arrive without the global. The timer
    // must leave both paths in the list, while a close request still hides the window.
    uygulama = nullptr;
    u.gelen_dosyalar = {u"/a.pdf", u"/b.pdf"};
    gonder(zamanlayici(ZAMANLAYICI_DOSYALAR));
    EXPECT_EQ(u.gelen_dosyalar.size(), 2u);
    gonder(kayit(MesajTuru::kapat_istegi));
    EXPECT_FALSE(u.pencere->gorunur());
    uygulama = &u;
}

}  // namespace
