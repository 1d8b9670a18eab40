#pragma once
// The primary screen's work area: the screen less the panels and docks of the desktop.

namespace platform {

struct CalismaAlani {
    int x = 0, y = 0;                 // top left, device pixels, desktop coordinates
    int genislik = 0, yukseklik = 0;  // device pixels
    float dpi = 96;                   // 96 × the screen's device pixel ratio
};

// The work area of the primary screen; all zero but dpi when there is no screen.
CalismaAlani birincil_calisma_alani();

}  // namespace platform
