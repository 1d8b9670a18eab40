/*
 * Parses an SVG text into a QSvgRenderer kept behind Ic, and hands qt_ile_ciz a callback that
 * renders it into the target rectangle.
 */
#include "platform/pencere/svg.h"

#include <QByteArray>
#include <QSvgRenderer>

#include "platform/pencere/qt_cizim.h"

namespace platform {

struct SvgBelgesi::Ic {
    QSvgRenderer cizici;
};

SvgBelgesi::SvgBelgesi(std::unique_ptr<Ic> ic) : ic_(std::move(ic)) {}
SvgBelgesi::~SvgBelgesi() = default;

std::unique_ptr<SvgBelgesi> SvgBelgesi::olustur(std::string_view metin) {
    auto ic = std::make_unique<Ic>();
    if (!ic->cizici.load(QByteArray(metin.data(), qsizetype(metin.size()))) ||
        !ic->cizici.isValid())
        return nullptr;
    // The constructor is private, so make_unique cannot call it.
    return std::unique_ptr<SvgBelgesi>(new SvgBelgesi(std::move(ic)));
}

void SvgBelgesi::ciz(Cizim& cizim, Dikd r) const {
    if (r.w <= 0 || r.h <= 0) return;
    // The callback holds this bare pointer, not a share in the document.
    QSvgRenderer* cizici = &ic_->cizici;
    qt_ile_ciz(cizim, [cizici, r](QPainter& ressam) {
        cizici->render(&ressam, QRectF(r.x, r.y, r.w, r.h));
    });
}

}  // namespace platform
