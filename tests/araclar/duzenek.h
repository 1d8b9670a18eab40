#pragma once
// A drawing rig around a tool's environment (the application, or SahteOrtam): its UI
// context draws with the real back end into an offscreen image on a clock the test moves,
// and its preview service reads real files on a worker the test steps by hand. No window.

#include <cstdint>
#include <functional>

#include "platform/pencere/cizim.h"
#include "sahte_ortam.h"

template <class Ortam>
struct Duzenek {
    explicit Duzenek(float genislik = 1200, float yukseklik = 800, float olcek = 1);

    Ortam u;
    platform::ResimGrafigi* grafik = nullptr;  // owned by u.ui
    std::int64_t zaman = 1'000'000'000;        // ns

    // One frame: the preview service's frame start, then ciz; the clock moves by saniye.
    bool kare(const std::function<void()>& ciz, float saniye = 1.0f / 60);
    // Answers every queued preview request and hands the answers to the UI thread.
    void onizlemeleri_isle();
    platform::Goruntu goruntu() const { return grafik->son_kare(); }
};

// The rig for the tests that need no more of the application than a tool sees.
using OrtamDuzenegi = Duzenek<SahteOrtam>;
