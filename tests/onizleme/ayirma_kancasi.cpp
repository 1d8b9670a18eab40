#include "ayirma_kancasi.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int kalan = -1;  // allocations left before the failure; -1 disarmed
thread_local bool oldu = false;

}  // namespace

namespace ayirma {

void bozmaya_kur(int atlanacak) {
    kalan = atlanacak;
    oldu = false;
}

bool kaldir() {
    kalan = -1;
    return oldu;
}

}  // namespace ayirma

void* operator new(std::size_t boyut) {
    if (kalan == 0) {
        kalan = -1;
        oldu = true;
        throw std::bad_alloc();
    }
    if (kalan > 0) --kalan;
    if (void* p = std::malloc(boyut == 0 ? 1 : boyut)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

// The other forms, as the standard library builds them on the two above, so that the
// sanitizer's own versions never pair with these.
void* operator new(std::size_t boyut, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(boyut);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t boyut) { return ::operator new(boyut); }
void* operator new[](std::size_t boyut, const std::nothrow_t& t) noexcept { return ::operator new(boyut, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
