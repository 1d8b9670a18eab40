#pragma once
// The procedure of the program's one window: the window layer's records become the UI
// context's input, every frame is drawn by Uygulama::ciz, and the timers, the posted
// messages of the preview worker and the job thread, the close question, the system theme
// and a later start's hand-over are dispatched here. It reaches the application through
// the global pointer `uygulama`; while that is unset only what needs no application
// happens (frames asked for, the close itself).
//
// Timers (setting one again restarts it):
//   1 ZAMANLAYICI_ANIMASYON  15 ms   set by every frame that wants another; killed otherwise
//   2 ZAMANLAYICI_TEST       30 ms   one self-test step; its last step closes the window
//   3 ZAMANLAYICI_DOSYALAR   one shot, 400 ms after start-up with command-line paths,
//                            300 ms after a hand-over: the incoming-paths batch

#include "platform/pencere/pencere.h"

class Uygulama;

inline constexpr int ZAMANLAYICI_ANIMASYON = 1;
inline constexpr int ZAMANLAYICI_TEST = 2;
inline constexpr int ZAMANLAYICI_DOSYALAR = 3;
inline constexpr int kAnimasyonAraligiMs = 15;
inline constexpr int kTestAraligiMs = 30;
inline constexpr int kBaslangicDosyaMs = 400;
inline constexpr int kDevirDosyaMs = 300;  // hand-overs in quick succession make one batch

// One self-test step; false when none is left. The program passes otomatik_test's.
using TestAdimi = bool (*)(Uygulama& uygulama);

void pencere_islevi(platform::Pencere& pencere, const platform::Mesaj& mesaj, TestAdimi test_adimi);

// The batch of timer 3: gelen_dosyalar (with a PDF still waiting for the chooser on the
// home screen) sorted naturally, exact duplicates removed, handed to dosyalari_al.
void gelen_dosyalari_isle(Uygulama& uygulama);
