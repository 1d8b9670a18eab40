/*
 * Builds Qt events on the stack and sends them straight to the window's widget with sendEvent, so
 * the handlers have finished, and any record they deliver has arrived, when the call returns.
 * Mouse calls share one helper; drag calls fill a mime object, start the event as refused and read
 * the answer back from it. Nothing is remembered between calls, so the caller must keep a
 * believable order: enter before move or drop, press before release.
 */
#include "platform/pencere/pencere_benzetimi.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWheelEvent>

#include "platform/pencere/qt_pencere.h"

namespace platform::benzetim {
namespace {

void fare_olayi(Pencere& pencere, QEvent::Type tur, float x, float y, Qt::MouseButton dugme,
                Qt::MouseButtons tutulan) {
    QWidget* w = qt_penceresi(pencere);
    const QPointF yerel(x, y);
    QMouseEvent olay(tur, yerel, w->mapToGlobal(yerel), dugme, tutulan, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &olay);
}

// Move and link are offered too, so an answer of copy is the window's choice among three.
const Qt::DropActions SUNULAN = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

void veri_doldur(QMimeData& veri, const std::vector<std::string>& adresler) {
    if (adresler.empty()) {
        veri.setText(QStringLiteral("yalnızca metin"));
        return;
    }
    // The strings go to QUrl as they stand, so remote or vanished entries reach the window's own
    // filtering.
    QList<QUrl> liste;
    for (const std::string& adres : adresler) liste << QUrl(QString::fromStdString(adres));
    veri.setUrls(liste);
}

// An odd size gives a half: width 801 yields 400.5, which toPoint rounds to 401 for enter and
// move, while the drop keeps 400.5.
QPointF orta(Pencere& pencere) {
    const QWidget* w = qt_penceresi(pencere);
    return QPointF(w->width() / 2.0, w->height() / 2.0);
}

// QDragEnterEvent is a QDragMoveEvent, which is a QDropEvent.
SuruklemeYaniti gonder(Pencere& pencere, QDropEvent& olay) {
    QCoreApplication::sendEvent(qt_penceresi(pencere), &olay);
    // The window may accept the event yet refuse the copy; that gives alindi true and kopya false.
    return {olay.isAccepted(), olay.isAccepted() && olay.dropAction() == Qt::CopyAction};
}

}  // namespace

void fare_hareket(Pencere& pencere, float x, float y) {
    fare_olayi(pencere, QEvent::MouseMove, x, y, Qt::NoButton, Qt::NoButton);
}

void fare_bas(Pencere& pencere, float x, float y) {
    fare_olayi(pencere, QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
}

void fare_cift(Pencere& pencere, float x, float y) {
    fare_olayi(pencere, QEvent::MouseButtonDblClick, x, y, Qt::LeftButton, Qt::LeftButton);
}

void fare_birak(Pencere& pencere, float x, float y) {
    // Qt's held buttons describe the state after the event, so the release names the left button
    // but holds none, whereas a press lists it in both.
    fare_olayi(pencere, QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
}

void fare_ayril(Pencere& pencere) {
    QEvent olay(QEvent::Leave);
    QCoreApplication::sendEvent(qt_penceresi(pencere), &olay);
}

void tekerlek(Pencere& pencere, float x, float y, int aci) {
    QWidget* w = qt_penceresi(pencere);
    const QPointF yerel(x, y);
    // Only the angle is filled in; the pixel delta stays null, as with a plain notched wheel.
    QWheelEvent olay(yerel, w->mapToGlobal(yerel), QPoint(), QPoint(0, aci), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w, &olay);
}

void tus(Pencere& pencere, int qt_tus_kodu, bool ctrl, bool shift) {
    Qt::KeyboardModifiers degistirici;
    if (ctrl) degistirici |= Qt::ControlModifier;
    if (shift) degistirici |= Qt::ShiftModifier;
    QKeyEvent olay(QEvent::KeyPress, qt_tus_kodu, degistirici);
    QCoreApplication::sendEvent(qt_penceresi(pencere), &olay);
}

void etkinlik_kaybi(Pencere& pencere) {
    // Only the event is sent; the desktop's real activation does not change.
    QEvent olay(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(qt_penceresi(pencere), &olay);
}

void kapatma_istegi(Pencere& pencere) { qt_penceresi(pencere)->close(); }

SuruklemeYaniti surukleme_gir(Pencere& pencere, const std::vector<std::string>& adresler) {
    // The event keeps only a pointer to the data, so veri is declared first and outlives it.
    QMimeData veri;
    veri_doldur(veri, adresler);
    QDragEnterEvent olay(orta(pencere).toPoint(), SUNULAN, &veri, Qt::LeftButton, Qt::NoModifier);
    // Cleared beforehand, so an acceptance read afterwards can only come from the handling.
    olay.ignore();
    return gonder(pencere, olay);
}

SuruklemeYaniti surukleme_gezin(Pencere& pencere, const std::vector<std::string>& adresler) {
    QMimeData veri;
    veri_doldur(veri, adresler);
    QDragMoveEvent olay(orta(pencere).toPoint(), SUNULAN, &veri, Qt::LeftButton, Qt::NoModifier);
    olay.ignore();
    return gonder(pencere, olay);
}

void surukleme_ayril(Pencere& pencere) {
    QDragLeaveEvent olay;
    QCoreApplication::sendEvent(qt_penceresi(pencere), &olay);
}

SuruklemeYaniti birak(Pencere& pencere, const std::vector<std::string>& adresler) {
    QMimeData veri;
    veri_doldur(veri, adresler);
    QDropEvent olay(orta(pencere), SUNULAN, &veri, Qt::NoButton, Qt::NoModifier);
    olay.ignore();
    return gonder(pencere, olay);
}

}  // namespace platform::benzetim
