#pragma once
// Brings the window to the user when a second start hands its files over.

namespace platform {

class Pencere;

// Restores the window if it is minimised (a maximised window stays maximised), raises it
// above the others and asks for the keyboard focus, which the desktop may refuse
// (focus-stealing prevention).
void one_getir(Pencere& pencere);

}  // namespace platform
