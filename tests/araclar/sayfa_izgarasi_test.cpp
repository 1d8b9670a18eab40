// The page grid driven frame by frame with the real drawing back end and a preview
// service over fake pages, stepped by hand.
#include "araclar/sayfa_izgarasi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "araclar/izgara_duzeni.h"
#include "onizleme/onizleme_servisi.h"
#include "ortak_ui/resim_duzenegi.h"
#include "tov/hata.h"

namespace {

const std::u16string YOL = u"/belge.pdf";
// As wide as the area of the geometry tests, so the starting width 156 gives three columns here
// too: positions 0 to 2 in the first row, 3 to 5 in the second.
const ui::Dikd ALAN{20, 30, 620, 480};

// What the fake pages were asked for.
struct Kayitlar {
    // A multiset, so a page rendered twice counts twice; a set would hide a repeated request.
    std::multiset<int32_t> cizilen;  // pages rendered
    std::set<int32_t> bozuk;         // pages that fail
};

class SahteBelge : public OnizlemeBelgesi {
public:
    explicit SahteBelge(Kayitlar& k) : k_(k) {}
    int32_t sayfa_sayisi() override { return 0; }
    std::pair<double, double> sayfa_boyutu(int32_t) override { return {612, 792}; }
    SayfaGoruntusu sayfa_ciz(int32_t sayfa, int32_t kutu) override {
        // Recorded before the throw, so a page that fails counts as asked for too.
        k_.cizilen.insert(sayfa);
        if (k_.bozuk.count(sayfa) != 0) throw tov::Hata("Sayfa çizilemedi.");
        SayfaGoruntusu g;
        g.hazirla(kutu * 3 / 4, kutu);
        return g;
    }

private:
    Kayitlar& k_;
};

class SahteKaynak : public OnizlemeKaynagi {
public:
    explicit SahteKaynak(Kayitlar& k) : k_(k) {}
    std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string&) override {
        return std::make_unique<SahteBelge>(k_);
    }
    bool resim_bilgisi(const std::u16string&, int32_t&, int32_t&) override { return false; }
    SayfaGoruntusu resim_onizleme(const std::u16string&, int32_t) override { return {}; }

private:
    Kayitlar& k_;
};

struct Izgara : ::testing::Test {
    // Declared before servis, whose fake documents hold a reference to it: members are destroyed
    // in reverse order, so the service goes first.
    Kayitlar k;
    ResimDuzenegi d{660, 540, 1};
    ui::Baglam& b = d.baglam;
    OnizlemeServisi servis{[] {}, std::make_unique<SahteKaynak>(k), OnizlemeServisi::IsciKipi::elle};
    IzgaraDurumu durum;
    BelgeBilgisi bilgi;
    std::vector<int32_t> gosterilen;
    std::set<int32_t> secili;
    IzgaraAyari ayar{true, false, false};
    IzgaraSonucu sonuc;
    bool ctrl = false, shift = false;

    void SetUp() override {
        // The grid asks for the keys through these, so a test holds a key down by setting ctrl or
        // shift before a frame.
        b.ctrl_basili = [this] { return ctrl; };
        b.shift_basili = [this] { return shift; };
        sayfalar(12);
    }
    void sayfalar(int32_t n) {
        bilgi.hazir = true;
        bilgi.sayfa_adedi = n;
        bilgi.oranlar.assign(static_cast<size_t>(n), 612.0f / 792);
        gosterilen.clear();
        for (int32_t i = 0; i < n; ++i) gosterilen.push_back(i);
    }
    // Each frame overwrites sonuc, so a test must read a click or a new order before it draws
    // again.
    bool kare(float saniye = 1.0f / 60) {
        return d.kare(saniye, [&] {
            servis.kare_basi(b);
            sonuc = sayfa_izgarasi(durum, b, servis, ALAN, YOL, bilgi, gosterilen,
                                   [&](int32_t konum) {
                                       HucreDurumu h;
                                       // The grid learns of the selection only through this mark;
                                       // that is how a drag knows which pages go together.
                                       h.isaret = secili.count(konum) != 0 ? 1 : 0;
                                       return h;
                                   },
                                   ayar);
        });
    }
    void isle() {
        while (servis.isci_adimi()) {
        }
        servis.sonuclari_al(b);
    }
    // The middle of position k's cell on screen at offset 0, at the starting width.
    ui::Nokta merkez(int32_t konum) const {
        const IzgaraDuzeni z = izgara_duzeni(ALAN, 156, static_cast<int32_t>(gosterilen.size()));
        // With three columns position 4 is row 1, column 1, so its middle is 1.5 steps across and
        // 1.5 down.
        const int32_t satir = konum / z.sutun, sutun = konum % z.sutun;
        return {z.sol + 4 + (static_cast<float>(sutun) + 0.5f) * z.adim,
                z.tepe + static_cast<float>(satir) * z.satir_adimi + z.satir_adimi / 2};
    }
    void bas(ui::Nokta n) {
        b.fare_konumu(n.x, n.y);
        b.fare_basildi(false);
        kare();
    }
    void git(ui::Nokta n) {
        b.fare_konumu(n.x, n.y);
        kare();
    }
    void birak(bool yakalama_kaybi = false) {
        b.fare_birakildi(yakalama_kaybi);
        kare();
    }
};

