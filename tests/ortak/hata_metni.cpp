/*
 * Turns the tov::Hata a call throws into text a test can compare.
 */
#include "ortak/hata_metni.h"

#include "tov/hata.h"

namespace ortak {

std::string hata_metni(const std::function<void()>& is) {
    try {
        is();
    } catch (const tov::Hata& h) {
        return h.what();
    }
    return "(hata yok)";
}

}  // namespace ortak
