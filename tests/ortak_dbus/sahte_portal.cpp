/*
 * Plays the desktop portal on the bus at the given address, over a named connection and a thread
 * of its own. QtDBus passes method calls on the registered path to handleMessage, which answers
 * the colour scheme's Read itself and hands OpenFile to dosya_sor. The test's thread steers the
 * answers through atomics and a mutex-guarded address list, and reads back the recorded questions.
 * Setting changes go out as signals through duyur.
 */
#include "sahte_portal.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString NESNE = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ARAYUZ = QStringLiteral("org.freedesktop.portal.Settings");
const QString GORUNUM = QStringLiteral("org.freedesktop.appearance");
const QString RENK_DUZENI = QStringLiteral("color-scheme");
// Qt keeps connections by name for the whole process, so two portals alive at once would share
// this one.
const QString BAGLANTI = QStringLiteral("sahte-portal");
const QString DOSYA_SECICI = QStringLiteral("org.freedesktop.portal.FileChooser");

// a(sa(us)) as "name: pattern pattern ..." strings.
QStringList suzgecler(const QVariant& deger) {
    QStringList sonuc;
    // Being const selects the reading overloads of beginArray and beginStructure; the others
    // write.
    const QDBusArgument a = deger.value<QDBusArgument>();
    a.beginArray();
    while (!a.atEnd()) {
        QString ad;
        a.beginStructure();
        a >> ad;
        QStringList desenler;
        a.beginArray();
        while (!a.atEnd()) {
            uint tur = 0;
            QString desen;
            a.beginStructure();
            a >> tur >> desen;
            a.endStructure();
            desenler << desen;
        }
        a.endArray();
        a.endStructure();
        sonuc << ad + QStringLiteral(": ") + desenler.join(QLatin1Char(' '));
    }
    a.endArray();
    return sonuc;
}

}  // namespace

SahtePortal::SahtePortal(const QString& adres)
    : bag_(QDBusConnection::connectToBus(adres, BAGLANTI)) {
    is_parcacigi_.start();
    // Done before registering, so that no call is handled on the constructing thread.
    moveToThread(&is_parcacigi_);
    EXPECT_TRUE(bag_.registerVirtualObject(NESNE, this));
    // The name comes last: a client that sees it finds the object already in place.
    EXPECT_TRUE(bag_.registerService(PORTAL));
}

SahtePortal::~SahtePortal() {
    QDBusConnection::disconnectFromBus(BAGLANTI);
    // The thread must have ended before its QThread member is destroyed, as destroying a running
    // one aborts the program.
    is_parcacigi_.quit();
    is_parcacigi_.wait();
}

void SahtePortal::duyur(const QString& ad_alani, const QString& anahtar, unsigned deger) {
    QDBusMessage sinyal = QDBusMessage::createSignal(NESNE, ARAYUZ, QStringLiteral("SettingChanged"));
    // The signal wraps the value in one variant, unlike Read's reply with two.
    sinyal << ad_alani << anahtar << QVariant::fromValue(QDBusVariant(QVariant(deger)));
    EXPECT_TRUE(bag_.send(sinyal));
}

void SahtePortal::renk_duzenini_duyur(unsigned deger) {
    // Stored before the signal leaves, so a client that reads again on hearing it gets the new
    // value.
    renk_duzeni = deger;
    duyur(GORUNUM, RENK_DUZENI, deger);
}

void SahtePortal::dosya_adresleri_ayarla(const QStringList& adresler) {
    std::lock_guard<std::mutex> k(kilit_);
    dosya_adresleri_ = adresler;
}

std::vector<SahtePortal::DosyaSorusu> SahtePortal::dosya_sorulari() const {
    std::lock_guard<std::mutex> k(kilit_);
    return dosya_sorulari_;
}

bool SahtePortal::dosya_sor(const QDBusMessage& mesaj, const QDBusConnection& bag) {
    // False leaves the call to QtDBus, which answers it with an error.
    if (!dosya_secici) return false;
    const QList<QVariant> args = mesaj.arguments();
    if (args.size() != 3) return false;
    DosyaSorusu soru{args[0].toString(), args[1].toString(), qdbus_cast<QVariantMap>(args[2])};
    if (soru.secenekler.contains(QStringLiteral("filters")))
        soru.secenekler[QStringLiteral("filters")] = suzgecler(soru.secenekler.value(QStringLiteral("filters")));
    // The sender ":1.42" becomes "1_42", so with the token "t" the handle ends in
    // "/request/1_42/t", a path the client can work out before it calls.
    QString gonderen = mesaj.service().mid(1);
    gonderen.replace(QLatin1Char('.'), QLatin1Char('_'));
    const QString tutamac = NESNE + QStringLiteral("/request/") + gonderen + QLatin1Char('/') +
                            soru.secenekler.value(QStringLiteral("handle_token")).toString();
    QStringList adresler;
    {
        // Recorded before any answer goes out, so a test that has its answer also finds the
        // question; the lock is released before sending.
        std::lock_guard<std::mutex> k(kilit_);
        dosya_sorulari_.push_back(soru);
        adresler = dosya_adresleri_;
    }
    bag.send(mesaj.createReply(QVariant::fromValue(QDBusObjectPath(tutamac))));
    QDBusMessage yanit = QDBusMessage::createSignal(tutamac, QStringLiteral("org.freedesktop.portal.Request"),
                                                    QStringLiteral("Response"));
    yanit << dosya_kodu.load() << QVariantMap{{QStringLiteral("uris"), adresler}};
    bag.send(yanit);
    return true;
}

bool SahtePortal::handleMessage(const QDBusMessage& mesaj, const QDBusConnection& bag) {
    if (mesaj.interface() == DOSYA_SECICI && mesaj.member() == QStringLiteral("OpenFile"))
        return dosya_sor(mesaj, bag);
    if (mesaj.interface() != ARAYUZ || mesaj.member() != QStringLiteral("Read")) return false;
    const QList<QVariant> args = mesaj.arguments();
    if (args.size() != 2 || args[0].toString() != GORUNUM || args[1].toString() != RENK_DUZENI) {
        bag.send(mesaj.createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                        QStringLiteral("Requested setting not found")));
        return true;
    }
    const QDBusVariant deger(QVariant(renk_duzeni.load()));
    // A value of 1 travels as variant(variant(uint32 1)).
    bag.send(mesaj.createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(deger)))));
    return true;
}
