#pragma once
// The page grid of the single-PDF tools: one immediate-mode widget that draws a scrolling
// grid of page thumbnails and answers, every frame, what the user did there.
//
//   IzgaraDurumu .... the gesture state a tool keeps between frames
//   IzgaraAyari ..... the tool's three switches
//   HucreDurumu ..... a tool's decoration of one position
//   IzgaraSonucu .... what happened this frame; the tool applies it
//   sayfa_izgarasi .. the widget
//
// Positions are indexes into the shown list; position k shows page shown[k] (from 0);
// labels count pages from 1. Each grid has a scroll view of its own (a tool left and
// opened again finds its document where it was) and its cells' animations live under its
// id, the document and their page, so they follow the page when the order changes. A new
// document puts the grid back at the top and its cells start without motion (izgara_basa_al).
//
// Gestures, frame by frame (basilan, surukleniyor at the frame's start → input → after):
//   −1, off .... press on a cell k ..................... k, off
//   k, off ..... held, moved > 6 DIPs, dragging on ..... k, on (the drag set is taken)
//                (the pointer's own movement since the press, whatever the view scrolled)
//   k, off ..... released ............................... −1, off; tiklanan = k
//   k, on ...... released ............................... −1, off; yeni_sira when it moved
//   k, any ..... the grab was lost (no real release) .... −1, off; nothing reported

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "onizleme/belge_bilgisi.h"
#include "ui/baglam.h"

class OnizlemeServisi;

struct IzgaraDurumu {
    IzgaraDurumu();                  // takes an id no other grid has
    ui::Kimlik kimlik = 0;           // the grid's scroll view; its other ids derive from it
    std::uint32_t belge = 0;         // +1 for each new document, for its cells' ids
    float hucre_genisligi = 156;     // wanted cell width; Ctrl + wheel, steps of 24 in 108..300
    std::set<int32_t> surukleneler;  // positions being dragged; empty when none
    int32_t basilan = -1;            // position the button went down on; −1 none
    bool surukleniyor = false;       // a drag of pages is under way
};

struct IzgaraAyari {
    bool secilebilir = false;        // cells take the pointer; presses become clicks
    bool suruklenebilir = false;     // a press that moves more than 6 DIPs drags pages
    bool cift_tiklanabilir = false;  // double-clicks on cells are reported
};

struct HucreDurumu {
    int isaret = 0;       // 0 none, 1 selected (accent, check), 2 to delete (danger, x)
    float aci = 0;        // clockwise turn of the thumbnail, degrees
    std::u16string etiket;  // pill over the thumbnail's top left; empty for none
    int32_t parca = -1;   // split part of the page; −1 none
};

struct IzgaraSonucu {
    int32_t tiklanan = -1;        // position clicked this frame
    bool ctrl = false;            // held at that click's release
    bool shift = false;
    int32_t cift_tiklanan = -1;   // position double-clicked this frame
    std::vector<int32_t> yeni_sira;  // after a drop that moved something: new position → old
};

// Called only for the positions drawn this frame, and for every position at a drag start.
using HucreSuslemesi = std::function<HucreDurumu(int32_t konum)>;

// Draws the grid of `gosterilen` into r once a frame. While the record is not ready it
// shows the loading dots, with an error its sentence; thumbnails are asked for the
// visible rows only, at one pixel size.
// Another document: the grid shows its first row at once, its cells start still (no page
// turns back or fades from the old document's marks) and a gesture of the old one ends.
void izgara_basa_al(IzgaraDurumu& durum, ui::Baglam& b);

IzgaraSonucu sayfa_izgarasi(IzgaraDurumu& durum, ui::Baglam& b, OnizlemeServisi& onizleme,
                            ui::Dikd r, const std::u16string& yol, const BelgeBilgisi& bilgi,
                            const std::vector<int32_t>& gosterilen, const HucreSuslemesi& susle,
                            const IzgaraAyari& ayar);
