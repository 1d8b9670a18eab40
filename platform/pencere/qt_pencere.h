#pragma once
// Inside the platform layer only (includes Qt): the widget of a Pencere, for the pieces
// that place children in it (the text box's edit control).

#include <QEvent>
#include <QWidget>

#include "platform/pencere/pencere.h"

namespace platform {

QWidget* qt_penceresi(Pencere& pencere);

// An event that, posted to a window's widget, hands its procedure the record (services of
// the layer that tell the window something: the system theme). Posted events die with the
// widget, so a service may outlive the window.
QEvent* kayit_olayi(Mesaj mesaj);

}  // namespace platform
