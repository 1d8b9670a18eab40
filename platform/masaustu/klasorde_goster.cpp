/*
 * Asks the file manager over D-Bus to show an item and falls back to opening the parent folder.
 * Without a bus the fallback runs inside the call; otherwise a watcher waits for the reply and
 * runs it only on an error, which includes a timeout.
 */
#include "platform/masaustu/klasorde_goster.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

#include "platform/masaustu/dosya_acma.h"
#include "platform/dosyalar/dosya_adresi.h"

namespace platform {
namespace {

constexpr int ZAMAN_ASIMI_MS = 5000;  // a file manager that is slow to start still counts

void ust_klasoru_ac(const std::string& yol, const std::function<void()>& olmadi) {
    const std::size_t ayirac = yol.rfind('/');
    // "/a/b.pdf" gives "/a", "/b.pdf" gives "/" rather than an empty string, and "b.pdf" gives
    // ".".
    const std::string klasor = ayirac == std::string::npos ? "." : ayirac == 0 ? "/" : yol.substr(0, ayirac);
    if (!varsayilan_programla_ac(klasor) && olmadi) olmadi();
}

}  // namespace

void klasorde_goster(std::string_view yol, std::function<void()> olmadi) {
    // The reply comes after this function has returned, when the caller's view may no longer be
    // valid, so the path is copied.
    std::string yerel(yol);
    QDBusConnection veriyolu = QDBusConnection::sessionBus();
    if (!veriyolu.isConnected()) {
        ust_klasoru_ac(yerel, olmadi);
        return;
    }
    QDBusMessage cagri = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    cagri << QStringList{QString::fromLatin1(dosya_adresi(yerel).toEncoded())} << QString();
    auto* izleyici = new QDBusPendingCallWatcher(veriyolu.asyncCall(cagri, ZAMAN_ASIMI_MS));
    QObject::connect(izleyici, &QDBusPendingCallWatcher::finished, izleyici,
                     [yerel = std::move(yerel), olmadi = std::move(olmadi)](QDBusPendingCallWatcher* w) {
                         if (w->isError()) ust_klasoru_ac(yerel, olmadi);
                         // The watcher has no parent and must free itself; deletion is deferred
                         // because its own signal is still being delivered.
                         w->deleteLater();
                     });
}

}  // namespace platform
