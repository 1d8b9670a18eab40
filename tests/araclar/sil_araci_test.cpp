// The delete tool on a real PDF: marking pages by clicks, typed lists and the odd/even
// buttons, its refusals, and its job through the application's job runner.
#include "araclar/sil_araci.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "araclar/izgara_duzeni.h"
#include "araclar/ortak_cizimler.h"
#include "onizleme/onizleme_servisi.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "platform/pencere/pencere.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tov/metin.h"
#include "uygulama_duzenegi.h"

namespace {

const ui::Dikd ALAN{22, 74, 800, 700};
const ui::Dikd PANEL{860, 92, 304, 640};
// The tool draws its grid 78 below the top of ALAN. hucreye_tikla() aims by this box, so the two
// must agree or the clicks miss their cells.
const ui::Dikd IZGARA{ALAN.x, ALAN.y + 78, ALAN.w, ALAN.h - 78};
// Drawn by kare() only to measure how far down the heading pushes the page-list row, so it has to
// take as many lines as the tool's own.
const std::u16string ALT_BASLIK =
    u"Silmek istediğin sayfalara tıkla; tekrar tıklayınca seçim kalkar. Shift ile aralık seçebilirsin.";

struct SayfaSilme : ::testing::Test {
    ortak::GeciciKlasor klasor;
    UygulamaDuzenegi d;
    Uygulama& u = d.u;
    SilAraci arac;
    std::u16string yol;
    bool giris_kaldi = false;  // Enter was still to be seen after the panel
    float satir_y = 0;         // top of the page-list row

    void SetUp() override {
        // Fixed answers in place of the real keyboard, so a key held while the tests run cannot
        // change a click.
        u.ui.ctrl_basili = [] { return false; };
        u.ui.shift_basili = [this] { return shift; };
        u.kayit_klasoru = tov::genislet(klasor / "cikti");
        u.gecerli_arac = &arac;
    }
    bool shift = false;

