#pragma once
// What the two modal windows (the about window and the tool chooser) share: a fade, a scrim
// over the whole window, a panel that rises into place as it fades in, and closing by a
// click beside the panel.

#include <optional>

#include "ui/baglam.h"

// Eases the fade under solma toward acik and, while it is visible (0.01 or more), draws the
// scrim and the w × h panel centred in the window with its shadow. The panel's rectangle,
// or none when nothing was drawn.
std::optional<ui::Dikd> modal_panel_ciz(ui::Baglam& ui, ui::Kimlik solma, bool acik, float w,
                                        float h);

// Call after the panel's own widgets. True for a click beside the panel: pressed on the
// scrim (under arka_plan) and released beside the panel. A press on the panel's background
// is kept by the panel (under panel_kimligi), so letting go beside it closes nothing.
bool yanina_tiklandi(ui::Baglam& ui, ui::Kimlik panel_kimligi, ui::Kimlik arka_plan,
                     ui::Dikd panel);
