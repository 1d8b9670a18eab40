#pragma once
// The end-of-job attention cue: the window's taskbar entry asks for the user's eye until
// the window is activated (nothing when it is active already).

namespace platform {

class Pencere;

void dikkat_cek(Pencere& pencere);

// Replaces the cue for the whole process; nullptr puts the real one back. Meant for tests.
using DikkatIslevi = void (*)(Pencere&);
void dikkat_islevi_ayarla(DikkatIslevi islev);

}  // namespace platform
