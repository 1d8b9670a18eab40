/*
 * Opens a path through Qt's desktop services; fromLocalFile keeps characters such as '#' and '?'
 * part of the name.
 */
#include "platform/dosya_acma.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace platform {

bool varsayilan_programla_ac(std::u16string_view yol) {
    const QString yerel = QString::fromUtf16(yol.data(), static_cast<qsizetype>(yol.size()));
    return QDesktopServices::openUrl(QUrl::fromLocalFile(yerel));
}

}  // namespace platform
