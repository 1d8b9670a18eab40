// File intake as a table: which paths go to which tool, when the chooser opens, and the
// sentence of every refusal; then the two dialogs with a fake in the system's place.
#include <gtest/gtest.h>

#include "tov/metin.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "araclar/araclar.h"
#include "ortak/gecici_ayar_yeri.h"
#include "platform/masaustu/ayarlar.h"
#include "sahte_arac.h"
#include "tov/cikti.h"
#include "uygulama/uygulama.h"

namespace {

using Yollar = std::vector<std::u16string>;

// Feeds path lists to dosyalari_al from a chosen starting state and compares the open tool, the
// pending chooser and the toast with a table row. Each row gets its own Uygulama with recording
// tools, so nothing carries over between rows. The later tests go through dosya_sec and
// klasor_sec, where a fixture puts SahtePencere behind dosya_penceresi and keeps a pointer to it
// for setting answers and reading requests. An answer must be set before the call, because the
// fake returns it within that same call.
constexpr int ANA_EKRAN = -1;

// Rows fill these fields by position, so a field inserted in the middle shifts the values after
// it. tur is compared just for rows that expect a toast, and rows that expect an error name it.
struct Durum {
    const char* ad;
    int acik = ANA_EKRAN;    // the tool open before
    bool is_var = false;     // a job runs
    Yollar bekleyen;         // secim_bekleyen before
    Yollar yollar;           // handed to intake
    int sonra = ANA_EKRAN;   // the tool open after
    Yollar verilen;          // what that tool's dosya_ekle got (nothing when empty)
    Yollar bekleyen_sonra;   // secim_bekleyen after
    std::u16string bildirim; // the toast, if any
    std::int32_t tur = BILDIRIM_BILGI;
};

const std::u16string TASINAMAZ = u"İşlem sürerken dosya eklenemez.";
const std::u16string PDF_ISTER = u"Bu araç PDF dosyalarıyla çalışır.";
const std::u16string RESIM_ISTER = u"Bu araç resimlerle (JPG, PNG…) çalışır.";
const std::u16string DESTEKSIZ = u"Bu dosyalar desteklenmiyor. PDF veya resim (JPG, PNG…) bırakın.";

const Durum DURUMLAR[] = {
    {"uc PDF birlestirmeye, birakma sirasiyla", ANA_EKRAN, false, {},
     {u"/d/c.pdf", u"/d/a.pdf", u"/d/b.PDF"}, ARAC_BIRLESTIR, {u"/d/c.pdf", u"/d/a.pdf", u"/d/b.PDF"}, {}, u""},
    {"tek PDF secimi acar", ANA_EKRAN, false, {}, {u"/d/a.pdf"}, ANA_EKRAN, {}, {u"/d/a.pdf"}, u""},
    {"iki resim resim aracina", ANA_EKRAN, false, {}, {u"/d/b.png", u"/d/a.JPG"}, ARAC_RESIM,
     {u"/d/b.png", u"/d/a.JPG"}, {}, u""},
    {"PDF ile resimler: secim, resimler sessizce gider", ANA_EKRAN, false, {},
     {u"/d/r1.jpg", u"/d/a.pdf", u"/d/r2.png"}, ANA_EKRAN, {}, {u"/d/a.pdf"}, u""},
    {"metin dosyasi reddedilir", ANA_EKRAN, false, {}, {u"/d/not.txt"}, ANA_EKRAN, {}, {}, DESTEKSIZ,
     BILDIRIM_HATA},
    {"dort birimlik .pdf PDF degil", ANA_EKRAN, false, {}, {u".pdf", u"/d/A.PDF"}, ANA_EKRAN, {},
     {u"/d/A.PDF"}, u""},
    {"is surerken ana ekranda", ANA_EKRAN, true, {}, {u"/d/a.pdf", u"/d/b.pdf"}, ANA_EKRAN, {}, {},
     TASINAMAZ},
    {"is surerken aracta", ARAC_SIL, true, {}, {u"/d/a.pdf"}, ARAC_SIL, {}, {}, TASINAMAZ},
    {"silme araci PDF'leri alir, metni sayar", ARAC_SIL, false, {}, {u"/d/a.pdf", u"/d/x.txt", u"/d/b.pdf"},
     ARAC_SIL, {u"/d/a.pdf", u"/d/b.pdf"}, {}, u"Desteklenmeyen 1 dosya atlandı."},
    {"silme araci resmi reddeder", ARAC_SIL, false, {}, {u"/d/a.png"}, ARAC_SIL, {}, {}, PDF_ISTER,
     BILDIRIM_HATA},
    {"resim araci resimleri alir, PDF'i sayar", ARAC_RESIM, false, {},
     {u"/d/a.pdf", u"/d/1.png", u"/d/2.tiff", u"/d/3.jpe"}, ARAC_RESIM, {u"/d/1.png", u"/d/2.tiff", u"/d/3.jpe"},
     {}, u"Desteklenmeyen 1 dosya atlandı."},
    {"resim araci PDF'i reddeder", ARAC_RESIM, false, {}, {u"/d/a.pdf"}, ARAC_RESIM, {}, {}, RESIM_ISTER,
     BILDIRIM_HATA},
    {"bekleyen secim yeni PDF ile degisir", ANA_EKRAN, false, {u"/d/eski.pdf"}, {u"/d/yeni.pdf"}, ANA_EKRAN,
     {}, {u"/d/yeni.pdf"}, u""},
    {"bekleyen secimin altinda arac acilmaz", ANA_EKRAN, false, {u"/d/eski.pdf"}, {u"/d/a.pdf", u"/d/b.pdf"},
     ARAC_BIRLESTIR, {u"/d/a.pdf", u"/d/b.pdf"}, {}, u""},
    {"bekleyen secim resimlerle kapanir", ANA_EKRAN, false, {u"/d/eski.pdf"}, {u"/d/a.png"}, ARAC_RESIM,
     {u"/d/a.png"}, {}, u""},
    {"reddedilen birakma bekleyen secime dokunmaz", ANA_EKRAN, false, {u"/d/eski.pdf"}, {u"/d/x.txt"},
     ANA_EKRAN, {}, {u"/d/eski.pdf"}, DESTEKSIZ, BILDIRIM_HATA},
};

TEST(DosyaAlimi, Yonlendirme) {
    for (const Durum& d : DURUMLAR) {
        SCOPED_TRACE(d.ad);
        Uygulama u;
        // The fakes must be in place first, since tools are looked up by index below.
        sahte_araclari_kur(u);
        if (d.acik != ANA_EKRAN) u.araci_ac(u.araclar.at(d.acik).get());
        // Set by hand, so the row sees a busy application without a job thread to wait for.
        u.calisiyor = d.is_var;
        u.secim_bekleyen = d.bekleyen;
        u.dosyalari_al(d.yollar);

        EXPECT_EQ(u.gecerli_arac, d.sonra == ANA_EKRAN ? nullptr : u.araclar.at(d.sonra).get());
        for (int i = 0; i < ARAC_SAYISI; ++i) {
            const auto& eklenenler = sahte_arac(u, i).eklenenler;
            // ANA_EKRAN is -1 and matches no index, so a row ending on the home screen requires
            // that no tool received anything.
            if (i == d.sonra && !d.verilen.empty()) {
                // eklenenler holds one entry per call, not per file: three PDFs must arrive as one
                // entry of three paths. The assertion also guards the index on the next line.
                ASSERT_EQ(eklenenler.size(), 1u);
                EXPECT_EQ(eklenenler[0], d.verilen);
            } else {
                EXPECT_TRUE(eklenenler.empty()) << "tool " << i;
            }
        }
        EXPECT_EQ(u.secim_bekleyen, d.bekleyen_sonra);
        if (d.bildirim.empty()) {
            EXPECT_TRUE(u.bildirimler.empty());
        } else {
            ASSERT_EQ(u.bildirimler.size(), 1u);
            EXPECT_EQ(u.bildirimler[0].metin, d.bildirim);
            EXPECT_EQ(u.bildirimler[0].tur, d.tur);
        }
    }
}

// Files given to the open tool close the finish screen, but the tool's own count of closed results
// must stay at 0.
TEST(DosyaAlimi, AracaVerilenDosyaBitisEkraniniKapatir) {
    Uygulama u;
    sahte_araclari_kur(u);
    u.araci_ac(u.araclar.at(ARAC_SIL).get());
    u.gosterilen_sonuc = IsSonucu{};
    u.dosyalari_al({u"/d/a.pdf"});
    EXPECT_FALSE(u.gosterilen_sonuc);
    EXPECT_EQ(sahte_arac(u, ARAC_SIL).sonuc_kapandi_sayisi, 0);
    EXPECT_EQ(sahte_arac(u, ARAC_SIL).eklenenler.size(), 1u);
}

// Stands in for the system's dialogs: records what it was asked and answers as told.
struct SahtePencere : platform::DosyaPenceresi {
    std::vector<platform::DosyaSecimi> sorulan;
    std::vector<std::u16string> klasor_basliklari;
    Yollar dosya_yaniti;
    std::optional<std::u16string> klasor_yaniti;
    std::function<void()> acikken;  // what happens while the dialog is open

