#pragma once
// Local wall-clock time, behind a replaceable source so that tests can fix the clock.

namespace platform {

struct YerelZaman {
    int yil = 0;     // e.g. 2024
    int ay = 0;      // 1..12
    int gun = 0;     // 1..31
    int saat = 0;    // 0..23
    int dakika = 0;  // 0..59
    int saniye = 0;  // 0..60 (a leap second is passed on as the system gives it)
};

// The local date and time now, from the source set below or else the system clock.
// All zero when the system cannot tell.
YerelZaman yerel_zaman();

// Replaces the clock for the whole process; nullptr puts the system clock back.
// Meant for tests; safe to call while other threads read the time.
using SaatKaynagi = YerelZaman (*)();
void saat_kaynagi_ayarla(SaatKaynagi kaynak);

}  // namespace platform
