/*
 * Copies the value out of getenv's storage; a variable set to nothing gives an empty string, not
 * nullopt.
 */
#include "platform/sistem/ortam.h"

#include <cstdlib>

namespace platform {

std::optional<std::string> ortam_degiskeni(const char* ad) {
    const char* deger = std::getenv(ad);
    if (deger == nullptr) return std::nullopt;
    return std::string(deger);
}

}  // namespace platform
