// The system theme against a real, private D-Bus session bus with a small fake desktop
// portal on it: the first answer, live changes as window records, and light without a
// portal or once the bus is gone.
#include "platform/sistem_temasi.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QProcess>
#include <QThread>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/pencere.h"

namespace {

using platform::Mesaj;
using platform::MesajTuru;

const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString NESNE = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ARAYUZ = QStringLiteral("org.freedesktop.portal.Settings");

// A session bus of the test's own, with no services to start on demand.
class OzelVeriYolu {
public:
    OzelVeriYolu() {
        const QString ayar = klasor_.filePath(QStringLiteral("oturum.conf"));
        QFile dosya(ayar);
        EXPECT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write("<busconfig><type>session</type><listen>unix:dir=" +
                    QFile::encodeName(klasor_.path()) +
                    "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                    "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                    "<allow own=\"*\"/></policy></busconfig>");
        dosya.close();
        surec_.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=") + ayar, QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1")});
        EXPECT_TRUE(surec_.waitForStarted(5000));
        while (!surec_.canReadLine() && surec_.waitForReadyRead(5000)) {
        }
        adres = QString::fromUtf8(surec_.readLine()).trimmed();
        EXPECT_FALSE(adres.isEmpty());
        ::setenv("DBUS_SESSION_BUS_ADDRESS", adres.toUtf8().constData(), 1);
    }
    ~OzelVeriYolu() { kapat(); }
    void kapat() {
        if (surec_.state() == QProcess::NotRunning) return;
        surec_.kill();
        surec_.waitForFinished(5000);
    }
    QString adres;

private:
    QTemporaryDir klasor_;
    QProcess surec_;
};

// Answers Read as the real portal does (the value in a variant in a variant) and
// announces changes with SettingChanged. Calls reach it on a thread of its own, since the
// program's read blocks the test's thread.
class SahtePortal final : public QDBusVirtualObject {
public:
    explicit SahtePortal(const QString& adres)
        : bag_(QDBusConnection::connectToBus(adres, QStringLiteral("sahte-portal"))) {
        is_parcacigi_.start();
        moveToThread(&is_parcacigi_);
        EXPECT_TRUE(bag_.registerVirtualObject(NESNE, this));
        EXPECT_TRUE(bag_.registerService(PORTAL));
    }
    ~SahtePortal() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("sahte-portal"));
        is_parcacigi_.quit();
        is_parcacigi_.wait();
    }

    void duyur(const QString& ad_alani, const QString& anahtar, uint deger) {
        QDBusMessage sinyal = QDBusMessage::createSignal(NESNE, ARAYUZ, QStringLiteral("SettingChanged"));
        sinyal << ad_alani << anahtar << QVariant::fromValue(QDBusVariant(QVariant(deger)));
        EXPECT_TRUE(bag_.send(sinyal));
    }

    std::atomic<uint> renk_duzeni = 0;  // handleMessage runs on the bus's own thread

    bool handleMessage(const QDBusMessage& mesaj, const QDBusConnection& bag) override {
        if (mesaj.interface() != ARAYUZ || mesaj.member() != QStringLiteral("Read")) return false;
        const QList<QVariant> args = mesaj.arguments();
        if (args.size() != 2 || args[0].toString() != QStringLiteral("org.freedesktop.appearance") ||
            args[1].toString() != QStringLiteral("color-scheme")) {
            bag.send(mesaj.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                            QStringLiteral("yok")));
            return true;
        }
        const QDBusVariant ic(QVariant(renk_duzeni.load()));
        bag.send(mesaj.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(ic)))));
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

private:
    QDBusConnection bag_;
    QThread is_parcacigi_;
};

struct SistemTemasi : ::testing::Test {
    platform::Pencere pencere;
    int kayitlar = 0;
    void SetUp() override {
        pencere.islev_ayarla([this](platform::Pencere&, const Mesaj& m) {
            if (m.tur == MesajTuru::sistem_temasi) ++kayitlar;
        });
    }
    // Handles events for a while: a change that should come has come by then.
    void isle(int ms = 300) {
        const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < son) {
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

TEST_F(SistemTemasi, PortalinAyariniVeDegisiklikleriniIzler) {
    OzelVeriYolu yol;
    SahtePortal portal(yol.adres);
    portal.renk_duzeni = 1;
    platform::SistemTemasi tema(pencere);
    EXPECT_TRUE(tema.koyu());

    portal.duyur(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
    isle();
    EXPECT_FALSE(tema.koyu());
    EXPECT_EQ(kayitlar, 1);

    // The same value again, and other settings, are no change.
    portal.duyur(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
    portal.duyur(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
    portal.duyur(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
    isle();
    EXPECT_FALSE(tema.koyu());
    EXPECT_EQ(kayitlar, 1);

    portal.duyur(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 1);
    isle();
    EXPECT_TRUE(tema.koyu());
    EXPECT_EQ(kayitlar, 2);

    // "Prefer light" (2) is light.
    portal.duyur(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    isle();
    EXPECT_FALSE(tema.koyu());
    EXPECT_EQ(kayitlar, 3);
}

TEST_F(SistemTemasi, PortalYoksaVeyaVeriYoluGidinceAcik) {
    OzelVeriYolu yol;
    {
        platform::SistemTemasi tema(pencere);  // a bus with no portal on it
        EXPECT_FALSE(tema.koyu());
    }
    yol.kapat();
    isle(100);
    platform::SistemTemasi tema(pencere);
    EXPECT_FALSE(tema.koyu());
    isle(100);
    EXPECT_EQ(kayitlar, 0);
}

}  // namespace
