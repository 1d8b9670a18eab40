// Opening a file and showing it in its folder. The file manager is a fake on a private
// session bus, and opening goes to a recorder (the desktop's handler for file URLs), so
// nothing is started on the machine running the tests.
#include "platform/masaustu/klasorde_goster.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QUrl>
#include <functional>
#include <string>

#include "ozel_veri_yolu.h"
#include "platform/masaustu/dosya_acma.h"

namespace {

const QString YONETICI = QStringLiteral("org.freedesktop.FileManager1");
const QString YONETICI_YOLU = QStringLiteral("/org/freedesktop/FileManager1");

class AcmaKaydi : public QObject {
    Q_OBJECT
public:
    QList<QUrl> acilanlar;
public slots:
    void ac(const QUrl& url) { acilanlar << url; }
};

class SahteDosyaYoneticisi : public QDBusVirtualObject {
public:
    QList<QVariantList> cagrilar;
    bool handleMessage(const QDBusMessage& mesaj, const QDBusConnection& baglanti) override {
        if (mesaj.interface() != YONETICI || mesaj.member() != QLatin1String("ShowItems"))
            return false;
        cagrilar << mesaj.arguments();
        baglanti.send(mesaj.createReply());
        return true;
    }
    QString introspect(const QString&) const override { return {}; }
};

// Handles events until kosul holds; false when five seconds pass first.
bool bekle(const std::function<bool()>& kosul) {
    const QDeadlineTimer son(5000);
    while (!kosul()) {
        if (son.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class KlasordeGoster : public ::testing::Test {
protected:
    // A bus of its own with no service files, so no real file manager can be started on it.
    static void SetUpTestSuite() {
        yol_ = new OzelVeriYolu;
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    }
    static void TearDownTestSuite() { delete yol_; }
    void SetUp() override { QDesktopServices::setUrlHandler(QStringLiteral("file"), &kayit, "ac"); }
    void TearDown() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    AcmaKaydi kayit;
    static inline OzelVeriYolu* yol_ = nullptr;
};

// A name a shell would take apart: it must reach the desktop unchanged.
const std::string TUHAF_YOL = "/tmp/çıktı $(x); a b/rapor 'son'.pdf";

TEST_F(KlasordeGoster, DosyaYoneticisiDosyayiSeciliGosterir) {
    QDBusConnection yonetici =
        QDBusConnection::connectToBus(QString::fromUtf8(qgetenv("DBUS_SESSION_BUS_ADDRESS")),
                                      QStringLiteral("sahte_yonetici"));
    SahteDosyaYoneticisi sahte;
    ASSERT_TRUE(yonetici.registerVirtualObject(YONETICI_YOLU, &sahte));
    ASSERT_TRUE(yonetici.registerService(YONETICI));

    bool olmadi = false;
    platform::klasorde_goster(TUHAF_YOL, [&] { olmadi = true; });
    ASSERT_TRUE(bekle([&] { return !sahte.cagrilar.isEmpty(); }));
    const QString yol = QString::fromStdString(TUHAF_YOL);
    ASSERT_EQ(sahte.cagrilar.front().size(), 2);
    EXPECT_EQ(sahte.cagrilar.front()[0].toStringList(),
              QStringList{QString::fromUtf8(QUrl::fromLocalFile(yol).toEncoded())});
    EXPECT_EQ(sahte.cagrilar.front()[1].toString(), QString());
    QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    EXPECT_TRUE(kayit.acilanlar.isEmpty());  // the answer came, so no folder was opened
    EXPECT_FALSE(olmadi);

    yonetici.unregisterService(YONETICI);
    yonetici.unregisterObject(YONETICI_YOLU);
    QDBusConnection::disconnectFromBus(QStringLiteral("sahte_yonetici"));
}

TEST_F(KlasordeGoster, DosyaYoneticisiYoksaKlasorAcilir) {
    bool olmadi = false;
    platform::klasorde_goster(TUHAF_YOL, [&] { olmadi = true; });
    ASSERT_TRUE(bekle([&] { return !kayit.acilanlar.isEmpty(); }));
    EXPECT_EQ(kayit.acilanlar, QList<QUrl>{QUrl::fromLocalFile(QStringLiteral("/tmp/çıktı $(x); a b"))});
    EXPECT_FALSE(olmadi);
}

// No file manager on the bus and no program to open the folder with (without a handler
// the offscreen platform starts nothing for a file URL): the caller is told, so that the
// user is.
TEST_F(KlasordeGoster, HicbiriAcilmazsaSoylenir) {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    EXPECT_FALSE(platform::varsayilan_programla_ac(TUHAF_YOL));
    bool olmadi = false;
    platform::klasorde_goster(TUHAF_YOL, [&] { olmadi = true; });
    EXPECT_TRUE(bekle([&] { return olmadi; }));
}

TEST_F(KlasordeGoster, DosyaOlduguGibiMasaustuneVerilir) {
    EXPECT_TRUE(platform::varsayilan_programla_ac(TUHAF_YOL));
    const QString yol = QString::fromStdString(TUHAF_YOL);
    EXPECT_EQ(kayit.acilanlar, QList<QUrl>{QUrl::fromLocalFile(yol)});
    EXPECT_EQ(kayit.acilanlar.front().toLocalFile(), yol);
    // A name that is not UTF-8 keeps its byte in the URL.
    EXPECT_TRUE(platform::varsayilan_programla_ac("/tmp/belge\xFD.pdf"));
    ASSERT_EQ(kayit.acilanlar.size(), 2);
    EXPECT_EQ(kayit.acilanlar.back().toEncoded(), "file:///tmp/belge%FD.pdf");
}

}  // namespace

#include "klasorde_goster_test.moc"
