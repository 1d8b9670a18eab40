#pragma once
// The drawing rig around the whole application, for the tools' tests that run a job
// through its job runner or draw its screens: jobs end through bitmesini_bekle.

#include "duzenek.h"
#include "uygulama/uygulama.h"

struct UygulamaDuzenegi : Duzenek<Uygulama> {
    using Duzenek::Duzenek;
    ~UygulamaDuzenegi();

    // Waits for the running job's thread to store its end, then handles it as the window
    // procedure would on its message.
    void bitmesini_bekle();
};
