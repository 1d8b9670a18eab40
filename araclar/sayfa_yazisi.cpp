/*
 * Turns counts into UTF-16 text, widening each ASCII character of std::to_string to one unit.
 */
#include "araclar/sayfa_yazisi.h"

#include <string>

std::u16string sayi_yazisi(int64_t n) {
    const std::string rakamlar = std::to_string(n);  // ASCII digits and '-', locale-free
    return {rakamlar.begin(), rakamlar.end()};
}

std::u16string sayfa_yazisi(int n) { return sayi_yazisi(n) + u" sayfa"; }
