#pragma once
// The seven tools, made once at start-up. Their position in the list is how the
// application and the self-test name a tool.

#include <memory>
#include <vector>

#include "araclar/arac.h"

// Positions in the list of araclari_olustur.
inline constexpr int ARAC_BIRLESTIR = 0;
inline constexpr int ARAC_BOL = 1;
inline constexpr int ARAC_SIL = 2;
inline constexpr int ARAC_DONDUR = 3;
inline constexpr int ARAC_SIRALA = 4;
inline constexpr int ARAC_SIKISTIR = 5;
inline constexpr int ARAC_RESIM = 6;
inline constexpr int ARAC_SAYISI = 7;

// Merge, split, delete, rotate, reorder, compress, images to PDF, in this order.
std::vector<std::unique_ptr<Arac>> araclari_olustur();
