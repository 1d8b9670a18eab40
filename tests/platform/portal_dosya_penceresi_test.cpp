// The file dialog against a fake desktop portal on a private session bus: what it is
// asked (title, filter, multiple, folder), the chosen URIs back as the system's bytes,
// a cancel, and Qt's own dialog, opened in the Downloads folder, when the portal does not
// answer.
#include "platform/masaustu/portal_dosya_penceresi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <optional>

#include "ortak/ornek_pdf.h"
#include "platform/pencere/pencere.h"
#include "sahte_portal.h"

namespace {

// Stands in for Qt's dialog: records what it was asked.
struct Yedek : platform::DosyaPenceresi {
    int sorulan = 0;
    std::vector<std::string> dosya_sec(const platform::DosyaSecimi&) override {
        ++sorulan;
        return {"/yedek.pdf"};
    }
    std::optional<std::string> klasor_sec(const std::u16string&) override {
        ++sorulan;
        return "/yedek";
    }
};

platform::DosyaSecimi pdf_secimi() {
    platform::DosyaSecimi s;
    s.baslik = u"PDF dosyalarını seçin";
    s.filtre_adi = u"PDF dosyaları";
    s.uzantilar = {u"pdf"};
    s.coklu = true;
    return s;
}

struct PortalDosyaPenceresi : ::testing::Test {
    platform::Pencere pencere;
    OzelVeriYolu yol;
    Yedek* yedek = nullptr;
    std::unique_ptr<platform::DosyaPenceresi> pencere_yap() {
        auto y = std::make_unique<Yedek>();
        yedek = y.get();
        return platform::portal_dosya_penceresi(pencere, std::move(y));
    }
};

TEST_F(PortalDosyaPenceresi, SecilenDosyalarPortaldanGelir) {
    SahtePortal portal(yol.adres);
    // A space, and a Latin-5 byte that is not UTF-8: both reach the program as the bytes.
    portal.dosya_adresleri_ayarla({"file:///ev/a%20b.pdf", "file:///ev/belge%FD.pdf", "https://uzak/x.pdf"});
    auto p = pencere_yap();
    EXPECT_EQ(p->dosya_sec(pdf_secimi()), (std::vector<std::string>{"/ev/a b.pdf", "/ev/belge\xFD.pdf"}));
    EXPECT_EQ(yedek->sorulan, 0);
    const auto sorular = portal.dosya_sorulari();
    ASSERT_EQ(sorular.size(), 1u);
    EXPECT_EQ(sorular[0].baslik, QStringLiteral("PDF dosyalarını seçin"));
    EXPECT_EQ(sorular[0].secenekler.value("multiple"), QVariant(true));
    EXPECT_FALSE(sorular[0].secenekler.value("directory").toBool());
    EXPECT_EQ(sorular[0].secenekler.value("filters").toStringList(), QStringList{"PDF dosyaları: *.pdf *.PDF"});

    portal.dosya_kodu = 1;  // the user cancelled: nothing, and no second dialog
    EXPECT_TRUE(p->dosya_sec(pdf_secimi()).empty());
    EXPECT_EQ(yedek->sorulan, 0);
}

TEST_F(PortalDosyaPenceresi, KlasorSecimi) {
    SahtePortal portal(yol.adres);
    portal.dosya_adresleri_ayarla({"file:///ev/%C3%87%C4%B1kt%C4%B1lar"});
    auto p = pencere_yap();
    EXPECT_EQ(p->klasor_sec(u"Çıktıların kaydedileceği klasör"), std::optional<std::string>("/ev/Çıktılar"));
    const auto sorular = portal.dosya_sorulari();
    ASSERT_EQ(sorular.size(), 1u);
    EXPECT_EQ(sorular[0].baslik, QStringLiteral("Çıktıların kaydedileceği klasör"));
    EXPECT_EQ(sorular[0].secenekler.value("directory"), QVariant(true));
    portal.dosya_kodu = 1;
    EXPECT_EQ(p->klasor_sec(u"x"), std::nullopt);
    EXPECT_EQ(yedek->sorulan, 0);
}

// No portal on the bus, a portal without a file chooser, one that ends the request
// without the user, and no bus at all: Qt's dialog is asked instead.
TEST_F(PortalDosyaPenceresi, PortalCevapVermezseYedekAcilir) {
    const struct {
        const char* durum;
        bool portal_var, dosya_secici;
        unsigned kod;
        bool veri_yolu_var;
    } durumlar[] = {
        {"no portal", false, false, 0, true},
        {"no file chooser", true, false, 0, true},
        {"ended otherwise", true, true, 2, true},
        {"no bus", false, false, 0, false},
    };
    for (const auto& d : durumlar) {
        std::optional<SahtePortal> portal;
        if (d.portal_var) {
            portal.emplace(yol.adres);
            portal->dosya_secici = d.dosya_secici;
            portal->dosya_kodu = d.kod;
        }
        if (!d.veri_yolu_var) yol.kapat();
        auto p = pencere_yap();
        EXPECT_EQ(p->dosya_sec(pdf_secimi()), std::vector<std::string>{"/yedek.pdf"}) << d.durum;
        EXPECT_EQ(p->klasor_sec(u"x"), std::optional<std::string>("/yedek")) << d.durum;
        EXPECT_EQ(yedek->sorulan, 2) << d.durum;
    }
}

// Qt's dialog opens in the folder it is given (the program gives Downloads), for files
// and for a folder alike; when that folder is not there (an account without Downloads),
// in the nearest folder above it that is, with no file name typed in.
TEST(QtDosyaPenceresi, VerilenKlasordeAcilir) {
    platform::Pencere pencere;
    pencere.goster();
    const ortak::GeciciKlasor ev;
    const QString ev_yolu = QDir(QString::fromStdString(ev.yol())).absolutePath();
    const struct {
        std::string verilen;
        QString beklenen;
    } durumlar[] = {
        {ev.yol(), ev_yolu},
        {ev.yol() + "/Downloads", ev_yolu},
        {ev.yol() + "/yok/Downloads", ev_yolu},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.verilen);
        auto p = platform::qt_dosya_penceresi(pencere, d.verilen);
        std::vector<QString> acildigi, yazilan;
        const auto bak_ve_kapat = [&] {
            QTimer::singleShot(50, [&] {
                auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                acildigi.push_back(f ? f->directory().absolutePath() : QString());
                auto* ad = f ? f->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
                yazilan.push_back(ad ? ad->text() : QStringLiteral("?"));
                if (f) f->reject();
            });
        };
        bak_ve_kapat();
        EXPECT_TRUE(p->dosya_sec(pdf_secimi()).empty());
        bak_ve_kapat();
        EXPECT_EQ(p->klasor_sec(u"Çıktıların kaydedileceği klasör"), std::nullopt);
        EXPECT_EQ(acildigi, (std::vector<QString>{d.beklenen, d.beklenen}));
        EXPECT_EQ(yazilan, (std::vector<QString>{QString(), QString()}));
    }
}

}  // namespace
