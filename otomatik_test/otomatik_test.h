#pragma once
// The built-in self-test's entry points, started with "--oto-test FOLDER".

#include <string>

class Uygulama;

// Sets the test up in the folder; true when its steps may start (timer 2).
bool otomatik_test_baslat(Uygulama& uygulama, const std::u16string& klasor);

// Runs at most one step; false when no step is left (the window then closes).
bool test_adimi(Uygulama& uygulama);
