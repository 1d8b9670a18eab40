/*
 * Answers who is running the program, whether a path is theirs, and which folders are the user's
 * own.
 */
#include "platform/masaustu/kullanici.h"

#include <QDir>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

bool yonetici_mi() { return geteuid() == 0; }

bool kullanicinin_mi(const std::string& yol) {
    struct stat st;
    // lstat looks at a link itself; stat would report the owner of its target. A path that cannot
    // be examined counts as not owned.
    return lstat(yol.c_str(), &st) == 0 && st.st_uid == geteuid();
}

std::vector<std::string> kullanici_klasorleri() {
    std::vector<std::string> klasorler;
    auto ekle = [&](const QString& yol) {
        // A location Qt cannot determine comes back empty and is left out. Cleaning drops trailing
        // slashes and ".." parts but resolves no links, and folders that coincide are listed more
        // than once.
        if (!yol.isEmpty()) klasorler.push_back(QDir::cleanPath(yol).toStdString());
    };
    ekle(QDir::homePath());
    for (const auto yer : {QStandardPaths::HomeLocation, QStandardPaths::DesktopLocation,
                           QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation,
                           QStandardPaths::MusicLocation, QStandardPaths::PicturesLocation,
                           QStandardPaths::MoviesLocation, QStandardPaths::GenericConfigLocation,
                           QStandardPaths::GenericDataLocation, QStandardPaths::GenericCacheLocation,
                           QStandardPaths::RuntimeLocation})
        ekle(QStandardPaths::writableLocation(yer));
    return klasorler;
}

}  // namespace platform
