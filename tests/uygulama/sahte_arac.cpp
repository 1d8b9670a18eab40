#include "sahte_arac.h"

bool SahteArac::dogrula(std::u16string& hata) const {
    if (red.empty()) return true;
    hata = red;
    return false;
}

IsIslevi SahteArac::is_olustur(Uygulama&, const std::u16string&) {
    ++is_olustur_sayisi;
    return is_yapici();
}
