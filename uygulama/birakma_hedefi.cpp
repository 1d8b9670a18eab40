/*
 * Turns the window's drag records into two flags on the shared Uygulama and answers the window
 * from them. Entry sets both flags; a move only reads them back, so the paths are not judged again
 * while the drag stays over the window. Leaving or dropping clears surukleniyor, and a drop also
 * passes its paths on.
 */
#include "uygulama/birakma_hedefi.h"

#include <algorithm>

#include "tov/metin.h"
#include "uygulama/dosya_turleri.h"
#include "uygulama/uygulama.h"

namespace {

// The dragged paths as the program holds them, a name's bytes that are not UTF-8 carried.
std::vector<std::u16string> yollar(const platform::Mesaj& mesaj) {
    std::vector<std::u16string> sonuc;
    for (const std::string& yol : mesaj.surukleneler) sonuc.push_back(tov::genislet(yol));
    return sonuc;
}

}  // namespace

BirakmaHedefi::BirakmaHedefi(Uygulama& uygulama) : uygulama_(&uygulama) {}

bool BirakmaHedefi::isle(platform::Pencere& pencere, const platform::Mesaj& mesaj) {
    using platform::MesajTuru;
    switch (mesaj.tur) {
        case MesajTuru::surukleme_girdi: pencere.surukleme_yaniti(girdi(yollar(mesaj))); return true;
        case MesajTuru::surukleme_uzerinde: pencere.surukleme_yaniti(uzerinde()); return true;
        case MesajTuru::surukleme_ayrildi: ayrildi(); return true;
        case MesajTuru::birakildi: birakildi(yollar(mesaj)); return true;
        default: return false;
    }
}

bool BirakmaHedefi::girdi(const std::vector<std::u16string>& dosyalar) {
    Uygulama& u = *uygulama_;
    // One path that alinir_mi accepts is enough for the whole drag; an empty list gives false.
    u.birakma_uygun = std::any_of(dosyalar.begin(), dosyalar.end(),
                                  [&u](const std::u16string& yol) { return alinir_mi(u, yol); });
    u.surukleniyor = !dosyalar.empty() && !u.calisiyor;
    if (u.pencere) u.pencere->gecersiz_kil();
    return uzerinde();
}

bool BirakmaHedefi::uzerinde() const {
    // birakma_uygun keeps its value after a drag ends, so it counts only together with
    // surukleniyor.
    return uygulama_->surukleniyor && uygulama_->birakma_uygun;
}

void BirakmaHedefi::ayrildi() {
    uygulama_->surukleniyor = false;
    if (uygulama_->pencere) uygulama_->pencere->gecersiz_kil();
}

void BirakmaHedefi::birakildi(const std::vector<std::u16string>& dosyalar) {
    Uygulama& u = *uygulama_;
    // Cleared before the intake, so dosyalari_al already runs with the drag over.
    u.surukleniyor = false;
    if (!dosyalar.empty()) u.dosyalari_al(dosyalar);
    if (u.pencere) u.pencere->gecersiz_kil();
}
