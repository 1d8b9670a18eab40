#include "sahte_portal.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>

namespace {

const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString NESNE = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ARAYUZ = QStringLiteral("org.freedesktop.portal.Settings");
const QString GORUNUM = QStringLiteral("org.freedesktop.appearance");
const QString RENK_DUZENI = QStringLiteral("color-scheme");
const QString BAGLANTI = QStringLiteral("sahte-portal");

}  // namespace

OzelVeriYolu::OzelVeriYolu() {
    const QString ayar = klasor_.filePath(QStringLiteral("oturum.conf"));
    QFile dosya(ayar);
    EXPECT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(klasor_.path()) +
                "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                "<allow own=\"*\"/></policy></busconfig>");
    dosya.close();
    surec_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + ayar,
                                                 QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address=1")});
    EXPECT_TRUE(surec_.waitForStarted(5000)) << "dbus-daemon could not be started";
    while (!surec_.canReadLine() && surec_.waitForReadyRead(5000)) {
    }
    adres = QString::fromUtf8(surec_.readLine()).trimmed();
    EXPECT_FALSE(adres.isEmpty());
    ::setenv("DBUS_SESSION_BUS_ADDRESS", adres.toUtf8().constData(), 1);
}

OzelVeriYolu::~OzelVeriYolu() { kapat(); }

void OzelVeriYolu::kapat() {
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.kill();
    surec_.waitForFinished(5000);
}

SahtePortal::SahtePortal(const QString& adres)
    : bag_(QDBusConnection::connectToBus(adres, BAGLANTI)) {
    is_parcacigi_.start();
    moveToThread(&is_parcacigi_);
    EXPECT_TRUE(bag_.registerVirtualObject(NESNE, this));
    EXPECT_TRUE(bag_.registerService(PORTAL));
}

SahtePortal::~SahtePortal() {
    QDBusConnection::disconnectFromBus(BAGLANTI);
    is_parcacigi_.quit();
    is_parcacigi_.wait();
}

void SahtePortal::duyur(const QString& ad_alani, const QString& anahtar, unsigned deger) {
    QDBusMessage sinyal = QDBusMessage::createSignal(NESNE, ARAYUZ, QStringLiteral("SettingChanged"));
    sinyal << ad_alani << anahtar << QVariant::fromValue(QDBusVariant(QVariant(deger)));
    EXPECT_TRUE(bag_.send(sinyal));
}

void SahtePortal::renk_duzenini_duyur(unsigned deger) {
    renk_duzeni = deger;
    duyur(GORUNUM, RENK_DUZENI, deger);
}

bool SahtePortal::handleMessage(const QDBusMessage& mesaj, const QDBusConnection& bag) {
    if (mesaj.interface() != ARAYUZ || mesaj.member() != QStringLiteral("Read")) return false;
    const QList<QVariant> args = mesaj.arguments();
    if (args.size() != 2 || args[0].toString() != GORUNUM || args[1].toString() != RENK_DUZENI) {
        bag.send(mesaj.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                        QStringLiteral("Requested setting not found")));
        return true;
    }
    const QDBusVariant deger(QVariant(renk_duzeni.load()));
    bag.send(mesaj.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(deger)))));
    return true;
}
