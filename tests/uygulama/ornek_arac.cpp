/*
 * Fills a tool list with one OrnekArac per entry of kAracTanimlari, handing ownership to the
 * caller's list and returning plain pointers in the same order for tests to adjust and inspect.
 */
#include "ornek_arac.h"

#include <memory>

#include "ortak/arac_tanimlari.h"

std::vector<OrnekArac*> yedi_arac_koy(std::vector<std::unique_ptr<Arac>>& araclar) {
    std::vector<OrnekArac*> sonuc;
    // Destroys any tools already in the list, so pointers from an earlier call dangle.
    araclar.clear();
    for (const AracTanimi& t : kAracTanimlari) {
        auto arac = std::make_unique<OrnekArac>();
        arac->kimlik_ = t.kimlik;
        arac->baslik_ = t.baslik;
        arac->aciklama_ = t.aciklama;
        arac->simge_ = t.simge;
        arac->pdf_alir_ = t.pdf_alir;
        arac->coklu_ = t.coklu;
        arac->dugme_yazisi_ = t.dugme;
        // Taken before the move below empties arac.
        sonuc.push_back(arac.get());
        araclar.push_back(std::move(arac));
    }
    return sonuc;
}
