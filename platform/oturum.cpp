/*
 * Owns the QApplication for the session and keeps number formatting in the C locale.
 */
#include "platform/oturum.h"

#include <QApplication>
#include <clocale>

namespace platform {

struct Oturum::Ic {
    QApplication uygulama;
    Ic(int& argc, char** argv) : uygulama(argc, argv) {}
};

Oturum::Oturum(int& argc, char** argv) : ic_(std::make_unique<Ic>(argc, argv)) {
    // After QApplication, which on Unix adopts the user's locale, where 1.5 may be written 1,5.
    std::setlocale(LC_NUMERIC, "C");
}

Oturum::~Oturum() = default;

}  // namespace platform
