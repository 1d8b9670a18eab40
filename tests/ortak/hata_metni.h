#pragma once
// The sentence a user would see from a core call.

#include <functional>
#include <string>

namespace ortak {

// Runs `is`; gives the message of the tov::Hata it throws (tov::Iptal included), or
// "(hata yok)" when it returns normally. Other exceptions pass through.
std::string hata_metni(const std::function<void()>& is);

}  // namespace ortak
