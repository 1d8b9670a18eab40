/*
 * Sends one asynchronous D-Bus call and leaves a heap-allocated watcher to deal with the reply.
 * The parent folder is opened instead on two paths: at once when the session bus is not connected,
 * or from the watcher when the call ends in an error, a timeout included.
 */
#include "platform/klasorde_goster.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include "platform/dosya_acma.h"

namespace platform {
namespace {

constexpr int ZAMAN_ASIMI_MS = 5000;  // a file manager that is slow to start still counts

void ust_klasoru_ac(const QString& yol) {
    // absolutePath drops the last component: "/a/b.pdf" gives "/a".
    const QString klasor = QFileInfo(yol).absolutePath();
    varsayilan_programla_ac(std::u16string_view(reinterpret_cast<const char16_t*>(klasor.utf16()),
                                                static_cast<std::size_t>(klasor.size())));
}

}  // namespace

void klasorde_goster(std::u16string_view yol) {
    const QString yerel = QString::fromUtf16(yol.data(), static_cast<qsizetype>(yol.size()));
    QDBusConnection veriyolu = QDBusConnection::sessionBus();
    if (!veriyolu.isConnected()) {
        ust_klasoru_ac(yerel);
        return;
    }
    QDBusMessage cagri = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    const QString uri = QString::fromUtf8(QUrl::fromLocalFile(yerel).toEncoded());
    cagri << QStringList{uri} << QString();
    auto* izleyici = new QDBusPendingCallWatcher(veriyolu.asyncCall(cagri, ZAMAN_ASIMI_MS));
    // The path is captured by value because this function has returned by the time the signal
    // arrives. The watcher frees itself through deleteLater, as it is still emitting the signal
    // here.
    QObject::connect(izleyici, &QDBusPendingCallWatcher::finished, izleyici,
                     [yerel](QDBusPendingCallWatcher* w) {
                         if (w->isError()) ust_klasoru_ac(yerel);
                         w->deleteLater();
                     });
}

}  // namespace platform
