#pragma once
// Synthetic input for tests: real Qt events sent to a window, so that the translation into
// message records is what gets tested. Positions are DIPs in client coordinates.

#include "platform/pencere.h"

namespace platform::benzetim {

void fare_hareket(Pencere& pencere, float x, float y);
void fare_bas(Pencere& pencere, float x, float y);
void fare_cift(Pencere& pencere, float x, float y);
void fare_birak(Pencere& pencere, float x, float y);
void fare_ayril(Pencere& pencere);
void tekerlek(Pencere& pencere, float x, float y, int aci);  // 120 a notch
void tus(Pencere& pencere, int qt_tus_kodu, bool ctrl, bool shift);
// Another window took the activation (a dialog opened).
void etkinlik_kaybi(Pencere& pencere);
void kapatma_istegi(Pencere& pencere);  // the user closes the window

}  // namespace platform::benzetim
