/*
 * Checks for cancel before handing each block on, so a cancelled block never reaches the next
 * pipeline; finishing makes no check.
 */
#include "tov/iptal_borusu.h"

namespace tov {

IptalBorusu::IptalBorusu(const Rapor& rapor, Pipeline& sonraki)
    : Pipeline("iptal", &sonraki), rapor_(rapor) {}

IptalBorusu::~IptalBorusu() = default;

void IptalBorusu::write(unsigned char const* veri, size_t uzunluk) {
    rapor_.iptal_denetle();
    getNext()->write(veri, uzunluk);
}

void IptalBorusu::finish() { getNext()->finish(); }

}  // namespace tov