TEST_F(Izgara, TiklamaBasilanHucreyiVeBirakistakiTuslariVerir) {
    kare();
    bas(merkez(1));
    EXPECT_EQ(sonuc.tiklanan, -1);
    git(merkez(5));  // wanders to another cell: the press still belongs to the first
    // Shift goes down only after the press, so sonuc.shift shows that the keys are read at the
    // release.
    shift = true;
    birak();
    EXPECT_EQ(sonuc.tiklanan, 1);
    EXPECT_TRUE(sonuc.shift);
    EXPECT_FALSE(sonuc.ctrl);
    EXPECT_TRUE(sonuc.yeni_sira.empty());
    EXPECT_EQ(durum.basilan, -1);
    kare();
    EXPECT_EQ(sonuc.tiklanan, -1);  // reported once
}

TEST_F(Izgara, KaybolanYakalamaTiklamaSayilmaz) {
    kare();
    bas(merkez(2));
    birak(true);
    EXPECT_EQ(sonuc.tiklanan, -1);
    EXPECT_EQ(durum.basilan, -1);
}

TEST_F(Izgara, TiklanamayanIzgaraBasmayiAlmaz) {
    ayar = {};
    kare();
    bas(merkez(2));
    birak();
    EXPECT_EQ(sonuc.tiklanan, -1);
}

// A move this short stays a click even where dragging is on, so a slight slip while pressing does
// not reorder pages.
TEST_F(Izgara, AltiDipIcindekiHareketTiklamadir) {
    ayar.suruklenebilir = true;
    kare();
    const ui::Nokta m = merkez(3);
    bas(m);
    git({m.x + 4, m.y + 4});  // 5.7 DIPs
    EXPECT_FALSE(durum.surukleniyor);
    birak();
    EXPECT_EQ(sonuc.tiklanan, 3);
    EXPECT_TRUE(sonuc.yeni_sira.empty());
}

