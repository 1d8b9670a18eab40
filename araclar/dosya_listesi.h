#pragma once
// The reorderable file list of the multi-file tools.
//
//   DosyaOgesi ........ one listed file: its path, and its size and time when it was added
//   ListeDurumu ....... the gesture state kept between frames
//   dosya_listesi_ciz . one frame of the list: rows, dragging, the per-row buttons
//
// One row per file in a framed scroll view: grip, position number, thumbnail, name and a
// line of facts. A row's ids follow its path, not its position, so its animations move
// with the file when the list is sorted or reordered.
//
// The gesture, frame by frame:
//   idle (basilan −1) ... press on a row's grip area ............... → pressed
//   pressed ............. pointer held and moved > 5 vertically .... → dragging
//                         (ui::Baglam::basmadan_kayma: the pointer's own movement)
//   pressed, dragging ... first frame the button is not held ....... → idle; a drag onto
//                                                                       another slot moves
//                                                                       the row there

#include <cstdint>
#include <string>
#include <vector>

#include "ui/baglam.h"

class OnizlemeServisi;

struct DosyaOgesi {
    std::u16string yol;  // exactly as handed in
    uint64_t boyut = 0;  // bytes when added; 0 when the attributes could not be read
    uint64_t tarih = 0;  // last write, 100 ns steps since 1601 (UTC), when added; 0 unreadable
};

struct ListeDurumu {
    int32_t basilan = -1;      // row pressed on its grip area; −1 none
    float tutma_payi = 0;      // pointer's distance below the pressed row's top on screen
    bool surukleniyor = false; // the pressed row is being dragged
};

// Geometry: slot i starts 66 i below the content's top; a row is drawn 2 below its slot's
// top, 60 high.
inline constexpr float kSatirAdimi = 66;

// Draws the list in r and applies what the user finished this frame: a drop, a move up
// or down, a removal (which forgets the file's previews). resimler: image thumbnails and
// pixel sizes in place of page thumbnails and page counts. true when `dosyalar` changed.
bool dosya_listesi_ciz(ListeDurumu& durum, ui::Baglam& ui, OnizlemeServisi& onizleme,
                       ui::Dikd r, std::vector<DosyaOgesi>& dosyalar, bool resimler);

// The list was emptied: the next one starts at its top, with no gesture under way.
void liste_basa_al(ListeDurumu& durum, ui::Baglam& ui, bool resimler);
