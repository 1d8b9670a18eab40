#include "platform/pencere/oturum.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

namespace platform {

struct Oturum::Ic {
    QApplication uygulama;
    QTranslator qt_metinleri;
    Ic(int& argc, char** argv) : uygulama(argc, argv) {}
};

Oturum::Oturum(int& argc, char** argv) : ic_(std::make_unique<Ic>(argc, argv)) {
    std::setlocale(LC_NUMERIC, "C");
    // Qt's own texts (its file dialog where the desktop has none, an edit's context menu)
    // in Turkish, whatever the user's locale: every text of the program is.
    if (ic_->qt_metinleri.load(QStringLiteral("qtbase_tr"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&ic_->qt_metinleri);
}

Oturum::~Oturum() = default;

}  // namespace platform
