/*
 * Stands in front of the system's pthread_create and fails one start with EAGAIN once armed; the
 * flags are thread local, so arming, starting and disarming must happen on the same thread.
 */
#include "is_parcacigi_kancasi.h"

#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>

namespace {

thread_local bool kurulu = false;
thread_local bool oldu = false;

using PthreadCreate = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

}  // namespace

namespace is_parcacigi_kancasi {

void bozmaya_kur() {
    kurulu = true;
    oldu = false;
}

bool kaldir() {
    kurulu = false;
    return oldu;
}

}  // namespace is_parcacigi_kancasi

extern "C" int pthread_create(pthread_t* kimlik, const pthread_attr_t* ozellik,
                              void* (*islev)(void*), void* arg) {
    if (kurulu) {
        // Disarmed before returning, so just one start fails.
        kurulu = false;
        oldu = true;
        return EAGAIN;
    }
    // RTLD_NEXT looks past this definition; an ordinary lookup could find this function again and
    // recurse without end.
    static const auto gercek = reinterpret_cast<PthreadCreate>(dlsym(RTLD_NEXT, "pthread_create"));
    return gercek(kimlik, ozellik, islev, arg);
}