    // A PDF of n pages of widths 300, 301, ... opened in the tool, its record read.
    void ac(int n, const std::string& ad = "belge.pdf") {
        // The width names the page: position 3 is 303 wide, so the widths of an output tell which
        // pages are left.
        std::vector<double> genislikler;
        for (int i = 0; i < n; ++i) genislikler.push_back(300 + i);
        ortak::ornek_pdf(klasor / ad, genislikler);
        yol = tov::genislet(klasor / ad);
        arac.dosya_ekle(u, {yol});
        hazirla();
    }
    // The first frame asks for the document's record, the step reads it, and the next frame is
    // drawn with the page count known.
    void hazirla() {
        kare();
        d.onizlemeleri_isle();
        kare();
    }
    void kare() {
        d.kare([&] {
            arac.alan_ciz(u, ALAN);
            ui::Dikd p = PANEL;
            // A copy: the heading moves olcu.y down to the row below it, while the tool must get
            // the panel from its top.
            ui::Dikd olcu = PANEL;
            bolum_basligi_ciz(u, olcu, u"Silinecek sayfalar", ALT_BASLIK);
            satir_y = olcu.y;
            arac.secenek_ciz(u, p);
            // Looked at after secenek_ciz(), which has to use up an Enter it acted on.
            giris_kaldi = u.ui.tus_basildi(platform::TUS_GIRIS);
        });
    }
    void tikla(float x, float y) {
        u.ui.fare_konumu(x, y);
        // Press and release both reach the same frame, so a single kare() is a whole click.
        u.ui.fare_basildi(false);
        u.ui.fare_birakildi();
        kare();
    }
    // The middle of the cell of position k, at offset 0.
    void hucreye_tikla(int32_t konum, int32_t adet) {
        const IzgaraDuzeni z = izgara_duzeni(IZGARA, 156, adet);
        tikla(z.sol + 4 + (static_cast<float>(konum % z.sutun) + 0.5f) * z.adim,
              z.tepe + static_cast<float>(konum / z.sutun) * z.satir_adimi + z.satir_adimi / 2);
    }
    void sec_dugmesi() { tikla(PANEL.x + PANEL.w - 32, satir_y + 19); }
    // The i-th button of the row under the list (0 Tek, 1 Çift, 2 Temizle).
    void alt_dugme(int i) {
        // Three buttons with gaps of 8 across 304: each is (304 - 16) / 3 = 96 wide, and button 1
        // has its middle at 860 + 104 + 48 = 1012.
        const float m = (PANEL.w - 16) / 3;
        // An error sentence from an earlier frame has pushed the row down by 24.
        const float y = satir_y + 46 + (arac.aralik_hatasi.empty() ? 0 : 24);
        tikla(PANEL.x + static_cast<float>(i) * (m + 8) + m / 2, y + 17);
    }
    std::u16string neden() const {
        std::u16string metin;
        EXPECT_FALSE(arac.dogrula(metin));
        return metin;
    }
};

TEST_F(SayfaSilme, YazilanListelerVeIsSonuCumlesiIleCikti) {
    ac(10);
    arac.aralik_metni = u"1-3";
    u.ui.tus_ekle(platform::TUS_GIRIS);
    kare();
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{0, 1, 2}));
    EXPECT_TRUE(arac.aralik_metni.empty());
    EXPECT_FALSE(giris_kaldi) << "the Enter that applied the list would also start the job";
    arac.aralik_metni = u"5";
    sec_dugmesi();
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{0, 1, 2, 4}));

    // Starts the tool in gecerli_arac. Marks 0, 1, 2 and 4 of ten pages leave 3 and 5 to 9, so the
    // widths below are 303 and 305 to 309.
    u.baslat();
    ASSERT_TRUE(u.calisiyor);
    d.bitmesini_bekle();
    ASSERT_TRUE(u.gosterilen_sonuc.has_value()) << tov::daralt(u.bildirimler.empty() ? u"" : u.bildirimler.back().metin);
    EXPECT_EQ(u.gosterilen_sonuc->mesaj, u"4 sayfa silindi, 6 sayfalık PDF kaydedildi.");
    ASSERT_EQ(u.gosterilen_sonuc->ciktilar.size(), 1u);
    const std::string cikti = tov::daralt(u.gosterilen_sonuc->ciktilar[0]);
    EXPECT_EQ(std::filesystem::path(cikti).parent_path(), std::filesystem::path(klasor / "cikti"));
    EXPECT_TRUE(std::regex_match(std::filesystem::path(cikti).filename().string(),
                                 std::regex(R"(SayfaSil_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d\.pdf)")))
        << cikti;
    EXPECT_EQ(ortak::sayfa_genislikleri(cikti), (std::vector<double>{303, 305, 306, 307, 308, 309}));
    EXPECT_TRUE(ortak::qpdf_denetimi(cikti));
    EXPECT_FALSE(std::filesystem::exists(cikti + ".tmp"));
    // Leaving the finished screen clears the marks.
    u.araci_kapat();
    EXPECT_TRUE(arac.silinecek.empty());
}

TEST_F(SayfaSilme, YazilanListeHatasiKutununAltindaKalirMetinDuzeltmeyeKalir) {
    ac(10);
    arac.silinecek = {7};
    struct Durum {
        std::u16string metin;
        std::u16string cumle;
    };
    const Durum durumlar[] = {
        {u"0-3", u"“0-3”: sayfalar 1 ile 10 arasında olmalı."},
        {u"2, x", u"“x” geçerli bir sayfa aralığı değil."},
        {u" , ;", u"Sayfa numarası girilmedi."},
    };
    // The good part of a bad list is not applied either: in “2, x” the 2 is a valid page, yet the
    // marks stay at {7}.
    for (const Durum& c : durumlar) {
        arac.aralik_metni = c.metin;
        u.ui.tus_ekle(platform::TUS_GIRIS);
        kare();
        EXPECT_EQ(arac.aralik_hatasi, c.cumle);
        EXPECT_EQ(arac.aralik_metni, c.metin);
        EXPECT_EQ(arac.silinecek, (std::set<int32_t>{7}));
    }
    // The sentence takes its line under the box: the buttons below moved down by it.
    alt_dugme(0);
    // The odd pages of ten are positions 0, 2, 4, 6 and 8; the button adds them to the mark on 7
    // instead of replacing it.
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{0, 2, 4, 6, 7, 8}));
    // A list that reads clears the sentence.
    arac.aralik_metni = u"2";
    sec_dugmesi();
    EXPECT_TRUE(arac.aralik_hatasi.empty());
    EXPECT_EQ(arac.silinecek.count(1), 1u);
}

