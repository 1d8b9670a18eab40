#pragma once
// Modal message boxes with Turkish buttons, and the way tests answer them instead.

#include <functional>
#include <string_view>

namespace platform {

class Pencere;

enum class IletiTuru {
    bilgi,  // information icon, "Tamam"
    hata,   // error icon, "Tamam"
    soru,   // question icon, "Evet" and "Hayır"
};

// Shows the box over `sahip` (none: a box of its own) and waits for the user. For a
// question the answer is true only when "Evet" was chosen (Escape and closing the box say
// "Hayır"); the other kinds answer true. `gecerli`, when given, is asked while the box is
// up (events go on under it): once it answers false the question no longer stands, the
// box closes by itself and the answer is false, also when "Evet" came after that.
bool ileti_goster(Pencere* sahip, IletiTuru tur, std::u16string_view baslik,
                  std::u16string_view metin, const std::function<bool()>& gecerli = {});

// Tests: the function answers in place of every box until it is cleared (nullptr).
using IletiYanitlayici =
    std::function<bool(IletiTuru tur, std::u16string_view baslik, std::u16string_view metin)>;
void ileti_yanitlayici_ayarla(IletiYanitlayici yanitlayici);

}  // namespace platform
