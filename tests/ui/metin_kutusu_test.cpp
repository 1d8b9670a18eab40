// The text box on the real window and edit child (offscreen platform), typed into with QtTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/pencere/pencere.h"
#include "platform/pencere/qt_pencere.h"
#include "ui/baglam.h"
#include "ui/kimlik.h"

namespace {

const ui::Kimlik KUTU = ui::kimlik_uret("aralik");

struct PencereDuzenegi {
    platform::Pencere pencere;
    ui::Baglam b;
    std::u16string metin;
    bool cizilsin = true;
    std::vector<bool> yanitlar;             // what metin_kutusu answered, frame by frame
    std::vector<platform::Mesaj> tuslar;    // key records that reached the window procedure
    bool giris_goruldu = false;             // a frame saw tus_basildi(Enter)
    bool kacis_goruldu = false;             // a frame saw tus_basildi(Escape)

    PencereDuzenegi() {
        pencere.islev_ayarla([this](platform::Pencere&, const platform::Mesaj& m) {
            if (m.tur == platform::MesajTuru::ciz) b.kare([this] { ciz(); });
            if (m.tur == platform::MesajTuru::tus) tuslar.push_back(m);
        });
        pencere.boyut_ayarla(400, 200);
        b.kur(pencere);
        b.tema = ui::acik_tema();
        pencere.goster();
        QWidget* w = platform::qt_penceresi(pencere);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        kare();
    }

    void ciz() {
        giris_goruldu = giris_goruldu || b.tus_basildi(platform::TUS_GIRIS);
        kacis_goruldu = kacis_goruldu || b.tus_basildi(platform::TUS_KACIS);
        if (cizilsin)
            yanitlar.push_back(b.metin_kutusu(KUTU, {20, 30, 200, 36}, metin, u"örn. 1-3", false));
        if (ikincisi) b.metin_kutusu(ui::kimlik_uret("ikinci"), {20, 90, 200, 36}, ikinci, u"", hata);
    }
    bool ikincisi = false, hata = false;
    std::u16string ikinci = u"2, 4-7";