TEST_F(SayfaSilme, TiklamaIsaretlerShiftAralikSecer) {
    ac(10);
    shift = true;
    hucreye_tikla(4, 10);  // no anchor yet: only this page
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{4}));
    shift = false;
    // A plain click leaves the anchor here: the Shift click on 3 then marks 1 to 3, and 4 stays
    // marked.
    hucreye_tikla(1, 10);
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{1, 4}));
    shift = true;
    hucreye_tikla(3, 10);
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{1, 2, 3, 4}));
    shift = false;
    hucreye_tikla(2, 10);  // a second click takes the mark away
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{1, 3, 4}));
}

TEST_F(SayfaSilme, TekCiftTemizleVeRetler) {
    EXPECT_EQ(neden(), u"Önce bir PDF seçin.");
    ac(5);
    EXPECT_EQ(neden(), u"Silinecek sayfaları seçin.");
    alt_dugme(0);
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{0, 2, 4}));
    std::u16string metin;
    EXPECT_TRUE(arac.dogrula(metin));
    // The even pages join the odd ones, so all five are marked and nothing would be left to save;
    // one click that unmarks position 2 is enough to pass again.
    alt_dugme(1);
    EXPECT_EQ(arac.silinecek.size(), 5u);
    EXPECT_EQ(neden(), u"Tüm sayfalar silinemez; en az 1 sayfa kalmalı.");
    hucreye_tikla(2, 5);
    EXPECT_TRUE(arac.dogrula(metin));
    alt_dugme(2);
    EXPECT_TRUE(arac.silinecek.empty());
    arac.ornek_ayarla(u);
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{1, 4}));
}

TEST_F(SayfaSilme, SayfaSayisiBilinmezkenBaslamazDugmelerKapali) {
    ac(10);
    // With ten pages three marks are fine, so the refusal below can come only from the missing
    // page count.
    arac.silinecek = {0, 1, 2};
    // Another tool with the same file forgot it: the record is being read again.
    u.onizleme_servisi->unut(yol);
    kare();
    EXPECT_EQ(neden(), u"Belgenin sayfa sayısı henüz bilinmiyor.");
    u.baslat();
    EXPECT_FALSE(u.calisiyor);
    ASSERT_FALSE(u.bildirimler.empty());
    EXPECT_EQ(u.bildirimler.back().metin, u"Belgenin sayfa sayısı henüz bilinmiyor.");
    // Both ways of marking need the page count; the typed list stays in the box for when it is
    // known.
    alt_dugme(1);
    arac.aralik_metni = u"4";
    sec_dugmesi();
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{0, 1, 2}));
    EXPECT_EQ(arac.aralik_metni, u"4");
    // Read again, the marks count and the tool may start.
    d.onizlemeleri_isle();
    kare();
    std::u16string metin;
    EXPECT_TRUE(arac.dogrula(metin));
}

