#include "platform/pencere/pencere_simgesi.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

#include "platform/pencere/qt_pencere.h"

namespace platform {

void pencere_simgesi_ayarla(Pencere& pencere, std::string_view svg_metni) {
    QSvgRenderer cizici(QByteArray(svg_metni.data(), static_cast<qsizetype>(svg_metni.size())));
    if (!cizici.isValid()) return;
    QIcon simge;
    // Title bars and task switchers ask for these; larger sizes cost start-up time for
    // nothing (the desktop's launchers take the installed SVG itself).
    for (const int boyut : {16, 24, 32, 48, 64}) {
        QPixmap resim(boyut, boyut);
        resim.fill(Qt::transparent);
        QPainter ressam(&resim);
        cizici.render(&ressam);
        ressam.end();
        simge.addPixmap(resim);
    }
    qt_penceresi(pencere)->setWindowIcon(simge);
}

}  // namespace platform
