// The theme choice, or the desktop's own light or dark setting, becomes the palette.
#include "uygulama/uygulama.h"

void Uygulama::temayi_uygula() {
    bool koyu = tema_secimi == 2;
    if (tema_secimi == 0) {
        if (!sistem_temasi && pencere) sistem_temasi = std::make_unique<platform::SistemTemasi>(*pencere);
        koyu = sistem_temasi && sistem_temasi->koyu();
    }
    ui.tema = koyu ? ::ui::koyu_tema() : ::ui::acik_tema();
    // The title bar is the window manager's on Linux and follows the desktop's theme by
    // itself; there is no caption colour to set. The edits take their colours from the
    // palette as the next frame draws them.
    if (pencere) pencere->gecersiz_kil();
}
