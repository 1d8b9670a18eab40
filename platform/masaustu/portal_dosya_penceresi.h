#pragma once
// The desktop's own file dialog, through the XDG desktop portal on the session bus:
// org.freedesktop.portal.FileChooser.OpenFile with the title, the filter, multiple and
// directory, answered by the Request object's Response signal with file:// URIs.

#include <memory>

#include "platform/masaustu/dosya_penceresi.h"

namespace platform {

// Asks the portal and waits for the user's answer (the window takes no input meanwhile).
// When there is no session bus or portal, the portal has no file chooser, or it ends the
// request without the user (its answer 2), `yedek` is asked instead.
std::unique_ptr<DosyaPenceresi> portal_dosya_penceresi(Pencere& sahip, std::unique_ptr<DosyaPenceresi> yedek);

}  // namespace platform
