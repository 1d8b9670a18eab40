/*
 * Clears only the minimised bit, then shows the window before raising and activating it, since a
 * hidden window cannot take focus.
 */
#include "platform/pencere/pencere_one_getir.h"

#include <QWidget>

#include "platform/pencere/qt_pencere.h"

namespace platform {

void one_getir(Pencere& pencere) {
    QWidget* w = qt_penceresi(pencere);
    if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace platform
