#pragma once
// Inside the platform layer only (includes Qt): the widget of a Pencere, for the pieces
// that place children in it (the text box's edit control).

#include <QWidget>

#include "platform/pencere.h"

namespace platform {

QWidget* qt_penceresi(Pencere& pencere);

}  // namespace platform
