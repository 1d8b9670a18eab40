/*
 * Asks for attention through Qt unless a replacement is installed in the atomic pointer, which is
 * loaded once so the check and the call agree.
 */
#include "platform/masaustu/dikkat.h"

#include <QApplication>
#include <atomic>

#include "platform/pencere/qt_pencere.h"

namespace platform {

namespace {
std::atomic<DikkatIslevi> islev_{nullptr};
}  // namespace

void dikkat_cek(Pencere& pencere) {
    if (const DikkatIslevi islev = islev_.load()) return islev(pencere);
    QApplication::alert(qt_penceresi(pencere), 0);  // 0: until the window is activated
}

void dikkat_islevi_ayarla(DikkatIslevi islev) { islev_.store(islev); }

}  // namespace platform
