#include "onizleme/onizleme_servisi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <map>
#include <set>
#include <thread>

#include "ortak/ornek_pdf.h"
#include "platform/cizim.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// What the fake readers were asked, shared with the test after the service took the source.
struct Kayitlar {
    std::vector<IstekAnahtari> cizilenler;  // thumbnails made, in order
    std::map<std::u16string, int> acilislar;
    std::atomic<int> acik{0};
    std::set<std::u16string> bozuklar;  // files that fail to open or decode
    int kenar = 0;                      // > 0: every thumbnail is kenar x kenar pixels
};

class SahteBelge : public OnizlemeBelgesi {
public:
    SahteBelge(Kayitlar& k, std::u16string yol) : k_(k), yol_(std::move(yol)) { ++k_.acik; }
    ~SahteBelge() override { --k_.acik; }
    int32_t sayfa_sayisi() override { return 3; }
    std::pair<double, double> sayfa_boyutu(int32_t sayfa) override {
        return sayfa == 2 ? std::pair{100.0, 0.0} : std::pair{612.0, 792.0};
    }
    SayfaGoruntusu sayfa_ciz(int32_t sayfa, int32_t kutu) override {
        k_.cizilenler.push_back(istek_anahtari(kSayfaOnizleme, yol_, sayfa, kutu));
        SayfaGoruntusu g;
        const int32_t kenar = k_.kenar > 0 ? k_.kenar : kutu;
        g.hazirla(kenar, kenar);
        return g;
    }

private:
    Kayitlar& k_;
    std::u16string yol_;
};

class SahteKaynak : public OnizlemeKaynagi {
public:
    explicit SahteKaynak(Kayitlar& k) : k_(k) {}
    std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string& yol) override {
        ++k_.acilislar[yol];
        if (k_.bozuklar.count(yol) != 0) throw tov::Hata("“" + tov::dosya_adi(yol) + "” açılamadı.");
        return std::make_unique<SahteBelge>(k_, yol);
    }
    bool resim_bilgisi(const std::u16string& yol, int32_t& g, int32_t& y) override {
        if (k_.bozuklar.count(yol) != 0) return false;
        g = 4000;
        y = 3000;
        return true;
    }
    SayfaGoruntusu resim_onizleme(const std::u16string& yol, int32_t kutu) override {
        if (k_.bozuklar.count(yol) != 0) throw tov::Hata("Önizleme oluşturulamadı.");
        k_.cizilenler.push_back(istek_anahtari(kGorselOnizleme, yol, 0, kutu));
        SayfaGoruntusu g;
        g.hazirla(kutu, kutu * 3 / 4);
        return g;
    }

private:
    Kayitlar& k_;
};

// A render target that only makes bitmaps: the cache needs nothing else of the device.
class SahteBitmap : public platform::Bitmap {
public:
    SahteBitmap(int g, int y) : g_(g), y_(y) {}
    int genislik() const override { return g_; }
    int yukseklik() const override { return y_; }

private:
    int g_, y_;
};

class SahteHedef : public platform::Hedef {
public:
    float genislik() const override { return 64; }
    float yukseklik() const override { return 64; }
    void boyutlandir(unsigned, unsigned) override {}
    void dpi_ayarla(float) override {}
    platform::Cizim& basla() override { std::abort(); }  // the service never draws
    bool bitir() override { return true; }
    std::unique_ptr<platform::Bitmap> bitmap_olustur(int g, int y, const std::uint8_t*) override {
        return std::make_unique<SahteBitmap>(g, y);
    }
};

void hedef_ver(ui::Baglam& baglam) { baglam.hedef = std::make_unique<SahteHedef>(); }

class Servis : public ::testing::Test {
protected:
    Servis() : servis([this] { ++gonderilen; }, std::make_unique<SahteKaynak>(k),
                      OnizlemeServisi::IsciKipi::elle) {
        hedef_ver(baglam);
    }
    void kareler(int n) {
        for (int i = 0; i < n; ++i) servis.kare_basi(baglam);
    }
    void hepsini_isle() {
        while (servis.isci_adimi()) {
        }
    }

    Kayitlar k;
    int gonderilen = 0;
    ui::Baglam baglam;
    OnizlemeServisi servis;
};

TEST(OnizlemeServisiSinif, GenislikSiniflari) {
    struct Durum { int32_t genislik, sinif; };
    for (const Durum d : {Durum{1, 64}, Durum{64, 64}, Durum{65, 128}, Durum{2048, 2048},
                          Durum{2049, 2048}, Durum{5000, 2048}, Durum{0, 64}, Durum{-1, 64},
                          Durum{2147483647, 2048}}) {
        EXPECT_EQ(OnizlemeServisi::genislik_sinifi(d.genislik), d.sinif) << d.genislik;
    }
}

