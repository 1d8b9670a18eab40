/*
 * Gives the three text interfaces their virtual destructors, out of line.
 */
#include "platform/pencere/yazi.h"

namespace platform {

YaziBicimi::~YaziBicimi() = default;
YaziDuzeni::~YaziDuzeni() = default;
YaziFabrikasi::~YaziFabrikasi() = default;

}  // namespace platform
