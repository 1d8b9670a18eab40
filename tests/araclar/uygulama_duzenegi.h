#pragma once
// An application for the tools' tests: its UI context draws with the real back end into
// an offscreen image on a clock the test moves, and its preview service reads real files
// on a worker the test steps by hand. No window: jobs end through bitmesini_bekle.

#include <cstdint>
#include <functional>

#include "platform/cizim.h"
#include "uygulama/uygulama.h"

struct UygulamaDuzenegi {
    explicit UygulamaDuzenegi(float genislik = 1200, float yukseklik = 800, float olcek = 1);
    ~UygulamaDuzenegi();

    Uygulama u;
    platform::ResimGrafigi* grafik = nullptr;  // owned by u.ui
    std::int64_t zaman = 1'000'000'000;        // ns

    // One frame: the preview service's frame start, then ciz; the clock moves by saniye.
    bool kare(const std::function<void()>& ciz, float saniye = 1.0f / 60);
    // Answers every queued preview request and hands the answers to the UI thread.
    void onizlemeleri_isle();
    // Waits for the running job's thread to store its end, then handles it as the window
    // procedure would on its message.
    void bitmesini_bekle();
    platform::Goruntu goruntu() const { return grafik->son_kare(); }
};
