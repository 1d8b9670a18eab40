#pragma once
// The window's drop target: judges the files dragged over the window for the drop overlay
// (Uygulama::surukleniyor, Uygulama::birakma_uygun) and hands dropped ones to file intake.
// The window procedure feeds it the window's drag records (platform/pencere/pencere.h).
//
//   record               answer (copy or none)                 what it sets
//   surukleme_girdi      copy when shown and welcome           surukleniyor: files and no job;
//                                                              birakma_uygun: one is taken
//   surukleme_uzerinde   copy when surukleniyor and welcome    nothing
//   surukleme_ayrildi    -                                     surukleniyor off
//   birakildi            -                                     surukleniyor off; dosyalari_al
//
// A refused drag still shows the overlay, in its refusal colour; during a job there is no
// overlay and nothing to drop.

#include <string>
#include <vector>

#include "platform/pencere/pencere.h"

class Uygulama;

class BirakmaHedefi {
public:
    explicit BirakmaHedefi(Uygulama& uygulama);

    // One of the four drag records, answered through the window; false for any other.
    bool isle(platform::Pencere& pencere, const platform::Mesaj& mesaj);

    bool girdi(const std::vector<std::u16string>& dosyalar);  // true: a drop would be copied
    bool uzerinde() const;                                    // the same, for a move
    void ayrildi();
    void birakildi(const std::vector<std::u16string>& dosyalar);  // in the drag's order

private:
    Uygulama* uygulama_;  // not owned
};
