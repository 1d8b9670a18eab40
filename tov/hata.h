#pragma once
// Errors of the core. A failure the user must understand is a tov::Hata with one
// complete Turkish sentence (UTF-8, ending with a full stop; files named by their
// last path component between “ and ”). Library failures are caught at the edge of
// the operation that called the library and rethrown as a Hata; other standard
// exceptions (std::bad_alloc, out-of-range indices) pass through unchanged.

#include <stdexcept>
#include <string>

namespace tov {

class Hata : public std::runtime_error {
public:
    explicit Hata(const std::string& cumle) : std::runtime_error(cumle) {}
    ~Hata() override;
};

// Thrown only by the cancel check. Being a Hata, a handler that treats cancellation
// apart must catch Iptal first.
class Iptal : public Hata {
public:
    Iptal() : Hata("İşlem iptal edildi.") {}
    ~Iptal() override;
};

}  // namespace tov
