#include "platform/dosyalar/klasorler.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

std::string indirilenler_klasoru() {
    // Without a home folder Qt would answer a folder under "/", which no user can write.
    if (qEnvironmentVariableIsEmpty("HOME")) return {};
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
}

}  // namespace platform
