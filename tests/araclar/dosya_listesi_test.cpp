// The file list driven frame by frame on the recording back end, with a preview service
// over fake files stepped by hand.
#include "araclar/dosya_listesi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "onizleme/onizleme_servisi.h"
#include "ortak_ui/sahte_cizim.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

const ui::Dikd ALAN{20, 30, 600, 500};  // view from y 38, 484 high: seven rows and a bit
constexpr float T = 38;
constexpr float V = 484;

// Fake files: a PDF's page count comes from its name ("12.pdf" has 12 pages), "bozuk.pdf"
// cannot be read, every image is 1920 x 1080.
class SahteBelge : public OnizlemeBelgesi {
public:
    explicit SahteBelge(int32_t adet) : adet_(adet) {}
    int32_t sayfa_sayisi() override { return adet_; }
    std::pair<double, double> sayfa_boyutu(int32_t) override { return {612, 792}; }
    SayfaGoruntusu sayfa_ciz(int32_t, int32_t kutu) override {
        SayfaGoruntusu g;
        g.hazirla(kutu * 3 / 4, kutu);
        return g;
    }

private:
    int32_t adet_;
};

struct Kayitlar {
    std::map<std::u16string, int> acilislar;
};

class SahteKaynak : public OnizlemeKaynagi {
public:
    explicit SahteKaynak(Kayitlar& k) : k_(k) {}
    std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string& yol) override {
        ++k_.acilislar[yol];
        const std::string ad = tov::dosya_adi(yol);
        if (ad == "bozuk.pdf") throw tov::Hata("“bozuk.pdf” okunamadı. Dosya bozuk veya PDF değil.");
        return std::make_unique<SahteBelge>(std::max(1, std::atoi(ad.c_str())));
    }
    bool resim_bilgisi(const std::u16string&, int32_t& w, int32_t& h) override {
        w = 1920;
        h = 1080;
        return true;
    }
    SayfaGoruntusu resim_onizleme(const std::u16string&, int32_t kutu) override {
        SayfaGoruntusu g;
        g.hazirla(kutu, kutu * 9 / 16);
        return g;
    }

private:
    Kayitlar& k_;
};

struct Liste : ::testing::Test {
    Kayitlar k;
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    OnizlemeServisi servis{[] {}, std::make_unique<SahteKaynak>(k), OnizlemeServisi::IsciKipi::elle};
    ListeDurumu durum;
    std::vector<DosyaOgesi> dosyalar;
    bool resimler = false;
    bool degisti = false;

    void dosyalar_kur(int adet) {
        dosyalar.clear();
        for (int i = 0; i < adet; ++i) dosyalar.push_back({u"/k/" + tov::genislet(std::to_string(i)) + u".pdf", 2048, 0});
    }
    // The files' numbers in list order ("3.pdf" is 3).
    std::vector<int> sira() const {
        std::vector<int> s;
        for (const auto& o : dosyalar) s.push_back(std::atoi(tov::dosya_adi(o.yol).c_str()));
        return s;
    }
    void kare(float saniye = 1.0f / 60) {
        d.kare(saniye, [&] {
            servis.kare_basi(b);
            degisti = dosya_listesi_ciz(durum, b, servis, ALAN, dosyalar, resimler);
        });
    }
    // Frames until the rows have eased to their places.
    void dinlen() {
        for (int i = 0; i < 120; ++i) kare();
    }
    void isle() {
        while (servis.isci_adimi()) {
        }
        servis.sonuclari_al(b);
    }
    // A point on row i's grip area, at scroll offset 0, with the rows at rest.
    static ui::Nokta tutamak(int i) { return {ALAN.x + 40, T + kSatirAdimi * static_cast<float>(i) + 32}; }
    // Row i's button k (0 up, 1 down, 2 remove).
    static ui::Nokta dugme(int i, int k) {
        const float bx = ALAN.x + 10 + (ALAN.w - 20) - 114 + 34 * static_cast<float>(k);
        return {bx + 16, T + kSatirAdimi * static_cast<float>(i) + 2 + 14 + 16};
    }
    void git(ui::Nokta n) {
        b.fare_konumu(n.x, n.y);
        kare();
    }
    void bas(ui::Nokta n) {
        b.fare_konumu(n.x, n.y);
        b.fare_basildi(false);
        kare();
    }
    void birak() {
        b.fare_birakildi();
        kare();
    }
    void tikla(ui::Nokta n) {
        git(n);
        bas(n);
        birak();
    }
    std::vector<std::u16string> yazilar() const {
        std::vector<std::u16string> s;
        for (const auto& y : d.turden(sahte::Tur::yazi)) s.push_back(y.metin);
        return s;
    }
    bool yazi_var(const std::u16string& metin) const {
        const auto s = yazilar();
        return std::find(s.begin(), s.end(), metin) != s.end();
    }
};

