#pragma once
// Text and path functions shared by the whole program. None of them throws or fails.
// Core text is UTF-8 in std::string; the UI side and paths at the UI are UTF-16.
//
// A file name need not be UTF-8 (a Latin-5 byte from an old archive), yet it must reach
// the system again unchanged. So genislet carries each byte that is not part of valid
// UTF-8 as a lone low surrogate, U+DC80 + (byte - 0x80), and daralt gives that byte back:
// daralt(genislet(b)) == b for every byte string b. Such a unit is no character: where a
// name is shown it is U+FFFD (gorunur and dosya_adi give that; Qt draws a lone surrogate
// so too).

#include <cstdint>
#include <string>
#include <string_view>

namespace tov {

std::string kirp(std::string_view metin);         // without spaces and tabs at either end (only those two)
std::u16string genislet(std::string_view utf8);   // UTF-8 -> UTF-16; each byte of an invalid sequence carried as U+DC80..U+DCFF
std::string daralt(std::u16string_view utf16);    // UTF-16 -> UTF-8; a carried byte comes back, any other unpaired surrogate gives U+FFFD
std::string gorunur(std::u16string_view utf16);   // as daralt, but every unpaired surrogate (carried bytes too) gives U+FFFD: valid UTF-8 to show
std::string dosya_adi(std::u16string_view yol);   // text after the last '/' or '\', as gorunur; "" when the path ends with one
std::string tirnakli(std::u16string_view yol);    // dosya_adi between “ and ”, as messages name a file
std::string boyut_metni(uint64_t bayt);           // "2 KB", "1,5 MB", "1,00 GB": decimal comma, whatever the locale
bool resim_uzantisi_mi(std::u16string_view yol);  // ends in .jpg .jpeg .jpe .png .bmp .gif .tif .tiff, any ASCII case

}  // namespace tov