    std::vector<std::string> dosya_sec(const platform::DosyaSecimi& secim) override {
        sorulan.push_back(secim);
        // Runs after the request is recorded and before the answer is built, still inside the
        // caller's dosya_sec, so it can change the application under an open dialog.
        if (acikken) acikken();
        std::vector<std::string> yollar;
        // The interface returns narrow strings while the tests compare UTF-16 paths, so the
        // application has to convert them back. An empty dosya_yaniti gives an empty list, which
        // stands for a cancelled dialog.
        for (const auto& y : dosya_yaniti) yollar.push_back(tov::daralt(y));
        return yollar;
    }
    std::optional<std::string> klasor_sec(const std::u16string& baslik) override {
        klasor_basliklari.push_back(baslik);
        // No value means cancelled, which keeps it apart from a chosen folder.
        if (!klasor_yaniti) return std::nullopt;
        return tov::daralt(*klasor_yaniti);
    }
};

struct DosyaSecimi : ::testing::Test {
    Uygulama u;
    // Not owned: u.dosya_penceresi holds the object, so this is valid as long as that is not
    // replaced.
    SahtePencere* pencere = nullptr;
    void SetUp() override {
        sahte_araclari_kur(u);
        auto sahte = std::make_unique<SahtePencere>();
        // Taken before the move, after which sahte is null.
        pencere = sahte.get();
        u.dosya_penceresi = std::move(sahte);
    }
};

// The last row asks for a single image and still expects a dialog with multiple selection; the
// single choice applies to PDFs.
TEST_F(DosyaSecimi, BasliklarVeSuzgecler) {
    const Yollar resimler = {u"jpg", u"jpeg", u"jpe", u"png", u"bmp", u"gif", u"tif", u"tiff"};
    struct {
        bool coklu, pdf;
        std::u16string baslik, filtre;
        Yollar uzantilar;
        bool coklu_secim;
    } const durumlar[] = {
        {false, true, u"PDF dosyası seçin", u"PDF dosyaları", {u"pdf"}, false},
        {true, true, u"PDF dosyalarını seçin", u"PDF dosyaları", {u"pdf"}, true},
        {true, false, u"Resimleri seçin", u"Resimler", resimler, true},
        {false, false, u"Resimleri seçin", u"Resimler", resimler, true},
    };
    // dosya_yaniti is empty here, so these calls end as cancelled and leave just the recorded
    // requests, in table order.
    for (const auto& d : durumlar) u.dosya_sec(d.coklu, d.pdf);
    ASSERT_EQ(pencere->sorulan.size(), std::size(durumlar));
    for (std::size_t i = 0; i < std::size(durumlar); ++i) {
        EXPECT_EQ(pencere->sorulan[i].baslik, durumlar[i].baslik);
        EXPECT_EQ(pencere->sorulan[i].filtre_adi, durumlar[i].filtre);
        EXPECT_EQ(pencere->sorulan[i].uzantilar, durumlar[i].uzantilar);
        EXPECT_EQ(pencere->sorulan[i].coklu, durumlar[i].coklu_secim);
    }
}

// Digits compare as numbers and case is ignored, giving 2, 2, 3, 10. A plain comparison would put
// Belge3 first and belge10 before belge2. The file chosen twice stays twice, and the sorting
// applies to the dialog, as dropped files keep their order.
TEST_F(DosyaSecimi, SecilenlerDogalSirayla) {
    u.araci_ac(u.araclar.at(ARAC_BIRLESTIR).get());
    u.gosterilen_sonuc = IsSonucu{};
    pencere->dosya_yaniti = {u"/d/belge10.pdf", u"/d/Belge3.pdf", u"/d/belge2.pdf", u"/d/belge2.pdf"};
    u.dosya_sec(true, true);
    ASSERT_EQ(sahte_arac(u, ARAC_BIRLESTIR).eklenenler.size(), 1u);
    EXPECT_EQ(sahte_arac(u, ARAC_BIRLESTIR).eklenenler[0],
              (Yollar{u"/d/belge2.pdf", u"/d/belge2.pdf", u"/d/Belge3.pdf", u"/d/belge10.pdf"}));
    EXPECT_FALSE(u.gosterilen_sonuc);

    // Cancelled: nothing reaches the tool.
    pencere->dosya_yaniti.clear();
    u.dosya_sec(true, true);
    // Still the one entry from the first call; an empty batch would have made it 2.
    EXPECT_EQ(sahte_arac(u, ARAC_BIRLESTIR).eklenenler.size(), 1u);
}

// The PDF was chosen for the delete tool, but the image tool is open when the dialog returns.
// Handing it over then would put a PDF among images, so the choice must reach neither tool.
TEST_F(DosyaSecimi, DiyalogSirasindaAracDegisirseSecimAtilir) {
    u.araci_ac(u.araclar.at(ARAC_SIL).get());
    pencere->dosya_yaniti = {u"/d/a.pdf"};
    // A second start hands over images while the dialog is open.
    pencere->acikken = [this] {
        u.araci_kapat();
        u.dosyalari_al({u"/d/r.png"});
    };
    u.dosya_sec(false, true);
    EXPECT_EQ(u.gecerli_arac, u.araclar.at(ARAC_RESIM).get());
    EXPECT_TRUE(sahte_arac(u, ARAC_SIL).eklenenler.empty());
    EXPECT_EQ(sahte_arac(u, ARAC_RESIM).eklenenler, (std::vector<Yollar>{{u"/d/r.png"}}));
}

TEST_F(DosyaSecimi, KlasorSecimiKaydedilir) {
    const ortak::GeciciAyarYeri yer;
    const std::u16string indirilenler = tov::varsayilan_klasor();
    std::u16string buyuk_harfle = indirilenler;  // another folder on a case-sensitive disk
    // Shifts ASCII letters alone, for example d to D; other characters stay as they are.
    for (char16_t& c : buyuk_harfle)
        if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
    struct {
        std::optional<std::u16string> secilen;
        std::u16string kayit;
    } const durumlar[] = {
        {u"/ev/Çıktılar", u"/ev/Çıktılar"},
        {indirilenler, u""},
        {buyuk_harfle, buyuk_harfle},
        {std::nullopt, u"/onceki"},  // cancelled: nothing changes
    };
    u.tema_secimi = 2;
    for (const auto& d : durumlar) {
        // Set again for each row, so that clearing it for the default folder and keeping it on
        // cancel both show.
        u.kayit_klasoru = u"/onceki";
        pencere->klasor_yaniti = d.secilen;
        u.klasor_sec();
        EXPECT_EQ(u.kayit_klasoru, d.kayit);
        if (d.secilen) {
            // Both values are written, the theme too.
            EXPECT_EQ(platform::ayar_oku("KayitKlasoru"), d.kayit);
            EXPECT_EQ(platform::ayar_oku("Tema"), u"2");
        }
    }
    EXPECT_EQ(pencere->klasor_basliklari.back(), u"Çıktıların kaydedileceği klasör");
}

}  // namespace
