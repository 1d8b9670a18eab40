#pragma once
// Synthetic input for tests: real Qt events sent to a window, so that the translation into
// message records is what gets tested. Positions are DIPs in client coordinates.

#include <string>
#include <vector>

#include "platform/pencere/pencere.h"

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

// Drags from a file manager over the window's centre, offering copy, move and link. The
// data is a text/uri-list of `adresler` (URIs such as "file:///tmp/a.pdf"), or plain text
// alone when adresler is empty. Each answer is what the window told Qt. As in a real drag,
// Qt hands a move or a drop only to the widget that took the drag's enter.
struct SuruklemeYaniti {
    bool alindi = false;  // the event was accepted
    bool kopya = false;   // with the copy action
};
SuruklemeYaniti surukleme_gir(Pencere& pencere, const std::vector<std::string>& adresler);
SuruklemeYaniti surukleme_gezin(Pencere& pencere, const std::vector<std::string>& adresler);
void surukleme_ayril(Pencere& pencere);
SuruklemeYaniti birak(Pencere& pencere, const std::vector<std::string>& adresler);

}  // namespace platform::benzetim
