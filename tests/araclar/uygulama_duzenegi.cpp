/*
 * Polls the job's end flag under its lock, then runs the end handler on the calling thread.
 */
#include "uygulama_duzenegi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

UygulamaDuzenegi::~UygulamaDuzenegi() {
    if (u.calisiyor) bitmesini_bekle();
}

void UygulamaDuzenegi::bitmesini_bekle() {
    const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
        {
            // Held only for the check, so the job's thread can take the lock and store its end
            // during the sleep.
            std::lock_guard kilit(u.sonuc_kilidi);
            if (u.bitti) break;
        }
        if (std::chrono::steady_clock::now() > son) {
            ADD_FAILURE() << "the job did not end";
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    u.is_bitti();
}
