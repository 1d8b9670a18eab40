#pragma once
// Text and path functions shared by the whole program. None of them throws or fails:
// malformed text is converted with replacement characters (U+FFFD).
// Core text is UTF-8 in std::string; the UI side and paths at the UI are UTF-16.

#include <cstdint>
#include <string>
#include <string_view>

namespace tov {

std::string kirp(std::string_view metin);         // without spaces and tabs at either end (only those two)
std::u16string genislet(std::string_view utf8);   // UTF-8 -> UTF-16; each invalid sequence gives one U+FFFD
std::string daralt(std::u16string_view utf16);    // UTF-16 -> UTF-8; an unpaired surrogate gives U+FFFD
std::string dosya_adi(std::u16string_view yol);   // text after the last '/' or '\', as UTF-8; "" when the path ends with one
std::string tirnakli(std::u16string_view yol);    // dosya_adi between “ and ”, as messages name a file
std::string boyut_metni(uint64_t bayt);           // "2 KB", "1,5 MB", "1,00 GB": decimal comma, whatever the locale
bool resim_uzantisi_mi(std::u16string_view yol);  // ends in .jpg .jpeg .jpe .png .bmp .gif .tif .tiff, any ASCII case

}  // namespace tov
