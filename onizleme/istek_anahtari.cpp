/*
 * Builds preview request keys and hashes them over the same four fields that equality compares, so
 * equal keys always hash alike.
 */
#include "onizleme/istek_anahtari.h"

#include <functional>

size_t IstekAnahtariOzeti::operator()(const IstekAnahtari& a) const {
    size_t h = std::hash<std::u16string>{}(a.yol);
    for (const int32_t sayi : {a.tur, a.sayfa, a.genislik}) {
        // The shifts of h make the order count, so swapping page and width changes the mix.
        h ^= std::hash<int32_t>{}(sayi) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    }
    return h;
}

IstekAnahtari istek_anahtari(int32_t tur, const std::u16string& yol, int32_t sayfa, int32_t genislik) {
    return IstekAnahtari{tur, sayfa, genislik, yol};
}
