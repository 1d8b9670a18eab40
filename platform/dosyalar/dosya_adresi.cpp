#include "platform/dosyalar/dosya_adresi.h"

#include <QByteArray>

namespace platform {

QUrl dosya_adresi(std::string_view yol) {
    const QByteArray baytlar(yol.data(), static_cast<qsizetype>(yol.size()));
    // What a path segment may hold as it is stays as it is, so that the URL equals the one
    // QUrl::fromLocalFile gives for a UTF-8 name.
    return QUrl::fromEncoded("file://" + baytlar.toPercentEncoding("/!$&'()*+,;=:@~"));
}

std::string yerel_yol(const QUrl& adres) {
    if (!adres.isLocalFile()) return {};
    const QByteArray yol = QByteArray::fromPercentEncoding(adres.path(QUrl::FullyEncoded).toLatin1());
    return yol.toStdString();
}

}  // namespace platform
