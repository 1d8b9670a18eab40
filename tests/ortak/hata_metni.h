#pragma once
// The sentence a user would see from a core call.

#include <functional>
#include <string>

namespace ortak {

// Runs `is`; gives the message of the tov::Hata it throws (tov::Iptal included), or
// "(hata yok)" when it returns normally. Other exceptions pass through.
std::string hata_metni(const std::function<void()>& is);

// The first English word in `cumle` (one of the words the C library's, Qt's and the PDF
// library's messages are made of), or "" when there is none. File names between “ and
// ” are not looked at; a word with a letter outside ASCII is Turkish.
std::string ingilizce_sozcuk(const std::string& cumle);

}  // namespace ortak
