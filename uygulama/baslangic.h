#pragma once
// The program's run from start to end: the command line, the uninstall mode, the hand-over
// to an instance already running, or an ordinary start (window, UI context, preview
// service, tools, theme, queued files, the self-test when asked), the event loop and the
// shutdown in a fixed order.

#include <string>

#include "uygulama/pencere_islevi.h"

class Uygulama;

// The self-test's entry points; the executable passes those of otomatik_test/.
struct OtomatikTestGirisi {
    bool (*baslat)(Uygulama& uygulama, const std::u16string& klasor) = nullptr;
    TestAdimi adim = nullptr;
};

// Runs the program; returns the exit code: 0 after an ordinary run, a hand-over or the
// uninstall mode; 1 when there is no display or the UI context cannot be set up, or when
// the uninstall mode is refused.
int program_calistir(int argc, char** argv, const OtomatikTestGirisi& test);
