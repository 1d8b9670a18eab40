#include "onizleme/onizleme_servisi.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <stdexcept>
#include <thread>

#include "ayirma_kancasi.h"
#include "bos_hedef.h"

#include "ortak/ornek_pdf.h"
#include "platform/pencere/cizim.h"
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
    std::function<void()> acarken;      // run as a PDF is opened, before anything else
    std::function<void()> cizerken;     // run as a page is drawn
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
        if (k_.cizerken) k_.cizerken();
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
        if (k_.acarken) k_.acarken();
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

// A service whose worker the test steps by hand, over the fake readers.
struct Kurulum {
    Kurulum() : servis([this] { ++gonderilen; }, std::make_unique<SahteKaynak>(k),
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

class Servis : public ::testing::Test, protected Kurulum {};

const char* const kGenelHata = "Önizleme oluşturulamadı.";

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

TEST(OnizlemeServisiBayatlik, UcKareSonrasinaKadarTaze) {
    // Stamped at frame 10: rendered when taken at 13, answered empty at 14.
    for (const auto& [sayac, cizilir] : {std::pair{13, true}, std::pair{14, false}}) {
        Kurulum d;
        d.kareler(10);
        d.servis.sayfa_onizleme(u"/a.pdf", 0, 64);
        d.kareler(sayac - 10);
        ASSERT_TRUE(d.servis.isci_adimi());
        EXPECT_EQ(d.k.cizilenler.size(), cizilir ? 1u : 0u) << sayac;
        EXPECT_EQ(d.k.acilislar.count(u"/a.pdf"), cizilir ? 1u : 0u) << sayac;
        d.servis.sonuclari_al(d.baglam);
        EXPECT_EQ(d.servis.onbellek_adedi(), cizilir ? 1u : 0u) << sayac;
    }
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

TEST(OnizlemeServisiYakin, YerineGecmeSirasi) {
    // Class 192 stands in with d - 64, d + 64, d - 128, d + 128, in this order; never further.
    struct Durum { std::vector<int32_t> onbellekte; int32_t gelen; };
    for (const Durum& d : {Durum{{256, 64}, 256}, Durum{{64, 320}, 64}, Durum{{320}, 320},
                           Durum{{384, 0}, 0}, Durum{{128, 256, 64, 320}, 128}}) {
        Kurulum u;
        for (const int32_t g : d.onbellekte) {
            if (g > 0) u.servis.sayfa_onizleme(u"/a.pdf", 0, g);
        }
        u.hepsini_isle();
        u.servis.sonuclari_al(u.baglam);
        const ui::Bitmap* b = u.servis.sayfa_onizleme(u"/a.pdf", 0, 190);
        EXPECT_EQ(b == nullptr ? 0 : b->genislik(), d.gelen) << d.onbellekte.front();
        EXPECT_EQ(u.servis.bekleyen_sayisi(), 1u);
    }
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
    // The failure is told for its width class, so a screen can show it instead of waiting.
    EXPECT_TRUE(servis.onizleme_basarisiz(kSayfaOnizleme, u"/bozuk.pdf", 0, 60));
    EXPECT_TRUE(servis.onizleme_basarisiz(kGorselOnizleme, u"/bozuk.png", 0, 64));
    EXPECT_FALSE(servis.onizleme_basarisiz(kSayfaOnizleme, u"/bozuk.pdf", 1, 64));
    EXPECT_FALSE(servis.onizleme_basarisiz(kSayfaOnizleme, u"/bozuk.pdf", 0, 200));
    // Forgetting the file lets it be tried again.
    servis.unut(u"/bozuk.pdf");
    EXPECT_FALSE(servis.onizleme_basarisiz(kSayfaOnizleme, u"/bozuk.pdf", 0, 64));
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

TEST_F(Servis, IsSirasindakiHerHataCumleyeDoner) {
    // Running out of memory, any other exception, even one that is no standard exception.
    const std::vector<std::function<void()>> atanlar = {
        [] { throw std::bad_alloc(); }, [] { throw std::runtime_error("x"); }, [] { throw 7; }};
    for (size_t i = 0; i < atanlar.size(); ++i) {
        k.acarken = atanlar[i];
        const std::u16string yol = u"/" + std::u16string(1, static_cast<char16_t>(u'a' + i)) + u".pdf";
        const BelgeBilgisi& bilgi = servis.belge_bilgisi(yol);
        EXPECT_NO_THROW(hepsini_isle());
        servis.sonuclari_al(baglam);
        EXPECT_TRUE(bilgi.hazir) << i;
        EXPECT_EQ(bilgi.hata, kGenelHata) << i;
        EXPECT_EQ(bilgi.sayfa_adedi, 0) << i;
    }
}

TEST(OnizlemeServisiHaberci, GonderilemeyenMesajSonrakiCevaptaYinelenir) {
    Kayitlar k;
    int cagri = 0;
    OnizlemeServisi servis([&] { if (++cagri == 1) throw std::runtime_error("gonderilemedi"); },
                           std::make_unique<SahteKaynak>(k), OnizlemeServisi::IsciKipi::elle);
    servis.sayfa_onizleme(u"/a.pdf", 0, 64);
    servis.sayfa_onizleme(u"/a.pdf", 1, 64);
    EXPECT_NO_THROW(servis.isci_adimi());
    EXPECT_NO_THROW(servis.isci_adimi());
    EXPECT_EQ(cagri, 2);  // the first post failed, so the next answer posts
    servis.sayfa_onizleme(u"/a.pdf", 2, 64);
    servis.isci_adimi();
    EXPECT_EQ(cagri, 2);  // one message outstanding
}

// A file forgotten while the worker works on it: the answer is that of a stale request,
// so neither its failure nor its picture outlives the forgetting.
TEST_F(Servis, IsSirasindaUnutulanDosyaninCevabiKalmaz) {
    k.bozuklar = {u"/bozuk.pdf"};
    k.acarken = [this] { servis.unut(u"/bozuk.pdf"); };
    servis.sayfa_onizleme(u"/bozuk.pdf", 0, 64);
    hepsini_isle();
    servis.sonuclari_al(baglam);
    k.acarken = nullptr;
    servis.sayfa_onizleme(u"/bozuk.pdf", 0, 64);
    EXPECT_EQ(servis.bekleyen_sayisi(), 1u);  // the file may be tried again

    // Asked for again while the old content is being drawn: the old picture is not kept.
    k.cizerken = [this] {
        servis.unut(u"/a.pdf");
        servis.sayfa_onizleme(u"/a.pdf", 0, 64);
    };
    servis.sayfa_onizleme(u"/a.pdf", 0, 64);
    hepsini_isle();
    k.cizerken = nullptr;
    servis.sonuclari_al(baglam);
    EXPECT_EQ(servis.onbellek_adedi(), 0u);
    EXPECT_EQ(servis.sayfa_onizleme(u"/a.pdf", 0, 64), nullptr);
    hepsini_isle();
    servis.sonuclari_al(baglam);
    EXPECT_NE(servis.sayfa_onizleme(u"/a.pdf", 0, 64), nullptr);
}

// One failed allocation anywhere, at each in turn (paths too long to be kept inside their
// string): the worker never throws, and no request is lost (information becomes ready, a thumbnail is cached or asked for again).
TEST(OnizlemeServisiBellek, IsciTekAyirmaHatasindaIstekKaybetmez) {
    const std::vector<std::pair<int32_t, std::u16string>> resimler = {
        {kSayfaOnizleme, u"/klasor/uzunca_bir_ad.pdf"}, {kGorselOnizleme, u"/klasor/fotograf_adi.png"}, {kSayfaOnizleme, u"/klasor/bozuk_dosya.pdf"}};
    int n = 0;
    for (;; ++n) {
        Kurulum d;
        d.k.bozuklar = {u"/klasor/bozuk_dosya.pdf"};
        const BelgeBilgisi& pdf = d.servis.belge_bilgisi(u"/klasor/uzunca_bir_ad.pdf");
        const BelgeBilgisi& resim = d.servis.belge_bilgisi(u"/klasor/fotograf_adi.png");
        for (const auto& [tur, yol] : resimler) d.servis.onizleme(tur, yol, 0, 64);
        ayirma::bozmaya_kur(n);
        EXPECT_NO_THROW(d.hepsini_isle()) << n;
        EXPECT_NO_THROW(d.servis.sonuclari_al(d.baglam)) << n;
        const bool oldu = ayirma::kaldir();
        EXPECT_TRUE(pdf.hazir) << n;
        EXPECT_TRUE(resim.hazir) << n;
        EXPECT_TRUE(pdf.hata.empty() || pdf.hata == kGenelHata) << n;
        for (const auto& [tur, yol] : resimler) {
            const size_t once = d.servis.bekleyen_sayisi();
            if (d.servis.onizleme(tur, yol, 0, 64) != nullptr || d.servis.bekleyen_sayisi() == once + 1) continue;
            // Not asked for again: only a remembered failure may do that, until the file is forgotten.
            d.servis.unut(yol);
            d.servis.onizleme(tur, yol, 0, 64);
            EXPECT_EQ(d.servis.bekleyen_sayisi(), once + 1) << n;
        }
        if (!oldu) break;
    }
    EXPECT_GT(n, 30);  // the failure was tried at every allocation of the work
}

// The same for the UI thread's calls: one that fails changes nothing, so asking again works.
TEST(OnizlemeServisiBellek, ArayuzCagrisiYarimKalmaz) {
    int n = 0;
    for (;; ++n) {
        Kurulum d;
        d.servis.sayfa_onizleme(u"/klasor/uzunca_bir_ad.pdf", 0, 64);
        d.servis.belge_bilgisi(u"/klasor/uzunca_bir_ad.pdf");
        d.hepsini_isle();
        d.servis.sonuclari_al(d.baglam);
        ayirma::bozmaya_kur(n);
        bool unut_atti = false;
        try {
            d.servis.unut(u"/klasor/uzunca_bir_ad.pdf");
        } catch (const std::bad_alloc&) {
            unut_atti = true;
        }
        try {
            d.servis.belge_bilgisi(u"/klasor/bir_baska_ad.pdf");
        } catch (const std::bad_alloc&) {
        }
        try {
            d.servis.sayfa_onizleme(u"/klasor/bir_baska_ad.pdf", 0, 64);
        } catch (const std::bad_alloc&) {
        }
        const bool oldu = ayirma::kaldir();
        EXPECT_EQ(d.servis.onbellek_adedi(), unut_atti ? 1u : 0u) << n;
        const BelgeBilgisi& b = d.servis.belge_bilgisi(u"/klasor/bir_baska_ad.pdf");
        d.servis.sayfa_onizleme(u"/klasor/bir_baska_ad.pdf", 0, 64);
        d.hepsini_isle();
        d.servis.sonuclari_al(d.baglam);
        EXPECT_TRUE(b.hazir) << n;
        EXPECT_NE(d.servis.sayfa_onizleme(u"/klasor/bir_baska_ad.pdf", 0, 64), nullptr) << n;
        EXPECT_EQ(d.k.acik, unut_atti ? 2 : 1) << n;  // a forgotten file's document is closed
        if (!oldu) break;
    }
    EXPECT_GT(n, 10);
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

// Destroyed while the worker draws: the drawing is finished and the document closed
// before the destructor returns.
TEST(OnizlemeServisiIsci, YokEdilirkenCizimBiter) {
    Kayitlar k;
    std::atomic<bool> basladi{false};
    k.cizerken = [&] {
        basladi = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    };
    {
        OnizlemeServisi servis([] {}, std::make_unique<SahteKaynak>(k));
        servis.sayfa_onizleme(u"/a.pdf", 0, 64);
        while (!basladi) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(k.cizilenler.size(), 1u);
    EXPECT_EQ(k.acik, 0);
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
