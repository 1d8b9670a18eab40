#pragma once
// The page grid's geometry and its drop rule, apart from drawing so that they can be
// checked by number.
//
//   izgara_duzeni ...... columns, pitches and thumbnail box of one frame
//   gorunen_satirlar ... the rows a scroll offset shows
//   birakma_yuvasi ..... the slot a dragged pointer stands for, clamped to the grid
//   birakma_sirasi ..... the order a drop makes
//   cubuk_konumu ....... where the insertion bar of a slot stands
//
// Slots are gaps between positions: slot k is before position k, slot n after the last.
// Content coordinates are those of the unscrolled content (the scroll view shifts them).

#include <cstdint>
#include <set>
#include <vector>

#include "ui/baglam.h"

struct IzgaraDuzeni {
    float sol = 0, tepe = 0;   // the inner view's top left (L, T)
    float yukseklik = 0;       // the inner view's height (H)
    int32_t sutun = 1;         // columns, at least 1
    float adim = 0;            // cell pitch across
    float kutu_genisligi = 0;  // thumbnail box
    float kutu_yuksekligi = 0;
    float satir_adimi = 0;     // row pitch
    int32_t satir = 0;         // rows of n positions
    int32_t adet = 0;          // n
};

// The grid in r with the wanted cell width (already eased) for n positions.
IzgaraDuzeni izgara_duzeni(ui::Dikd r, float hucre_genisligi, int32_t adet);

// First and last row shown at offset o; ilk > son when there are no rows.
struct SatirAraligi {
    int32_t ilk = 0, son = -1;
};
SatirAraligi gorunen_satirlar(const IzgaraDuzeni& d, float o);

// The slot under the pointer (px, py in the grid's own coordinates) at offset o: a
// pointer above the grid counts as in the first row, one below as in the last, and a
// slot past the last position is the end of the list.
int32_t birakma_yuvasi(const IzgaraDuzeni& d, float o, float px, float py);

// Positions 0..n-1 with `tasinan` taken out and put back, in ascending order, at `yuva`
// (counted before they were taken out). For each new position, the old position that
// goes there; empty when the order stays as it was.
std::vector<int32_t> birakma_sirasi(int32_t adet, const std::set<int32_t>& tasinan, int32_t yuva);

// The top middle of the insertion bar of slot `yuva`, in content coordinates. The end
// slot of a full last row stands after its last cell, not at the start of a new row.
ui::Nokta cubuk_konumu(const IzgaraDuzeni& d, int32_t yuva);
