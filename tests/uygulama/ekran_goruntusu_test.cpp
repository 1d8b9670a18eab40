// Every screen drawn with the real back end at the smallest window size, in both palettes
// at scale 1 and 1.5. When TOVUSKE_KARE_KLASORU names a folder the frames are written there
// as PNG files, so that a person can look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ornek_arac.h"
#include "ortak_ui/resim_duzenegi.h"
#include "platform/pencere/cizim.h"
#include "platform/pencere/yazi.h"
#include "uygulama/uygulama.h"

namespace {

// Draws 12 scenes in two palettes at two scales, 48 images in all, each from a new Uygulama on an
// image back end. A scene is a function that sets the application's state directly, after one
// frame of the plain home screen has been drawn. The clock then moves by hand through 30 frames
// before the last image is taken. The test checks that image's width and, when a folder is given,
// that the PNG was written.
constexpr float GENISLIK = 860, YUKSEKLIK = 600;

struct Sahne {
    const char* ad;
    // Receives the sample tools in index order, so a[5] is the sixth tool.
    std::function<void(Uygulama&, std::vector<OrnekArac*>&)> kur;
    // A negative x leaves the pointer where it was. The same numbers are used at both scales, so
    // they are positions in the 860 by 600 window and not pixels.
    float fare_x = -1, fare_y = -1;
};

// The sizes fall from 4,000,000 to 1,000,000, a saving of 75 percent, and boyut_var marks them as
// present. Nothing here creates the output file.
IsSonucu sikistirma_sonucu() {
    IsSonucu s;
    s.ciktilar = {u"/tmp/yok/Sikistir_2026-12-26_12-00-00.pdf"};
    s.mesaj = u"PDF sıkıştırıldı; 12 resim yeniden kodlandı.";
    s.boyut_var = true;
    s.once = 4'000'000;
    s.sonra = 1'000'000;
    return s;
}

// Several outputs with a folder and no sizes, the counterpart of the result above.
IsSonucu bolme_sonucu() {
    IsSonucu s;
    s.ciktilar = {u"/tmp/yok/Bol/a - Parça 1.pdf", u"/tmp/yok/Bol/a - Parça 2.pdf",
                  u"/tmp/yok/Bol/a - Parça 3.pdf"};
    s.klasor = u"/tmp/yok/Bol_2026-12-26_12-00-00";
    s.mesaj = u"PDF 3 parçaya bölündü.";
    return s;
}

const std::vector<Sahne>& sahneler() {
    // Built on the first call and kept, so the returned reference stays valid for the whole loop.
    static const std::vector<Sahne> hepsi = {
        {"ana_ekran", [](Uygulama&, auto&) {}, 300, 200},
        {"hakkinda", [](Uygulama& u, auto&) { u.hakkinda_acik = true; }},
        {"secim",
         [](Uygulama& u, auto&) { u.secim_bekleyen = {u"/ev/belgeler/Yıllık rapor 2026.pdf"}; },
         430, 330},
        {"bildirimler",
         [](Uygulama& u, auto&) {
             // Three at once show how toasts stack, and the last is far longer than the others.
             u.bildirim_goster(u"İşlem iptal edildi.", 0);
             u.bildirim_goster(u"Bu araç PDF dosyalarıyla çalışır.", 2);
             u.bildirim_goster(
                 u"Çok uzun bir ileti: “Yıllık faaliyet raporu ve ekleri, son düzeltmelerle "
                 u"birlikte gönderilecek sürüm.pdf” açılamadı; dosya bozuk görünüyor.",
                 2);
         }},
        {"birakma_ana", [](Uygulama& u, auto&) { u.surukleniyor = u.birakma_uygun = true; }},
        {"birakma_red",
         [](Uygulama& u, auto& a) {
             u.araci_ac(a[6]);
             // birakma_uygun is left alone here, while birakma_ana sets both flags; that is the
             // difference between the two drop scenes.
             u.surukleniyor = true;
         }},
        {"arac_bos", [](Uygulama& u, auto& a) { u.araci_ac(a[2]); }},
        {"arac_hazir",
         [](Uygulama& u, auto& a) {
             u.araci_ac(a[5]);
             a[5]->eklenenler.push_back({u"/tmp/a.pdf"});
             u.kayit_klasoru = u"/ev/kullanici/Belgeler/Çıktılar";
         },
         600, 560},
        {"arac_red",
         [](Uygulama& u, auto& a) {
             u.araci_ac(a[2]);
             a[2]->eklenenler.push_back({u"/tmp/a.pdf"});
             a[2]->red_ = u"Silinecek sayfaları seçin.";
         },
         700, 540},
        {"arac_calisiyor",
         [](Uygulama& u, auto& a) {
             u.araci_ac(a[5]);
             a[5]->eklenenler.push_back({u"/tmp/a.pdf"});
             u.calisiyor = true;
             u.yuzde = 42;
             // The clock stands at 100,000 ms here, so the start becomes 35,000 and does not fall
             // below zero. The last frame comes 1,500 ms later and shows a job that has run for
             // 66.5 seconds.
             u.baslama_ani = u.simdi_ms() - 65'000;
         }},
        {"bitti_boyutlu",
         [](Uygulama& u, auto& a) {
             u.araci_ac(a[5]);
             u.gosterilen_sonuc = sikistirma_sonucu();
         }},
        {"bitti_klasor",
         [](Uygulama& u, auto& a) {
             u.araci_ac(a[1]);
             u.gosterilen_sonuc = bolme_sonucu();
         }},
    };
    return hepsi;
}

TEST(EkranGoruntusu, HerEkranIkiPaletteVeIkiOlcekte) {
    const char* klasor = std::getenv("TOVUSKE_KARE_KLASORU");
    for (const Sahne& sahne : sahneler())
        for (bool koyu : {false, true})
            for (float olcek : {1.0f, 1.5f}) {
                Uygulama u;
                auto grafik = std::make_unique<platform::ResimGrafigi>(GENISLIK, YUKSEKLIK, olcek);
                // Kept because kur takes over the object, and the finished image is read from it
                // at the end.
                platform::ResimGrafigi* resim = grafik.get();
                std::int64_t zaman = 100'000'000'000;
                // Time moves just where the loop below adds to it, so the images don't depend on
                // the machine's speed.
                u.ui.saat = [&zaman] { return zaman; };
                ASSERT_TRUE(u.ui.kur(std::move(grafik), platform::qt_yazi_fabrikasi(), nullptr));
                // 96 at scale 1 and 144 at 1.5, in step with the scale given to the image.
                u.ui.dpi_ayarla(96 * olcek);
                u.tema_secimi = koyu ? 2 : 1;
                u.temayi_uygula();
                auto araclar = yedi_arac_koy(u.araclar);
                u.ui.kare([&] { u.ciz(); });  // the fades start from closed
                sahne.kur(u, araclar);
                if (sahne.fare_x >= 0) u.ui.fare_konumu(sahne.fare_x, sahne.fare_y);
                // Thirty steps of 50 ms are 1.5 seconds of interface time, in which the fades
                // started by the scene can run.
                for (int i = 0; i < 30; ++i) {
                    zaman += 50'000'000;
                    u.ui.kare([&] { u.ciz(); });
                }
                const platform::Goruntu g = resim->son_kare();
                // 860 at scale 1 and 1290 at 1.5; both products are exact, so the cast loses
                // nothing.
                ASSERT_EQ(g.genislik, static_cast<int>(GENISLIK * olcek)) << sahne.ad;
                if (klasor) {
                    // Gives names such as secim_koyu_1.5x.png, distinct for each scene, palette
                    // and scale.
                    const std::string ad = std::string(klasor) + "/" + sahne.ad + "_" +
                                           (koyu ? "koyu" : "acik") + "_" +
                                           (olcek == 1 ? "1x" : "1.5x") + ".png";
                    EXPECT_TRUE(png_yaz(g, ad)) << ad;
                }
            }
}

}  // namespace