    void kare() { pencere.simdi_ciz(); }
    // Every waiting event (a frame asked for by typing, deferred deletions).
    void isle() {
        platform::olaylari_isle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QList<QLineEdit*> editler() {
        return platform::qt_penceresi(pencere)->findChildren<QLineEdit*>();
    }
    QLineEdit* edit() {
        auto hepsi = editler();
        return hepsi.size() == 1 ? hepsi.front() : nullptr;
    }
    QLineEdit* odaklanmis_edit() {
        QLineEdit* e = edit();
        if (!e) return nullptr;
        e->setFocus(Qt::MouseFocusReason);
        return e;
    }
    int dogru_sayisi() const {
        int n = 0;
        for (bool y : yanitlar) n += y;
        return n;
    }
};

TEST(MetinKutusu, YerlesimVeGorunum) {
    PencereDuzenegi d;
    QLineEdit* e = d.edit();
    ASSERT_TRUE(e);
    // 10 DIPs in from each side, 19 high, centred: (30, 48 − 9, 180, 19) at scale 1.
    EXPECT_EQ(e->geometry(), QRect(30, 39, 180, 19));
    EXPECT_FALSE(e->hasFrame());
    EXPECT_EQ(e->placeholderText(), QString::fromUtf8("örn. 1-3"));
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(0xff, 0xff, 0xff));
    EXPECT_EQ(e->palette().color(QPalette::Text), QColor(0x11, 0x18, 0x27));
    EXPECT_EQ(e->font().family().toStdU16String(), d.b.yazi_ailesi);
}

TEST(MetinKutusu, YazilanBirKezDegistiDerPrograminkiDemez) {
    PencereDuzenegi d;
    QLineEdit* e = d.odaklanmis_edit();
    ASSERT_TRUE(e);
    d.yanitlar.clear();
    QTest::keyClicks(e, "1-3");
    d.isle();  // typing asked for a frame
    ASSERT_FALSE(d.yanitlar.empty());
    d.kare();
    d.kare();
    EXPECT_EQ(d.dogru_sayisi(), 1);
    EXPECT_EQ(d.metin, u"1-3");

    d.yanitlar.clear();
    d.metin = std::u16string(u"5");  // (a move: GCC 12 warns falsely on assigning a literal)
    d.kare();
    d.kare();
    EXPECT_EQ(d.dogru_sayisi(), 0);
    EXPECT_EQ(e->text(), QString("5"));
    EXPECT_EQ(d.metin, u"5");
}

TEST(MetinKutusu, GirisBaglamaUlasirEditeUlasmaz) {
    PencereDuzenegi d;
    QLineEdit* e = d.odaklanmis_edit();
    ASSERT_TRUE(e);
    QSignalSpy enter_geldi(e, &QLineEdit::returnPressed);
    QTest::keyClicks(e, "2");
    QTest::keyClick(e, Qt::Key_Return);
    d.isle();
    EXPECT_TRUE(d.giris_goruldu);
    EXPECT_EQ(enter_geldi.count(), 0);
    EXPECT_EQ(e->text(), QString("2"));
    EXPECT_EQ(d.metin, u"2");
    EXPECT_TRUE(d.tuslar.empty());  // handed to the context, not to the window procedure
}

TEST(MetinKutusu, TuslarPencereyeSizmaz) {
    PencereDuzenegi d;
    QLineEdit* e = d.odaklanmis_edit();
    ASSERT_TRUE(e);
    QTest::keyClick(e, Qt::Key_O, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_F5);
    QTest::keyClick(e, Qt::Key_Tab);
    QTest::keyClick(e, Qt::Key_Escape);
    d.isle();
    EXPECT_TRUE(d.tuslar.empty());
    EXPECT_TRUE(d.kacis_goruldu);  // Escape is handed to the context as well
    EXPECT_FALSE(d.giris_goruldu);
    EXPECT_TRUE(e->hasFocus());  // Tab did not move the focus
}

// A press anywhere in the window takes the keys back from the edit, so the screen's keys
// work again; the box's focus ring then fades.
TEST(MetinKutusu, PencereyeBasmakOdagiGeriAlir) {
    PencereDuzenegi d;
    std::int64_t saat = 0;
    d.b.saat = [&saat] { return saat += 100'000'000; };  // frames 0.1 s apart
    QLineEdit* e = d.odaklanmis_edit();
    ASSERT_TRUE(e);
    for (int i = 0; i < 10; ++i) d.kare();
    EXPECT_EQ(d.b.animasyonlar.at(KUTU), 1.0f);
    d.b.fare_konumu(300, 150);
    d.b.fare_basildi(false);
    EXPECT_FALSE(e->hasFocus());
    EXPECT_TRUE(platform::qt_penceresi(d.pencere)->hasFocus());
    d.b.fare_birakildi();
    for (int i = 0; i < 10; ++i) d.kare();
    EXPECT_EQ(d.b.animasyonlar.at(KUTU), 0.0f);
    QTest::keyClick(platform::qt_penceresi(d.pencere), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(d.tuslar.size(), 1u);
    EXPECT_EQ(d.tuslar[0].tus, 'A');
    EXPECT_TRUE(d.tuslar[0].ctrl);
    EXPECT_EQ(e->text(), QString(""));
}

TEST(MetinKutusu, CizilmeyenKutuYokOlurVeMetniyleGeriGelir) {
    PencereDuzenegi d;
    QLineEdit* e = d.odaklanmis_edit();
    ASSERT_TRUE(e);
    QTest::keyClicks(e, "4-6");
    d.isle();
    d.cizilsin = false;
    d.kare();
    d.isle();
    EXPECT_TRUE(d.b.metin_kutulari.empty());
    EXPECT_TRUE(d.editler().empty());
    EXPECT_TRUE(platform::qt_penceresi(d.pencere)->hasFocus());  // the focus went back

    d.cizilsin = true;
    d.yanitlar.clear();
    d.kare();
    ASSERT_TRUE(d.edit());
    EXPECT_EQ(d.edit()->text(), QString("4-6"));
    EXPECT_EQ(d.dogru_sayisi(), 0);
}

TEST(MetinKutusu, DpiDegisinceYaziTipiYenilenir) {
    PencereDuzenegi d;
    QLineEdit* e = d.edit();
    ASSERT_TRUE(e);
    EXPECT_DOUBLE_EQ(e->font().pointSizeF(), 13 * 72.0 / 96);  // trunc(13.5) device pixels
    d.b.dpi_ayarla(144);
    d.kare();
    EXPECT_DOUBLE_EQ(e->font().pointSizeF(), 20 * 72.0 / 96);  // trunc(13.5 × 1.5)
}

// The edit shows the palette's colours inside the drawn box; with TOVUSKE_KARE_KLASORU set
// the window, edits included, is written there for a person to look at.
TEST(MetinKutusu, EditPaletinRenkleriyle) {
    for (bool koyu : {false, true}) {
        PencereDuzenegi d;
        d.ikincisi = true;
        d.hata = koyu;
        d.b.tema = koyu ? ui::koyu_tema() : ui::acik_tema();
        QLineEdit* e = d.odaklanmis_edit();
        ASSERT_TRUE(e);
        for (int i = 0; i < 30; ++i) d.kare();  // the focus halo eases in
        QWidget* w = platform::qt_penceresi(d.pencere);
        const QImage resim = w->grab().toImage();
        const ui::Renk yuzey = d.b.tema.renkler[1];
        const QColor beklenen(static_cast<int>(yuzey.r * 255), static_cast<int>(yuzey.g * 255),
                              static_cast<int>(yuzey.b * 255));
        EXPECT_EQ(resim.pixelColor(e->geometry().right() - 2, e->geometry().center().y()), beklenen);
        if (const char* klasor = std::getenv("TOVUSKE_KARE_KLASORU")) {
            EXPECT_TRUE(resim.save(QString(klasor) + (koyu ? "/metin_kutusu_koyu.png"
                                                            : "/metin_kutusu_acik.png")));
        }
    }
}

}  // namespace