TEST_F(Servis, EnYeniIstekOnceIslenir) {
    for (int sayfa = 0; sayfa < 3; ++sayfa) EXPECT_EQ(servis.sayfa_onizleme(u"/a.pdf", sayfa, 100), nullptr);
    EXPECT_EQ(servis.bekleyen_sayisi(), 3u);
    hepsini_isle();
    ASSERT_EQ(k.cizilenler.size(), 3u);
    EXPECT_EQ(k.cizilenler[0].sayfa, 2);
    EXPECT_EQ(k.cizilenler[1].sayfa, 1);
    EXPECT_EQ(k.cizilenler[2].sayfa, 0);
    EXPECT_EQ(k.cizilenler[0].genislik, 128);  // the class, never the caller's width
}

TEST_F(Servis, BayatIstekCizilmedenBosCevaplanir) {
    kareler(10);
    servis.sayfa_onizleme(u"/a.pdf", 0, 64);  // stamped at frame 10
    kareler(3);                               // counter 13: still fresh
    ASSERT_TRUE(servis.isci_adimi());
    EXPECT_EQ(k.cizilenler.size(), 1u);

    servis.sayfa_onizleme(u"/a.pdf", 1, 64);  // stamped at 13
    kareler(4);                               // 17: stale
    servis.belge_bilgisi(u"/b.pdf");          // information never goes stale
    kareler(100);
    hepsini_isle();
    EXPECT_EQ(k.cizilenler.size(), 1u);
    EXPECT_EQ(k.acilislar[u"/b.pdf"], 1);
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.onbellek_adedi(), 1u);   // the stale answer stored nothing
    EXPECT_TRUE(servis.belge_bilgisi(u"/b.pdf").hazir);
}

TEST_F(Servis, HerPartiIcinTekMesaj) {
    servis.sayfa_onizleme(u"/a.pdf", 0, 64);
    servis.sayfa_onizleme(u"/a.pdf", 1, 64);
    hepsini_isle();
    EXPECT_EQ(gonderilen, 1);
    servis.sonuclari_al(baglam);
    EXPECT_TRUE(baglam.yeniden_ciz);
    servis.sayfa_onizleme(u"/a.pdf", 2, 64);
    hepsini_isle();
    EXPECT_EQ(gonderilen, 2);
    // An empty batch still asks for a redraw and lets the worker post again.
    servis.sonuclari_al(baglam);
    baglam.yeniden_ciz = false;
    servis.sonuclari_al(baglam);
    EXPECT_TRUE(baglam.yeniden_ciz);
}

TEST_F(Servis, AyniAnahtarBirKezKuyruklanirDamgasiYenilenir) {
    for (int i = 0; i < 10; ++i) {
        servis.kare_basi(baglam);
        servis.sayfa_onizleme(u"/a.pdf", 0, 200);
    }
    EXPECT_EQ(servis.bekleyen_sayisi(), 1u);
    kareler(3);  // 3 frames after the last ask: fresh
    hepsini_isle();
    EXPECT_EQ(k.cizilenler.size(), 1u);
    servis.sonuclari_al(baglam);
    EXPECT_NE(servis.sayfa_onizleme(u"/a.pdf", 0, 200), nullptr);
    EXPECT_EQ(servis.bekleyen_sayisi(), 0u);
}

TEST_F(Servis, YakinBoyutBeklerkenYerineGecer) {
    servis.sayfa_onizleme(u"/a.pdf", 0, 128);
    servis.sayfa_onizleme(u"/a.pdf", 0, 256);
    hepsini_isle();
    servis.sonuclari_al(baglam);
    const ui::Bitmap* b128 = servis.sayfa_onizleme(u"/a.pdf", 0, 128);
    ASSERT_NE(b128, nullptr);
    EXPECT_EQ(servis.sayfa_onizleme(u"/a.pdf", 0, 190), b128);  // d - 64 before d + 64
    EXPECT_EQ(servis.bekleyen_sayisi(), 1u);                      // class 192 is on its way
    hepsini_isle();
    EXPECT_EQ(k.cizilenler.back().genislik, 192);
}

