#pragma once
// Showing a file selected in its folder, in the desktop's file manager.

#include <functional>
#include <string_view>

namespace platform {

// Asks the file manager on the session bus to show the item at the absolute path (the
// system's bytes): org.freedesktop.FileManager1.ShowItems with the item's file URI and no
// start-up id. The call does not wait: should no file manager answer it, the item's
// parent folder is opened with varsayilan_programla_ac once the error arrives (at once
// without a session bus), and when that fails too, `olmadi` runs on the UI thread. Needs
// the event loop to finish.
void klasorde_goster(std::string_view yol, std::function<void()> olmadi);

}  // namespace platform
