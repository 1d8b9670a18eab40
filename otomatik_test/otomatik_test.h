#pragma once
// The built-in self-test's entry points, started with "--oto-test FOLDER": it writes its
// sample files into the folder, drives the seven tools through ten passes the way a user
// would, watches the process's memory and writes "rapor.txt" there, then the program ends.

#include <string>

class Uygulama;

// Sets the test up in the folder (made with its parents): the report, the sample files,
// the output folder "cikti" (this run's output folder, not saved) and the step list. True
// when timer 2 may start. A report that cannot be written is told on standard error and
// the test ends at its first step, which closes the program; a sample file that cannot be
// written becomes a failure line and the verdict, and the test ends likewise.
bool otomatik_test_baslat(Uygulama& uygulama, const std::u16string& klasor);

// Runs at most one step; false when no step is left (the window then closes).
bool test_adimi(Uygulama& uygulama);

// The exit code the run adds: 1 when the report could not be written, else 0.
int otomatik_test_cikis_kodu();
