#include "tov/hata.h"

namespace tov {

// Out of line so the vtables live in one object file.
Hata::~Hata() = default;
Iptal::~Iptal() = default;

}  // namespace tov