TEST_F(Izgara, SeciliSayfayiSuruklemekSecimiTasir) {
    ayar.suruklenebilir = true;
    secili = {4, 1};
    kare();
    bas(merkez(4));
    // The cell is 592 / 3 = 197.3 wide and its middle 98.7 in, so 60 to the left is 38.7 in: still
    // inside the cell, in its left half.
    const ui::Nokta hedef = merkez(0);
    git({hedef.x - 60, hedef.y});  // the left half of the first cell: slot 0
    ASSERT_TRUE(durum.surukleniyor);
    EXPECT_EQ(durum.surukleneler, (std::set<int32_t>{1, 4}));
    EXPECT_EQ(b.imlec, platform::Imlec::tasima);
    birak();
    EXPECT_EQ(sonuc.tiklanan, -1);
    EXPECT_EQ(sonuc.yeni_sira, (std::vector<int32_t>{1, 4, 0, 2, 3, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(durum.surukleniyor);
    EXPECT_TRUE(durum.surukleneler.empty());
}

TEST_F(Izgara, SecilmemisSayfaYalnizTasinirKendiYerineBirakmakBildirilmez) {
    ayar.suruklenebilir = true;
    secili = {0};
    kare();
    bas(merkez(5));
    // 98.7 + 20 = 118.7 is past the half, so the slot is 6; taking page 5 out and putting it back
    // before 6 leaves the order as it was, which is reported as an empty yeni_sira.
    git({merkez(5).x + 20, merkez(5).y});  // right half of itself: the slot just after it
    EXPECT_EQ(durum.surukleneler, (std::set<int32_t>{5}));
    birak();
    EXPECT_TRUE(sonuc.yeni_sira.empty());
    EXPECT_EQ(sonuc.tiklanan, -1);

    bas(merkez(5));
    git({merkez(1).x - 60, merkez(1).y});  // slot 1
    birak();
    EXPECT_EQ(sonuc.yeni_sira, (std::vector<int32_t>{0, 5, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}));
}

TEST_F(Izgara, CtrlTekerlekYakinlastirirSinirlardaDurur) {
    // Enough pages to scroll, or the last check could not tell a wheel that scrolls from one that
    // does nothing.
    sayfalar(200);
    kare();
    b.fare_konumu(300, 300);
    ctrl = true;
    for (int i = 0; i < 12; ++i) {
        b.tekerlek(i == 0 ? 3 : 90);  // any movement is one step
        kare();
    }
    EXPECT_EQ(durum.hucre_genisligi, 300);
    for (int i = 0; i < 12; ++i) {
        b.tekerlek(-90);
        kare();
    }
    EXPECT_EQ(durum.hucre_genisligi, 108);
    EXPECT_EQ(b.kaydirmalar[durum.kimlik].hedef, 0);  // the zoom took the wheel
    ctrl = false;
    b.tekerlek(-90);
    kare();
    EXPECT_EQ(durum.hucre_genisligi, 108);
    EXPECT_GT(b.kaydirmalar[durum.kimlik].hedef, 0);
}

TEST_F(Izgara, YalnizGorunenSatirlarIstenir) {
    sayfalar(300);
    kare();
    isle();
    const IzgaraDuzeni z = izgara_duzeni(ALAN, 156, 300);
    // A row step is about 267, so rows 0 and 1 show in this height: gorunen is 2 * 3 = 6, and no
    // page past 5 may be rendered.
    const int32_t gorunen = (gorunen_satirlar(z, 0).son + 1) * z.sutun;
    ASSERT_FALSE(k.cizilen.empty());
    EXPECT_LT(*k.cizilen.rbegin(), gorunen);
    // Straight to the end: only the last rows are asked for.
    k.cizilen.clear();
    b.kaydirma_ayarla(durum.kimlik, 1e9f);
    // The worker stands still while the scroll settles, so what it renders afterwards is what is
    // still wanted at the end.
    for (int i = 0; i < 60; ++i) kare();
    isle();
    ASSERT_FALSE(k.cizilen.empty());
    // The resting place need not start on a row edge, so one more row is allowed: 300 - 6 - 3 =
    // 291.
    EXPECT_GE(*k.cizilen.begin(), 300 - gorunen - z.sutun);
    EXPECT_EQ(*k.cizilen.rbegin(), 299);
}

TEST_F(Izgara, CizilemeyenSayfaBirKezIstenirKareIstemez) {
    k.bozuk = {0};
    kare();
    isle();
    bool daha = true;
    // The bound keeps a grid that never settles from hanging the test: 120 frames of 0.05 s are 6
    // s of its clock.
    for (int i = 0; i < 120 && daha; ++i) {
        daha = kare(0.05f);
        isle();
    }
    // Every other page arrived, and the failed one does not keep the frames coming.
    EXPECT_FALSE(daha);
    EXPECT_EQ(k.cizilen.count(0), 1u);
    EXPECT_EQ(servis.bekleyen_sayisi(), 0u);
}

TEST_F(Izgara, YuklenirkenDonerHatadaCumlesiniGosterir) {
    bilgi = {};
    EXPECT_TRUE(kare());  // the dots keep turning
    EXPECT_TRUE(kare());
    bilgi.hazir = true;
    bilgi.hata = "“belge.pdf” açılamadı.";
    // This frame may still want another after the change; only the next one must be quiet.
    kare();
    EXPECT_FALSE(kare());
    EXPECT_TRUE(k.cizilen.empty());
}

}  // namespace
