#pragma once
// Where the window opens: 1200 × 800 DIPs, centred in the primary screen's work area.

#include "platform/pencere/calisma_alani.h"

struct PencereDikdortgeni {
    int x = 0, y = 0;                 // device pixels, desktop coordinates
    int genislik = 0, yukseklik = 0;  // device pixels
};

inline constexpr float kPencereGenisligi = 1200, kPencereYuksekligi = 800;  // DIPs
inline constexpr float kEnKucukGenislik = 860, kEnKucukYukseklik = 600;     // DIPs

// Each side is the smaller of its DIP size × dpi / 96 (truncated) and the work area's side
// less 40, but never below the window's smallest size. The window is centred (halves
// truncated); one larger than the work area starts at its top left, so the title bar
// stays on the screen.
PencereDikdortgeni pencere_dikdortgeni(const platform::CalismaAlani& alan);
