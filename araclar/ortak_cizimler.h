#pragma once
// Drawings the tools share: the empty drop zone, the card of the open document and the
// section header of every options panel (also the tool screen's empty hint).

#include <string>
#include <string_view>

#include "onizleme/belge_bilgisi.h"
#include "ui/baglam.h"

class AracOrtami;

// The dashed drop zone over r with an icon, a title, a hint and the button "Dosya Seç".
// It lights up while the pointer is over it or files are dragged over the window. true
// when the zone (press and release on it) or its button was clicked.
bool birakma_alani_ciz(AracOrtami& u, ui::Dikd r, std::u16string_view baslik,
                       std::u16string_view ipucu, const char* simge);

// The open document's card: its name, then "Açılıyor…", its error sentence, or its page
// count and size; true when its button "Başka Dosya" was clicked.
bool dosya_karti_ciz(AracOrtami& u, ui::Dikd r, const std::u16string& yol, const BelgeBilgisi& bilgi);

// A title line and, when not empty, a wrapped subtitle, consuming r from the top: the
// title takes 20, the subtitle its wrapped height + 2, and 8 more follow.
void bolum_basligi_ciz(AracOrtami& u, ui::Dikd& r, std::u16string_view baslik, std::u16string_view alt);

// Moves r down by d, shortening it as much: a panel row consumed from the top.
void asagi_kaydir(ui::Dikd& r, float d);