TEST_F(Servis, OnbellekSiniriEnEskiyiAtar) {
    // 1024 x 1024 x 4 = 4 MiB a thumbnail: twenty fill the 80 MiB bound exactly.
    k.kenar = 1024;
    for (int sayfa = 0; sayfa < 20; ++sayfa) servis.sayfa_onizleme(u"/a.pdf", sayfa, 64);
    hepsini_isle();
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.onbellek_bayti(), OnizlemeServisi::kOnbellekSiniri);
    EXPECT_EQ(servis.onbellek_adedi(), 20u);
    // The worker answered newest first, so page 19 came first and is the least recently
    // used; touching it leaves page 18 last.
    ASSERT_NE(servis.sayfa_onizleme(u"/a.pdf", 19, 64), nullptr);
    servis.sayfa_onizleme(u"/a.pdf", 20, 64);
    hepsini_isle();
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.onbellek_adedi(), 20u);
    EXPECT_EQ(servis.onbellek_bayti(), OnizlemeServisi::kOnbellekSiniri);
    EXPECT_NE(servis.sayfa_onizleme(u"/a.pdf", 19, 64), nullptr);
    EXPECT_EQ(servis.sayfa_onizleme(u"/a.pdf", 18, 64), nullptr);
}

TEST_F(Servis, UnutYalnizcaOYolunAnahtarlariniSiler) {
    // With keys joined as text, "0|0|64|/x/b|/x/a" would end with "|/x/a".
    const std::u16string a = u"/x/a", b = u"/x/b|/x/a";
    servis.sayfa_onizleme(a, 0, 64);
    servis.sayfa_onizleme(b, 0, 64);
    servis.belge_bilgisi(a);
    servis.belge_bilgisi(b);
    hepsini_isle();
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.onbellek_adedi(), 2u);
    EXPECT_EQ(k.acik, 2);

    servis.unut(a);
    EXPECT_EQ(servis.onbellek_adedi(), 1u);
    EXPECT_NE(servis.sayfa_onizleme(b, 0, 64), nullptr);
    EXPECT_TRUE(servis.belge_bilgisi(b).hazir);
    EXPECT_FALSE(servis.isci_adimi());  // nothing queued, but the document is closed first
    EXPECT_EQ(k.acik, 1);
    EXPECT_FALSE(servis.belge_bilgisi(a).hazir);  // made anew, asked again
}

TEST_F(Servis, UnutulanDosyaninKuyruktakiIstegiDosyayiAcmaz) {
    servis.sayfa_onizleme(u"/a.pdf", 0, 64);
    servis.unut(u"/a.pdf");
    hepsini_isle();
    EXPECT_EQ(k.acilislar[u"/a.pdf"], 0);
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.sayfa_onizleme(u"/a.pdf", 0, 64), nullptr);
    EXPECT_EQ(servis.bekleyen_sayisi(), 1u);  // its mark was cleared: asked again
}

TEST_F(Servis, EnFazlaDortBelgeAcikKalir) {
    for (const char16_t* yol : {u"/1.pdf", u"/2.pdf", u"/3.pdf", u"/4.pdf", u"/5.pdf"}) {
        servis.sayfa_onizleme(yol, 0, 64);
        hepsini_isle();
    }
    EXPECT_EQ(servis.acik_belge_sayisi(), 4u);
    EXPECT_EQ(k.acik, 4);
    servis.sayfa_onizleme(u"/1.pdf", 1, 64);
    hepsini_isle();
    EXPECT_EQ(k.acilislar[u"/1.pdf"], 2);  // the first was closed by the fifth and reopened
    servis.sayfa_onizleme(u"/5.pdf", 1, 64);
    hepsini_isle();
    EXPECT_EQ(k.acilislar[u"/5.pdf"], 1);
}

TEST_F(Servis, BasarisizDosyaTekrarTekrarIstenmez) {
    k.bozuklar = {u"/bozuk.pdf", u"/bozuk.png"};
    for (int kare = 0; kare < 5; ++kare) {
        servis.kare_basi(baglam);
        servis.sayfa_onizleme(u"/bozuk.pdf", 0, 64);
        servis.gorsel_onizleme(u"/bozuk.png", 64);
        hepsini_isle();
        servis.sonuclari_al(baglam);
    }
    EXPECT_EQ(k.acilislar[u"/bozuk.pdf"], 1);
    EXPECT_EQ(servis.bekleyen_sayisi(), 0u);
    // Forgetting the file lets it be tried again.
    servis.unut(u"/bozuk.pdf");
    servis.sayfa_onizleme(u"/bozuk.pdf", 0, 64);
    EXPECT_EQ(servis.bekleyen_sayisi(), 1u);
}

