/*
 * Builds the application's list of tools, which owns each one.
 */
#include "araclar/araclar.h"

#include "araclar/birlestir_araci.h"
#include "araclar/bol_araci.h"
#include "araclar/dondur_araci.h"
#include "araclar/resim_araci.h"
#include "araclar/sikistir_araci.h"
#include "araclar/sil_araci.h"
#include "araclar/sirala_araci.h"

std::vector<std::unique_ptr<Arac>> araclari_olustur() {
    std::vector<std::unique_ptr<Arac>> araclar;
    araclar.reserve(ARAC_SAYISI);
    // The push order must match the ARAC_ constants: BolAraci goes in second and so sits at
    // ARAC_BOL, 1. A new tool needs its push, its constant and a larger ARAC_SAYISI together.
    araclar.push_back(std::make_unique<BirlestirAraci>());
    araclar.push_back(std::make_unique<BolAraci>());
    araclar.push_back(std::make_unique<SilAraci>());
    araclar.push_back(std::make_unique<DondurAraci>());
    araclar.push_back(std::make_unique<SiralaAraci>());
    araclar.push_back(std::make_unique<SikistirAraci>());
    araclar.push_back(std::make_unique<ResimAraci>());
    return araclar;
}
