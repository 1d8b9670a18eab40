// The compress tool: its levels as the core's settings, the level cards and the gray
// switch, and its job through the application's job runner with sizes before and after.
#include "araclar/sikistir_araci.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/resimli_pdf.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tek_belge_duzenegi.h"
#include "tov/metin.h"

namespace {

struct Sikistirma : ::testing::Test {
    SikistirAraci arac;
    TekBelgeDuzenegi t{arac};

    // Three pages, each a 300 x 300 photo stored as Flate: all three are replaced.
    void resimli_ac() {
        auto belge = ortak::bos_belge();
        for (unsigned i = 0; i < 3; ++i)
            ortak::resimli_sayfa(*belge, 595.28, 841.89, {ortak::foto_akisi(*belge, 300, 300, 3, i)});
        ortak::belge_yaz(*belge, t.klasor / "foto.pdf");
        t.yol = tov::genislet(t.klasor / "foto.pdf");
        arac.dosya_ekle(t.u, {t.yol});
        t.kare();
        t.d.onizlemeleri_isle();
        t.kare();
    }
    // The middle of level card i, or of the gray check box (i = 3).
    void tikla(int i) {
        const ui::Dikd r = TekBelgeDuzenegi::PANEL;
        const float ust = r.y + 28;
        t.tikla(r.x + 60, i < 3 ? ust + static_cast<float>(i) * 70 + 31 : ust + 3 * 70 + 4 + 14);
    }
};

TEST(SikistirmaDuzeyi, CekirdeginAyarlari) {
    struct Durum {
        int32_t duzey;
        bool gri;
        int32_t dpi, kalite;
    };
    const Durum durumlar[] = {
        {0, false, 0, 80}, {1, false, 200, 80}, {2, false, 120, 60},
        {1, true, 200, 80}, {7, false, 120, 60}, {-1, true, 120, 60},
    };
    for (const Durum& c : durumlar) {
        const tov::SikistirmaAyari a = sikistirma_ayari(c.duzey, c.gri);
        EXPECT_EQ(a.dpi, c.dpi) << c.duzey;
        EXPECT_EQ(a.kalite, c.kalite) << c.duzey;
        EXPECT_EQ(a.gri, c.gri) << c.duzey;
    }
}

TEST_F(Sikistirma, KartlarVeGriAnindaDegisirYeniBelgedeKalir) {
    EXPECT_EQ(t.neden(), u"Önce bir PDF seçin.");
    t.ac(2);
    EXPECT_EQ(arac.duzey, 1);
    tikla(2);
    EXPECT_EQ(arac.duzey, 2);
    tikla(2);
    EXPECT_EQ(arac.duzey, 2);
    tikla(0);
    EXPECT_EQ(arac.duzey, 0);
    tikla(3);
    EXPECT_TRUE(arac.gri);
    // The grid takes no clicks; another document keeps the level and the switch.
    const ui::Nokta p = t.hucre(0, 2);
    t.tikla(p.x, p.y);
    t.ac(3, "baska.pdf");
    EXPECT_EQ(arac.duzey, 0);
    EXPECT_TRUE(arac.gri);
}

TEST_F(Sikistirma, IsBoyutlarlaVeSayiylaBiter) {
    resimli_ac();
    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mesaj, u"3 resim küçültüldü.");
    EXPECT_TRUE(s->boyut_var);
    ASSERT_EQ(s->ciktilar.size(), 1u);
    const std::string cikti = tov::daralt(s->ciktilar[0]);
    EXPECT_NE(cikti.find("/cikti/Sikistir_"), std::string::npos) << cikti;
    EXPECT_EQ(s->once, std::filesystem::file_size(t.klasor / "foto.pdf"));
    EXPECT_EQ(s->sonra, std::filesystem::file_size(cikti));
    EXPECT_LT(s->sonra, s->once);
    EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
    t.yeni_islem();
    EXPECT_EQ(arac.duzey, 1);

    // A file that cannot be read passes validation and fails in the job with its sentence.
    ortak::dosya_yaz(t.klasor / "bozuk.pdf", "%PDF-1.4 bozuk");
    arac.dosya_ekle(t.u, {tov::genislet(t.klasor / "bozuk.pdf")});
    std::u16string metin;
    EXPECT_TRUE(arac.dogrula(metin));
    t.u.baslat();
    t.d.bitmesini_bekle();
    EXPECT_FALSE(t.u.gosterilen_sonuc.has_value());
    ASSERT_FALSE(t.u.bildirimler.empty());
    EXPECT_EQ(t.u.bildirimler.back().metin, u"“bozuk.pdf” okunamadı. Dosya bozuk veya PDF değil.");
}

TEST_F(Sikistirma, ResimKucultulmeyinceYapiCumlesi) {
    resimli_ac();
    arac.duzey = 0;
    const IsSonucu* s = t.calistir();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->mesaj, u"Dosya yapısı optimize edildi.");
    EXPECT_TRUE(ortak::qpdf_denetimi(tov::daralt(s->ciktilar.at(0))));
}

TEST(SikistirmaGorunumu, IkiPalette) {
    const char* cikti = std::getenv("TOVUSKE_KARE_KLASORU");
    for (bool koyu : {false, true}) {
        SikistirAraci a;
        TekBelgeDuzenegi t(a);
        t.u.ui.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
        t.ac(5);
        a.gri = true;
        t.u.ui.fare_konumu(TekBelgeDuzenegi::PANEL.x + 60, TekBelgeDuzenegi::PANEL.y + 28 + 140 + 31);
        for (int i = 0; i < 30; ++i) {
            t.kare();
            t.d.onizlemeleri_isle();
        }
        if (cikti) {
            EXPECT_TRUE(png_yaz(t.d.goruntu(), std::string(cikti) + "/sikistir_araci_" + (koyu ? "koyu" : "acik") + ".png"));
        }
    }
}

}  // namespace
