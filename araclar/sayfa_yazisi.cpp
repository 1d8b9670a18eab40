#include "araclar/sayfa_yazisi.h"

#include <string>

std::u16string sayfa_yazisi(int n) {
    const std::string rakamlar = std::to_string(n);  // ASCII digits and '-', locale-free
    std::u16string yazi(rakamlar.begin(), rakamlar.end());
    yazi += u" sayfa";
    return yazi;
}
