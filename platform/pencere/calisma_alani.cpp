#include "platform/pencere/calisma_alani.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace platform {

CalismaAlani birincil_calisma_alani() {
    CalismaAlani alan;
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (ekran == nullptr) return alan;
    // Qt gives the area in device-independent units; the window's rectangle is computed in
    // device pixels.
    const double oran = ekran->devicePixelRatio();
    const QRect r = ekran->availableGeometry();
    alan.x = static_cast<int>(std::lround(r.x() * oran));
    alan.y = static_cast<int>(std::lround(r.y() * oran));
    alan.genislik = static_cast<int>(std::lround(r.width() * oran));
    alan.yukseklik = static_cast<int>(std::lround(r.height() * oran));
    alan.dpi = static_cast<float>(96.0 * oran);
    return alan;
}

}  // namespace platform