// Row b pressed on its grip and moved by dy while held, then let go: the row lands in the
// slot nearest its top edge (+33 rounds), clamped to the list.
TEST_F(Liste, SuruklemeEnYakinYuvayaBirakir) {
    struct Durum {
        int basilan;
        float dy;
        std::vector<int> beklenen;
    };
    const Durum durumlar[] = {
        {0, 4, {0, 1, 2, 3, 4, 5}},           // within 5 pixels: a press, not a drag
        {0, 2 * 66 + 32, {1, 2, 0, 3, 4, 5}},  // 2.98 slots down: slot 2
        {0, 2 * 66 + 34, {1, 2, 3, 0, 4, 5}},  // past half way: slot 3
        {4, -3 * 66, {0, 4, 1, 2, 3, 5}},
        {2, 20, {0, 1, 2, 3, 4, 5}},           // back onto its own slot
        {0, 4 * 66 + 40, {1, 2, 3, 4, 5, 0}},  // top edge nearest the last slot: to the end
        {2, 9 * 66, {0, 1, 3, 4, 5, 2}},       // beyond the end: the last slot
        {3, -9 * 66, {3, 0, 1, 2, 4, 5}},      // above the top: the first slot
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.basilan * 1000 + static_cast<int>(c.dy));
        dosyalar_kur(6);
        dinlen();
        const ui::Nokta n = tutamak(c.basilan);
        bas(n);
        EXPECT_EQ(durum.basilan, c.basilan);
        git({n.x, n.y + c.dy / 2});
        git({n.x, n.y + c.dy});
        EXPECT_FALSE(degisti);
        birak();
        EXPECT_EQ(sira(), c.beklenen);
        EXPECT_EQ(degisti, c.beklenen != (std::vector<int>{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(durum.basilan, -1);
        EXPECT_FALSE(durum.surukleniyor);
    }
}

// Each gesture with the list scrolled by the wheel, fed as the window feeds it (a move,
// the press and the release each in a frame of their own): a press held still changes
// nothing and never scrolls, a drag lands by where the row is in the scrolled list, a
// button works on its own row, and a drag held in a band scrolls and drops at the offset
// reached.
TEST_F(Liste, KaydirilmisListedeHerHareket) {
    constexpr int N = 30;
    enum Hareket { yerinde, kaydir, yukari_dugmesi, alt_banda, ust_banda };
    struct Durum {
        const char* ad;
        int centik;
        int satir;     // the row pressed
        Hareket hareket;
        float dy;      // for kaydir: the pointer's move
        int yeni_yer;  // for yerinde, kaydir, the button: the pressed file's place after
    };
    const Durum durumlar[] = {
        {"basılı durmak", 2, 5, yerinde, 0, 5},
        {"sürüklemek", 2, 5, kaydir, 2 * 66, 7},
        {"yukarı sürüklemek", 4, 9, kaydir, -3 * 66 + 10, 6},
        {"yukarı düğmesi", 2, 5, yukari_dugmesi, 0, 4},
        {"alt banda", 1, 3, alt_banda, 0, -1},
        {"üst banda", 5, 10, ust_banda, 0, -1},
    };
    const ui::Kimlik kaydirma = ui::kimlik_uret("liste_p");
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        dosyalar_kur(N);
        durum = ListeDurumu{};
        b.kaydirma_basa(kaydirma);
        dinlen();
        b.fare_konumu(ALAN.x + ALAN.w / 2, T + V / 2);
        b.tekerlek(-90.0f * static_cast<float>(c.centik));
        dinlen();
        const float S0 = b.kaydirma_degeri(kaydirma);
        ASSERT_NEAR(S0, 99.0f * static_cast<float>(c.centik), 0.5f);
        const auto ekranda = [&](ui::Nokta n) { return ui::Nokta{n.x, n.y - S0}; };

        ui::Nokta bas = ekranda(c.hareket == yukari_dugmesi ? dugme(c.satir, 0) : tutamak(c.satir));
        git(bas);
        b.fare_basildi(false);
        kare();
        float py = bas.y;
        if (c.hareket == yerinde || c.hareket == yukari_dugmesi) {
            for (int i = 0; i < 30; ++i) kare();
        } else {
            py = c.hareket == kaydir ? bas.y + c.dy : c.hareket == alt_banda ? T + V - 10 : T + 10;
            git({bas.x, (bas.y + py) / 2});
            git({bas.x, py});
            if (c.hareket != kaydir) for (int i = 0; i < 60; ++i) kare();
        }
        birak();

        const auto yeri = [&] {
            const auto s = sira();
            return static_cast<int>(std::find(s.begin(), s.end(), c.satir) - s.begin());
        };
        const float S = b.kaydirma_degeri(kaydirma);
        if (c.hareket == alt_banda || c.hareket == ust_banda) {
            if (c.hareket == alt_banda) EXPECT_GT(S, S0 + 100);
            else EXPECT_LT(S, S0 - 100);
            const float tutma = bas.y - (T + 66 * static_cast<float>(c.satir) - S0);
            const int yuva = std::clamp(static_cast<int>((py - T + S - tutma + 33) / 66), 0, N - 1);
            EXPECT_EQ(yeri(), yuva);
            EXPECT_NE(yuva, c.satir);
        } else {
            EXPECT_EQ(yeri(), c.yeni_yer);
            if (c.hareket != kaydir) {
                EXPECT_NEAR(S, S0, 0.5f);
            }
        }
    }
}

TEST_F(Liste, BirakinincaNumaralarYeniSirayiGosterir) {
    dosyalar_kur(3);
    kare();
    bas(tutamak(0));
    git({tutamak(0).x, tutamak(0).y + 2 * 66});
    birak();
    ASSERT_EQ(sira(), (std::vector<int>{1, 2, 0}));
    kare();
    // Each badge shows the entry's list position, next to its name.
    const auto s = yazilar();
    for (int i = 0; i < 3; ++i) {
        const auto ad = std::find(s.begin(), s.end(), tov::genislet(std::to_string(sira()[i]) + ".pdf"));
        ASSERT_NE(ad, s.end());
        EXPECT_EQ(*(ad - 1), tov::genislet(std::to_string(i + 1)));
    }
}

// Held in the band at the view's bottom the list scrolls every frame, faster deeper in
// the band, and stops at the end of the content.
TEST_F(Liste, KenaraSuruklemeKaydirir) {
    dosyalar_kur(30);
    const ui::Kimlik kaydirma = ui::kimlik_uret("liste_p");
    kare();
    bas(tutamak(0));
    git({tutamak(0).x, T + V - 25});  // 5 into the band
    for (int i = 0; i < 10; ++i) kare();
    const float sig = b.kaydirma_degeri(kaydirma);
    EXPECT_GT(sig, 0);
    git({tutamak(0).x, T + V - 5});  // 25 into the band
    for (int i = 0; i < 10; ++i) kare();
    EXPECT_GT(b.kaydirma_degeri(kaydirma) - sig, 2 * sig) << sig;
    for (int i = 0; i < 1000; ++i) kare();
    const float en_cok = 66 * 30 + 4 - V;
    EXPECT_NEAR(b.kaydirma_degeri(kaydirma), en_cok, 0.5f);
    birak();
    EXPECT_EQ(sira().back(), 0);  // dropped at the bottom: the last slot
}

TEST_F(Liste, DugmelerTasirVeKaldirir) {
    dosyalar_kur(3);
    kare();
    tikla(dugme(0, 0));  // up on the first row: disabled
    EXPECT_EQ(sira(), (std::vector<int>{0, 1, 2}));
    tikla(dugme(2, 1));  // down on the last row: disabled
    EXPECT_EQ(sira(), (std::vector<int>{0, 1, 2}));
    tikla(dugme(0, 1));
    EXPECT_EQ(sira(), (std::vector<int>{1, 0, 2}));
    EXPECT_TRUE(degisti);
    dinlen();  // the rows glide to their new places
    tikla(dugme(2, 0));
    EXPECT_EQ(sira(), (std::vector<int>{1, 2, 0}));
    dinlen();

    // Removing forgets the file's records: asked again, it is read again.
    isle();
    ASSERT_EQ(k.acilislar[u"/k/2.pdf"], 1);
    tikla(dugme(1, 2));
    EXPECT_EQ(sira(), (std::vector<int>{1, 0}));
    EXPECT_FALSE(servis.belge_bilgisi(u"/k/2.pdf").hazir);
}

// A slow click on a row's button: the row stays lit while its button is held, so the
// button is still there for the release.
TEST_F(Liste, UzunBasilanDugmeYineTiklar) {
    dosyalar_kur(3);
    git(dugme(0, 1));
    bas(dugme(0, 1));
    for (int i = 0; i < 60; ++i) kare();  // a second with the button held
    birak();
    EXPECT_EQ(sira(), (std::vector<int>{1, 0, 2}));
}

TEST_F(Liste, DugmeAlanindaBasmaSuruklemeBaslatmaz) {
    dosyalar_kur(3);
    kare();
    const ui::Nokta n = dugme(0, 2);
    bas({n.x - 36 - 34, n.y});  // left of the buttons, right of the grip area's end
    EXPECT_EQ(durum.basilan, -1);
    git({n.x - 70, n.y + 3 * 66});
    birak();
    EXPECT_EQ(sira(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Liste, OlguSatiri) {
    dosyalar = {{u"/k/12.pdf", 2048, 0}, {u"/k/bozuk.pdf", 0, 0}};
    kare();
    EXPECT_TRUE(yazi_var(u"…"));
    isle();
    kare();
    EXPECT_TRUE(yazi_var(u"12 sayfa  ·  " + tov::genislet(tov::boyut_metni(2048))));
    const std::u16string hata = u"“bozuk.pdf” okunamadı. Dosya bozuk veya PDF değil.";
    bool tehlike_renginde = false;
    for (const auto& y : d.turden(sahte::Tur::yazi)) {
        if (y.metin == hata) {
            const auto t = b.tema.renkler[12];
            tehlike_renginde = y.renk.r == t.r && y.renk.g == t.g && y.renk.b == t.b;
        }
    }
    EXPECT_TRUE(tehlike_renginde);

    resimler = true;
    dosyalar = {{u"/k/foto.jpg", 3'500'000, 0}};
    kare();
    isle();
    kare();
    EXPECT_TRUE(yazi_var(u"1920 × 1080  ·  " + tov::genislet(tov::boyut_metni(3'500'000))));
}

}  // namespace