TEST_F(SayfaSilme, DosyaAlmaKurallari) {
    ac(4, "bir.pdf");
    arac.silinecek = {1};
    // Frames that ask for thumbnails, so that the cache is filled; if it were empty here, the
    // later 0 would prove nothing.
    for (int i = 0; i < 3; ++i) kare();
    d.onizlemeleri_isle();
    kare();
    ASSERT_GT(u.onizleme_servisi->onbellek_adedi(), 0u);
    arac.dosya_ekle(u, {yol});  // the same file again changes nothing
    EXPECT_EQ(arac.silinecek, (std::set<int32_t>{1}));
    EXPECT_TRUE(u.bildirimler.empty());

    ortak::ornek_pdf(klasor / "iki.pdf", {300, 300});
    const std::u16string iki = tov::genislet(klasor / "iki.pdf");
    // Two files too many, but one toast: the first is opened, and the replaced document's marks go
    // with it.
    arac.dosya_ekle(u, {iki, yol, yol});
    EXPECT_EQ(arac.yol, iki);
    EXPECT_TRUE(arac.silinecek.empty());
    EXPECT_EQ(u.onizleme_servisi->onbellek_adedi(), 0u);  // the first file's thumbnails went
    ASSERT_EQ(u.bildirimler.size(), 1u);
    EXPECT_EQ(u.bildirimler[0].metin, u"Bu araç tek dosyayla çalışır; ilk dosya açıldı.");

    arac.kapat(u);
    EXPECT_FALSE(arac.dosya_var());
    EXPECT_EQ(neden(), u"Önce bir PDF seçin.");
}

TEST_F(SayfaSilme, OkunamayanBelgeHataCumlesiyle) {
    ortak::dosya_yaz(klasor / "bozuk.pdf", "%PDF-1.4 bozuk");
    yol = tov::genislet(klasor / "bozuk.pdf");
    arac.dosya_ekle(u, {yol});
    hazirla();
    const BelgeBilgisi& bilgi = u.onizleme_servisi->belge_bilgisi(yol);
    ASSERT_TRUE(bilgi.hazir);
    EXPECT_FALSE(bilgi.hata.empty());
    // The record is ready but holds an error and no pages to mark. With no marks, dogrula() asks
    // for those before it comes to the page count.
    alt_dugme(0);
    EXPECT_TRUE(arac.silinecek.empty());
    EXPECT_EQ(neden(), u"Silinecek sayfaları seçin.");
}

// The whole tool screen with marks and a list error, for a person to look at.
TEST_F(SayfaSilme, GorunumIkiPaletteIkiOlcekte) {
    const char* cikti = std::getenv("TOVUSKE_KARE_KLASORU");
    ortak::ornek_pdf(klasor / "belge.pdf", std::vector<double>(9, 595));
    const std::u16string belge = tov::genislet(klasor / "belge.pdf");
    for (bool koyu : {false, true})
        for (float olcek : {1.0f, 1.5f}) {
            UygulamaDuzenegi e(1200, 800, olcek);
            e.u.ui.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
            SilAraci a;
            a.dosya_ekle(e.u, {belge});
            a.silinecek = {1, 2, 6};
            // Out of range for nine pages, so the screen shows the error sentence too; before the
            // count is known the list could not be judged.
            a.aralik_metni = u"12";
            e.u.gecerli_arac = &a;
            for (int i = 0; i < 30; ++i) {
                if (i == 3) e.u.ui.tus_ekle(platform::TUS_GIRIS);  // once the count is known
                // Thirty frames of 0.1 s give three seconds for thumbnails to come and animations
                // to settle.
                e.kare([&] { e.u.ciz(); }, 0.1f);
                e.onizlemeleri_isle();
            }
            // The tool is destroyed before the rig, so the application must let go of the pointer
            // first.
            e.u.gecerli_arac = nullptr;
            EXPECT_EQ(a.aralik_hatasi, u"“12”: sayfalar 1 ile 9 arasında olmalı.");
            if (cikti) {
                const std::string ad = std::string(cikti) + "/sil_araci_" + (koyu ? "koyu" : "acik") + "_" +
                                       (olcek == 1 ? "1x" : "1.5x") + ".png";
                EXPECT_TRUE(png_yaz(e.goruntu(), ad));
            }
        }
}

}  // namespace