TEST_F(Servis, BelgeBilgisi) {
    k.bozuklar = {u"/y/kayip.pdf", u"/y/bozuk.JPG"};
    const BelgeBilgisi& pdf = servis.belge_bilgisi(u"/y/rapor.pdf");
    const BelgeBilgisi& resim = servis.belge_bilgisi(u"/y/foto.png");
    const BelgeBilgisi& kayip = servis.belge_bilgisi(u"/y/kayip.pdf");
    const BelgeBilgisi& bozuk = servis.belge_bilgisi(u"/y/bozuk.JPG");
    servis.belge_bilgisi(u"/y/rapor.pdf");
    EXPECT_EQ(servis.bekleyen_sayisi(), 4u);
    EXPECT_FALSE(pdf.hazir);
    hepsini_isle();
    servis.sonuclari_al(baglam);

    EXPECT_TRUE(pdf.hazir);
    EXPECT_EQ(pdf.sayfa_adedi, 3);
    ASSERT_EQ(pdf.oranlar.size(), 3u);
    EXPECT_FLOAT_EQ(pdf.oranlar[0], static_cast<float>(612.0 / 792.0));
    EXPECT_FLOAT_EQ(pdf.oranlar[2], 0.707f);  // no height
    EXPECT_EQ(resim.sayfa_adedi, 1);
    EXPECT_EQ(resim.resim_genisligi, 4000);
    EXPECT_FLOAT_EQ(resim.oranlar.at(0), 4000.0f / 3000.0f);
    EXPECT_TRUE(kayip.hazir);
    EXPECT_EQ(kayip.hata, "“kayip.pdf” açılamadı.");
    EXPECT_EQ(kayip.sayfa_adedi, 0);
    EXPECT_EQ(bozuk.hata, "“bozuk.JPG” okunamadı.");
}

TEST_F(Servis, AygitKaybiBitmapleriBirakirBilgiKalir) {
    servis.sayfa_onizleme(u"/a.pdf", 0, 64);
    servis.belge_bilgisi(u"/a.pdf");
    hepsini_isle();
    servis.kare_basi(baglam);
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.onbellek_adedi(), 1u);
    ++baglam.aygit_kusagi;
    servis.kare_basi(baglam);
    EXPECT_EQ(servis.onbellek_adedi(), 0u);
    EXPECT_EQ(servis.onbellek_bayti(), 0u);
    EXPECT_TRUE(servis.belge_bilgisi(u"/a.pdf").hazir);
}

// The real worker thread: answers arrive through one posted message, and destroying the
// service joins the worker.
TEST(OnizlemeServisiIsci, CevaplarMesajlaGelir) {
    Kayitlar k;
    std::atomic<int> gonderilen{0};
    ui::Baglam baglam;
    hedef_ver(baglam);
    {
        OnizlemeServisi servis([&] { ++gonderilen; }, std::make_unique<SahteKaynak>(k));
        const BelgeBilgisi& bilgi = servis.belge_bilgisi(u"/a.pdf");
        servis.sayfa_onizleme(u"/a.pdf", 0, 64);
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!(bilgi.hazir && servis.onbellek_adedi() == 1) && std::chrono::steady_clock::now() < son) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            servis.sonuclari_al(baglam);
        }
        EXPECT_GE(gonderilen, 1);
        EXPECT_TRUE(bilgi.hazir);
        EXPECT_NE(servis.sayfa_onizleme(u"/a.pdf", 0, 64), nullptr);
    }
    EXPECT_EQ(k.acik, 0);  // the worker closed its documents before the join returned
}

// The program's own readers behind the worker: a real PDF's information and a thumbnail.
TEST(OnizlemeServisiIsci, GercekKaynakIle) {
    ortak::GeciciKlasor klasor;
    ortak::ornek_pdf(klasor / "iki.pdf", {400, 800});
    const std::u16string yol = tov::genislet(klasor / "iki.pdf");
    std::atomic<int> gonderilen{0};
    ui::Baglam baglam;
    hedef_ver(baglam);
    OnizlemeServisi servis([&] { ++gonderilen; }, gercek_kaynak());
    const BelgeBilgisi& bilgi = servis.belge_bilgisi(yol);
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const ui::Bitmap* resim = nullptr;
    while ((!bilgi.hazir || resim == nullptr) && std::chrono::steady_clock::now() < son) {
        servis.kare_basi(baglam);
        resim = servis.sayfa_onizleme(yol, 1, 256);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        servis.sonuclari_al(baglam);
    }
    ASSERT_TRUE(bilgi.hazir);
    EXPECT_EQ(bilgi.hata, "");
    ASSERT_EQ(bilgi.oranlar.size(), 2u);
    EXPECT_FLOAT_EQ(bilgi.oranlar[0], 0.5f);
    EXPECT_FLOAT_EQ(bilgi.oranlar[1], 1.0f);
    ASSERT_NE(resim, nullptr);
    EXPECT_EQ(resim->genislik(), 256);  // 800 x 800 page in a 256 box
    EXPECT_EQ(resim->yukseklik(), 256);
}

}  // namespace
