// The page grid with real thumbnails in both palettes at scale 1 and 1.5: every mark,
// turn, pill and label, a hovered cell, and a drag under way. When TOVUSKE_KARE_KLASORU
// names a folder, the frames are written there as PNG files for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "araclar/izgara_duzeni.h"
#include "araclar/sayfa_izgarasi.h"
#include "onizleme/onizleme_servisi.h"
#include "ortak/ornek_pdf.h"
#include "otomatik_test/ornek_belgeler.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tov/metin.h"

namespace {

constexpr float GENISLIK = 760, YUKSEKLIK = 620;
const ui::Dikd ALAN{20, 20, 720, 580};

HucreDurumu susleme(int32_t konum) {
    HucreDurumu h;
    if (konum == 1 || konum == 2) h.isaret = 2;
    if (konum == 4) h.isaret = 1;
    if (konum == 5) {
        h.aci = 90;
        h.etiket = u"90°";
    }
    if (konum >= 6) h.parca = konum / 3;
    return h;
}

std::uint32_t rgb(ui::Renk r) {
    auto k = [](float c) { return static_cast<std::uint32_t>(c * 255 + 0.5f); };
    return (k(r.r) << 16) | (k(r.g) << 8) | k(r.b);
}

TEST(IzgaraGorunum, IkiPaletteIkiOlcekte) {
    ortak::GeciciKlasor klasor;
    const std::u16string yol = tov::genislet(klasor / "belge.pdf");
    oto::test_pdf_yaz(yol, 14, 3, false);
    BelgeBilgisi bilgi;
    bilgi.hazir = true;
    bilgi.sayfa_adedi = 14;
    bilgi.oranlar.assign(14, 595.0f / 842);
    std::vector<int32_t> gosterilen;
    for (int32_t i = 0; i < 14; ++i) gosterilen.push_back(i);
    const char* cikti = std::getenv("TOVUSKE_KARE_KLASORU");

    for (bool koyu : {false, true})
        for (float olcek : {1.0f, 1.5f}) {
            ResimDuzenegi d(GENISLIK, YUKSEKLIK, olcek);
            ui::Baglam& b = d.baglam;
            b.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
            b.ctrl_basili = b.shift_basili = [] { return false; };
            OnizlemeServisi servis([] {}, gercek_kaynak(), OnizlemeServisi::IsciKipi::elle);
            IzgaraDurumu durum;
            const IzgaraAyari ayar{true, true, false};
            auto kare = [&] {
                return d.kare(0.1f, [&] {
                    servis.kare_basi(b);
                    sayfa_izgarasi(durum, b, servis, ALAN, yol, bilgi, gosterilen, susleme, ayar);
                });
            };
            const IzgaraDuzeni z = izgara_duzeni(ALAN, 156, 14);
            const float p = z.adim;
            // Hover the first cell, then let thumbnails arrive and animations settle.
            b.fare_konumu(z.sol + 4 + p / 2, z.tepe + 40);
            bool daha = true;
            for (int i = 0; i < 40 && daha; ++i) {
                daha = kare();
                while (servis.isci_adimi()) {
                }
                servis.sonuclari_al(b);
            }
            EXPECT_FALSE(daha) << "frames are still wanted";
            platform::Goruntu g = d.goruntu();
            ASSERT_EQ(g.genislik, static_cast<int>(GENISLIK * olcek));
            // The delete badge of position 1 is the danger colour; its page is white.
            auto px = [&](float x, float y) {
                return piksel(g, static_cast<int>(x * olcek), static_cast<int>(y * olcek));
            };
            const float x1 = z.sol + 4 + p, y1 = z.tepe + 6;
            EXPECT_EQ(px(x1 + p - 16, y1 + 16), rgb(b.tema.renkler[12]));
            EXPECT_EQ(px(x1 + p / 2, y1 + 10 + z.kutu_yuksekligi * 0.95f), 0xffffffu);
            const std::string ad = std::string(koyu ? "koyu" : "acik") + "_" + (olcek == 1 ? "1x" : "1.5x");
            if (cikti) {
                EXPECT_TRUE(png_yaz(g, std::string(cikti) + "/izgara_" + ad + ".png"));
            }

            // Drag the marked pages (from position 1) to the slot before position 6.
            b.fare_konumu(z.sol + 4 + 1.5f * p, z.tepe + z.satir_adimi / 2);
            b.fare_basildi(false);
            kare();
            b.fare_konumu(z.sol + 4 + 3 * p, z.tepe + 1.4f * z.satir_adimi);
            for (int i = 0; i < 4; ++i) kare();
            EXPECT_TRUE(durum.surukleniyor);
            if (cikti) {
                EXPECT_TRUE(png_yaz(d.goruntu(), std::string(cikti) + "/izgara_surukleme_" + ad + ".png"));
            }
        }
}

}  // namespace
