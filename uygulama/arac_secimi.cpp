// Opening and leaving a tool.
#include "uygulama/uygulama.h"

void Uygulama::araci_ac(Arac* arac) {
    gecerli_arac = arac;
    gosterilen_sonuc.reset();  // the previous tool is not told
    ui.yeniden_ciz = true;
}

void Uygulama::araci_kapat() {
    if (gecerli_arac && gosterilen_sonuc) gecerli_arac->sonuc_kapandi(*this);
    gecerli_arac = nullptr;
    gosterilen_sonuc.reset();
}

void Uygulama::araci_kapat_bostaysa() {
    if (!calisiyor) araci_kapat();
}
