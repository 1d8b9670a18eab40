/*
 * Shows a modal box, or lets an installed function answer in its place. A question with a validity
 * check is polled by a timer while the box runs its own event loop, and the check is asked once
 * more after the box closes.
 */
#include "platform/masaustu/ileti_kutusu.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include "platform/pencere/qt_pencere.h"

namespace platform {
namespace {

IletiYanitlayici& yanitlayici() {
    static IletiYanitlayici y;
    return y;
}

QString qt_metni(std::u16string_view metin) {
    return QString(reinterpret_cast<const QChar*>(metin.data()), static_cast<qsizetype>(metin.size()));
}

}  // namespace

bool ileti_goster(Pencere* sahip, IletiTuru tur, std::u16string_view baslik,
                  std::u16string_view metin, const std::function<bool()>& gecerli) {
    // With no check given, the question counts as still valid.
    const auto hala_gecerli = [&gecerli] { return !gecerli || gecerli(); };
    if (yanitlayici()) return yanitlayici()(tur, baslik, metin) && hala_gecerli();

    const QMessageBox::Icon simge = tur == IletiTuru::soru   ? QMessageBox::Question
                                    : tur == IletiTuru::hata ? QMessageBox::Critical
                                                             : QMessageBox::Information;
    QMessageBox kutu(simge, qt_metni(baslik), qt_metni(metin), QMessageBox::NoButton,
                     sahip ? qt_penceresi(*sahip) : nullptr);
    if (tur != IletiTuru::soru) {
        kutu.setEscapeButton(kutu.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole));
        kutu.exec();
        return true;
    }
    QPushButton* evet = kutu.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
    QPushButton* hayir = kutu.addButton(QStringLiteral("Hayır"), QMessageBox::NoRole);
    kutu.setDefaultButton(evet);
    kutu.setEscapeButton(hayir);
    // Declared after the box, so it is destroyed first and cannot fire on a box that is gone.
    QTimer denetim;
    if (gecerli) {
        QObject::connect(&denetim, &QTimer::timeout, &kutu, [&] {
            // Ends exec() without "Evet" having been clicked, so the result below is false.
            if (!gecerli()) kutu.reject();
        });
        denetim.start(100);
    }
    kutu.exec();
    // The timer looks only every 100 ms, so "Evet" can be clicked after the question lapsed but
    // before the next tick; asking again catches that.
    return kutu.clickedButton() == evet && hala_gecerli();
}

void ileti_yanitlayici_ayarla(IletiYanitlayici y) { yanitlayici() = std::move(y); }

}  // namespace platform
