/*
 * Scripted tools for tests: put in the application's list, fetched by position, then told what to
 * answer.
 */
#include "sahte_arac.h"

#include <memory>

#include "araclar/araclar.h"
#include "uygulama/uygulama.h"

bool SahteArac::dogrula(std::u16string& hata) const {
    if (red.empty()) return true;
    hata = red;
    return false;
}

IsIslevi SahteArac::is_olustur(AracOrtami&, const std::u16string&) {
    // Counted first, so a call whose is_yapici throws or is empty still counts.
    ++is_olustur_sayisi;
    return is_yapici();
}

void sahte_araclari_kur(Uygulama& uygulama) {
    for (int i = 0; i < ARAC_SAYISI; ++i) {
        auto arac = std::make_unique<SahteArac>();
        arac->cok = i == ARAC_BIRLESTIR || i == ARAC_RESIM;
        arac->pdf = i != ARAC_RESIM;
        uygulama.araclar.push_back(std::move(arac));
    }
}

SahteArac& sahte_arac(Uygulama& uygulama, int konum) {
    // at() throws on a bad position, -1 included; the cast is unchecked, so the entry must be a
    // SahteArac.
    return static_cast<SahteArac&>(*uygulama.araclar.at(static_cast<std::size_t>(konum)));
}
