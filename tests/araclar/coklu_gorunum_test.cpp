// The merge and images tools with a list of real files, in both palettes: the empty drop
// zone, then toolbar, summary, rows with thumbnails and facts (one unreadable), a hovered
// row with its buttons, a row being dragged, and the options panel with a paper size
// chosen. When TOVUSKE_KARE_KLASORU names a folder, the frames are written there as PNG
// files for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "araclar/birlestir_araci.h"
#include "araclar/resim_araci.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tov/metin.h"
#include "duzenek.h"

namespace {

const ui::Dikd ALAN{24, 24, 720, 652};
const ui::Dikd PANEL{768, 24, 308, 652};

struct Gorunum {
    OrtamDuzenegi d{1100, 700};
    SahteOrtam& u = d.u;

    explicit Gorunum(bool koyu) { u.ui.tema = koyu ? ui::koyu_tema() : ui::acik_tema(); }
    bool kare(CokluDosya& arac) {
        return d.kare(
            [&] {
                arac.alan_ciz(u, ALAN);
                if (!arac.dosya_var()) return;
                u.ui.dikd_doldur(PANEL, u.ui.tema.renkler[1], 12);
                ui::Dikd panel{PANEL.x + 20, PANEL.y + 20, PANEL.w - 40, PANEL.h - 40};
                arac.secenek_ciz(u, panel);
            },
            0.1f);
    }
    // Frames until the thumbnails are in and nothing moves any more.
    void yerles(CokluDosya& arac) {
        for (int i = 0; i < 60; ++i) {
            const bool daha = kare(arac);
            d.onizlemeleri_isle();
            if (!daha && u.onizleme_servisi->bekleyen_sayisi() == 0 && i > 3) break;
        }
    }
    void yaz(const std::string& ad) {
        const char* klasor = std::getenv("TOVUSKE_KARE_KLASORU");
        if (klasor == nullptr) return;
        EXPECT_TRUE(png_yaz(d.goruntu(), std::string(klasor) + "/" + ad + ".png"));
    }
};

// Row i's grip, at rest, at scroll offset 0.
ui::Nokta tutamak(int i) { return {ALAN.x + 40, ALAN.y + 50 + 8 + kSatirAdimi * static_cast<float>(i) + 32}; }

void cek(Gorunum& g, CokluDosya& arac, const std::vector<std::u16string>& yollar, const std::string& ad) {
    g.yerles(arac);
    g.yaz(ad + "_bos");
    arac.dosya_ekle(g.u, yollar);
    g.u.ui.fare_konumu(tutamak(1).x + 300, tutamak(1).y);
    g.yerles(arac);
    g.yaz(ad + "_liste");
    // Row 0 carried down by one and a half rows.
    g.u.ui.fare_konumu(tutamak(0).x, tutamak(0).y);
    g.u.ui.fare_basildi(false);
    g.kare(arac);
    for (int i = 1; i <= 10; ++i) {
        g.u.ui.fare_konumu(tutamak(0).x, tutamak(0).y + 10 * static_cast<float>(i));
        g.kare(arac);
    }
    g.yaz(ad + "_surukleme");
    g.u.ui.fare_birakildi();
    g.kare(arac);
    EXPECT_EQ(arac.dosyalar.size(), yollar.size());
    EXPECT_EQ(arac.dosyalar[2].yol, yollar[0]);  // its top edge nearest the third slot
}

TEST(CokluGorunum, BirlestirVeResimAraclari) {
    ortak::GeciciKlasor k;
    std::vector<std::u16string> pdfler;
    const std::vector<std::vector<double>> sayfalar = {{595, 595, 595}, {842}, {420, 420}, {612, 612, 612, 612}};
    const char* adlar[] = {"Rapor 2024.pdf", "Sunum (yatay).pdf", "Fatura.pdf",
                           "Çok uzun bir dosya adı, satıra sığmayacak kadar uzun ve ayrıntılı bir rapor.pdf"};
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        ortak::ornek_pdf(k / adlar[i], sayfalar[i]);
        pdfler.push_back(tov::genislet(k / adlar[i]));
    }
    ortak::dosya_yaz(k / "bozuk.pdf", "PDF degil");
    pdfler.push_back(tov::genislet(k / "bozuk.pdf"));

    std::vector<std::u16string> resimler;
    const int boyutlar[][2] = {{640, 480}, {300, 600}, {800, 200}};
    for (int i = 0; i < 3; ++i) {
        const std::string ad = "foto_" + std::to_string(i + 1) + ".jpg";
        ortak::dosya_yaz(k / ad, ortak::jpeg(boyutlar[i][0], boyutlar[i][1], 3));
        resimler.push_back(tov::genislet(k / ad));
    }

    for (bool koyu : {false, true}) {
        const std::string palet = koyu ? "koyu" : "acik";
        {
            Gorunum g(koyu);
            BirlestirAraci arac;
            arac.sayfa_boyutu = 1;
            cek(g, arac, pdfler, "birlestir_" + palet);
        }
        {
            Gorunum g(koyu);
            ResimAraci arac;
            arac.kenar = 1;
            arac.sayfa_boyutu = 2;
            cek(g, arac, resimler, "resim_" + palet);
        }
    }
}

}  // namespace
