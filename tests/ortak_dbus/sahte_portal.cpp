/*
 * Answers one settings query over D-Bus and emits change signals on its own connection.
 * handleMessage runs on the worker thread while a test sets and announces values from its own, so
 * the atomic renk_duzeni is what the two share.
 */
#include "sahte_portal.h"

#include <gtest/gtest.h>

#include <QDBusMessage>
#include <QDBusVariant>

namespace {

const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString NESNE = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ARAYUZ = QStringLiteral("org.freedesktop.portal.Settings");
const QString GORUNUM = QStringLiteral("org.freedesktop.appearance");
const QString RENK_DUZENI = QStringLiteral("color-scheme");
// Qt keeps connections by name for the whole process, so two live portals would share this one.
const QString BAGLANTI = QStringLiteral("sahte-portal");

}  // namespace

SahtePortal::SahtePortal(const QString& adres)
    : bag_(QDBusConnection::connectToBus(adres, BAGLANTI)) {
    is_parcacigi_.start();
    moveToThread(&is_parcacigi_);
    EXPECT_TRUE(bag_.registerVirtualObject(NESNE, this));
    // The name is claimed last, so a client that sees the service also finds the object.
    EXPECT_TRUE(bag_.registerService(PORTAL));
}

SahtePortal::~SahtePortal() {
    // Disconnecting first stops new calls; the thread must then have finished before its QThread
    // member is destroyed.
    QDBusConnection::disconnectFromBus(BAGLANTI);
    is_parcacigi_.quit();
    is_parcacigi_.wait();
}

void SahtePortal::duyur(const QString& ad_alani, const QString& anahtar, unsigned deger) {
    QDBusMessage sinyal = QDBusMessage::createSignal(NESNE, ARAYUZ, QStringLiteral("SettingChanged"));
    // One variant around the number here, unlike the two in the answer to Read.
    sinyal << ad_alani << anahtar << QVariant::fromValue(QDBusVariant(QVariant(deger)));
    EXPECT_TRUE(bag_.send(sinyal));
}

void SahtePortal::renk_duzenini_duyur(unsigned deger) {
    // Stored before the signal goes out, so a listener that reacts with Read gets the new value.
    renk_duzeni = deger;
    duyur(GORUNUM, RENK_DUZENI, deger);
}

bool SahtePortal::handleMessage(const QDBusMessage& mesaj, const QDBusConnection& bag) {
    // Returning false leaves the reply to Qt, which sends its own error.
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
