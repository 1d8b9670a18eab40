/*
 * Gives a thumbnail its size and an opaque white buffer to match.
 */
#include "onizleme/sayfa_goruntusu.h"

void SayfaGoruntusu::hazirla(int32_t yeni_genislik, int32_t yeni_yukseklik) {
    genislik = yeni_genislik;
    yukseklik = yeni_yukseklik;
    piksel.assign(static_cast<size_t>(genislik) * static_cast<size_t>(yukseklik) * 4, 0xFF);
}
