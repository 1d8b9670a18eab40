#pragma once
// Each tool's accent colour, used on the home cards, in the chooser and on the tool screen.

#include <string_view>

#include "ui/tema.h"

// The accent of the tool with this kimlik; the images tool's pink for any other text.
ui::Renk arac_rengi(std::string_view kimlik);

// The accent as drawn on dark surfaces: 35 % of the way to white in the dark palette,
// unchanged in the light one.
ui::Renk acik_vurgu(ui::Renk vurgu, bool koyu);
