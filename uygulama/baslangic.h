#pragma once
// The program's run from start to end: the command line, the uninstall mode, the hand-over
// to an instance already running, or an ordinary start (window, UI context, preview
// service, tools, theme, queued files, the self-test when asked), the event loop and the
// shutdown in a fixed order.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uygulama/pencere_islevi.h"

class Uygulama;
namespace platform { class TekOrnek; }

// The self-test's entry points; the executable passes those of otomatik_test/.
struct OtomatikTestGirisi {
    bool (*baslat)(Uygulama& uygulama, const std::u16string& klasor) = nullptr;
    TestAdimi adim = nullptr;
};

// Runs the program; returns the exit code: 0 after an ordinary run, a hand-over or the
// uninstall mode; 1 when there is no display or the UI context cannot be set up, or when
// the uninstall mode is refused.
int program_calistir(int argc, char** argv, const OtomatikTestGirisi& test);

// The single-instance check at start. True when this start has handed its paths to the
// instance already running and must end. Otherwise `tek` is left holding the lock when
// this is the first instance (also when the one running was shutting down and let it go),
// or empty (no runtime folder, nobody answered).
bool baska_ornege_devret(std::unique_ptr<platform::TekOrnek>& tek, const std::vector<std::u16string>& dosyalar);

// The end of a run: the event loop, then the lock and socket of `tek` given up, then
// `kapanis` (which may wait). Returns the loop's exit code.
int dongu_ve_kapanis(std::unique_ptr<platform::TekOrnek>& tek, const std::function<void()>& kapanis);
