#pragma once
// The desktop's light or dark setting, from the XDG desktop portal on the session bus:
// org.freedesktop.portal.Settings, namespace "org.freedesktop.appearance", key
// "color-scheme" (a uint32: 1 dark, anything else light). Without a session bus or a
// portal the answer is light, and nothing is said. UI thread only.

#include <memory>

namespace platform {

class Pencere;

class SistemTemasi {
public:
    // Connects to the session bus (DBUS_SESSION_BUS_ADDRESS, as the desktop sets it) and
    // reads the setting once, waiting at most a second for the portal's answer. From then
    // on every change the portal announces updates koyu() and reaches the window's
    // procedure as a sistem_temasi record.
    explicit SistemTemasi(Pencere& pencere);
    ~SistemTemasi();  // leaves the bus
    SistemTemasi(const SistemTemasi&) = delete;
    SistemTemasi& operator=(const SistemTemasi&) = delete;

    bool koyu() const;  // the desktop asks applications to be dark

    struct Ic;

private:
    std::unique_ptr<Ic> ic_;
};

}  // namespace platform
