/*
 * Draws rectangles, ellipses and their outlines by rendering a shape once into an image and
 * copying its pixels on later draws. A draw splits the corner's device position into a whole pixel
 * and a fraction; the fraction, shape, scale and colour form the key under which the image is
 * found or rendered. Where the middle is empty or opaque, only the border strips are copied, and
 * an opaque middle is filled as a plain rectangle. Shapes too large to keep go straight to the
 * painter. Images pile up during a frame and are trimmed by age only when it ends.
 */
#include "platform/pencere/qt_sekil_onbellegi.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t BUTCE = 16u << 20;      // bytes of images kept between frames
// 2 MiB, which at 4 bytes a pixel is about 724 × 724 pixels.
constexpr std::size_t EN_BUYUK = BUTCE / 8;   // larger shapes are drawn directly
constexpr int FAZ = 1024;                      // steps of a position inside a pixel

// Whole pixels inside an ellipse or rounded corner of radii rx, ry over kutu (device
// pixels): the box shrunk to the points at 45 degrees, with a margin for Qt's curves.
QRect ic_dikdortgen(const QRectF& kutu, double rx, double ry) {
    // This must come before the clamps, since std::clamp needs an upper bound that is not below
    // the lower one. A ring whose stroke covers its hole arrives here with a negative size.
    if (kutu.width() <= 0 || kutu.height() <= 0) return {};
    rx = std::clamp(rx, 0.0, kutu.width() / 2);
    ry = std::clamp(ry, 0.0, kutu.height() / 2);
    constexpr double PAY = 1.0 / 16;
    // The 45 degree point lies about 0.293 of the radius in from the edge, rounded up here to 0.3.
    // A 100 × 40 box at 0, 0 with radius 10 gives x 4 to 96 and y 4 to 36.
    const int x0 = static_cast<int>(std::ceil(kutu.left() + 0.3 * rx + PAY));
    const int x1 = static_cast<int>(std::floor(kutu.right() - 0.3 * rx - PAY));
    const int y0 = static_cast<int>(std::ceil(kutu.top() + 0.3 * ry + PAY));
    const int y1 = static_cast<int>(std::floor(kutu.bottom() - 0.3 * ry - PAY));
    if (x1 <= x0 || y1 <= y0) return {};
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

// Copies the four strips of resim around ic, skipping ic itself. The strips do not overlap, so
// translucent edge pixels are blended only once. ic is in image pixels and must lie inside the
// image.
void cerceve_ciz(QPainter& p, QPoint yer, const QImage& resim, const QRect& ic) {
    const int w = resim.width(), h = resim.height();
    // QRect's bottom() and right() name the last pixel inside, hence the + 1.
    const int alt = ic.bottom() + 1, sag = ic.right() + 1;
    p.drawImage(yer, resim, QRect(0, 0, w, ic.top()));
    p.drawImage(yer + QPoint(0, alt), resim, QRect(0, alt, w, h - alt));
    p.drawImage(yer + QPoint(0, ic.top()), resim, QRect(0, ic.top(), ic.left(), ic.height()));
    p.drawImage(yer + QPoint(sag, ic.top()), resim, QRect(sag, ic.top(), w - sag, ic.height()));
}

void yuvarlak_dikd(QPainter& p, const QRectF& r, float yaricap) {
    if (yaricap > 0) {
        p.drawRoundedRect(r, yaricap, yaricap);
    } else {
        p.drawRect(r);
    }
}

QPen duz_kalem(const QColor& renk, float kalinlik) {
    QPen k(renk, kalinlik);
    k.setMiterLimit(10);
    k.setCapStyle(Qt::FlatCap);
    k.setJoinStyle(Qt::MiterJoin);
    return k;
}

// The outline as a filled area between two rectangles, half the stroke outside q and half inside.
// Radius 8 with stroke 2 gives an outer radius of 9 and an inner one of 7.
QPainterPath halka_yolu(const QRectF& q, float yaricap, float kalinlik) {
    const float yarim = kalinlik / 2;
    QPainterPath halka;
    halka.setFillRule(Qt::OddEvenFill);
    const QRectF dis = q.adjusted(-yarim, -yarim, yarim, yarim);
    const QRectF ic = q.adjusted(yarim, yarim, -yarim, -yarim);
    if (yaricap > 0) {
        halka.addRoundedRect(dis, yaricap + yarim, yaricap + yarim);
    } else {
        halka.addRect(dis);
    }
    // With a stroke as wide as the box there is no hole, and the outer shape stays solid.
    if (ic.width() > 0 && ic.height() > 0) {
        const float ic_yaricap = yaricap - yarim;
        if (ic_yaricap > 0) {
            halka.addRoundedRect(ic, ic_yaricap, ic_yaricap);
        } else {
            halka.addRect(ic);
        }
    }
    return halka;
}

// Draws in the painter's current units and leaves its pen and brush changed. Both the direct path
// and the cached images use it.
void sekli_ciz(QPainter& p, const SekilTanimi& s, const QRectF& kutu, const QColor& renk) {
    switch (s.tur) {
        case Sekil::dikd:
            p.setPen(Qt::NoPen);
            p.setBrush(renk);
            yuvarlak_dikd(p, kutu, s.yaricap);
            break;
        case Sekil::halka:
            p.fillPath(halka_yolu(kutu, s.yaricap, s.kalinlik), renk);
            break;
        case Sekil::elips:
            p.setPen(Qt::NoPen);
            p.setBrush(renk);
            p.drawEllipse(kutu);
            break;
        case Sekil::elips_halka:
            p.setPen(duz_kalem(renk, s.kalinlik));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(kutu);
            break;
    }
}

// kose is the shape's top left in device pixels, while the sizes in s are multiplied by olcek. The
// painter is left with no transform.
void SekilOnbellegi::ciz(QPainter& p, const SekilTanimi& s, QPointF kose, float olcek,
                         const QColor& renk) {
    // The corner's place inside its pixel, in FAZ steps: fine enough that Qt's rasteriser,
    // which rounds every point to 64ths of a pixel, rounds almost all of them as in place.
    const double x = std::floor(kose.x()), y = std::floor(kose.y());
    // A corner at 10.25 gives pixel 10 and step 256. A fraction just under 1 can round up to step
    // 1024, which simply moves the shape one full pixel inside its image.
    const Anahtar a{s, olcek, static_cast<int>(std::lround((kose.x() - x) * FAZ)),
                    static_cast<int>(std::lround((kose.y() - y) * FAZ)), static_cast<quint64>(renk.rgba64())};
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    // Room around the box for the outer half of the stroke, plus 2 pixels for smoothed edges.
    const int pay = static_cast<int>(std::ceil(s.kalinlik * olcek / 2)) + 2;
    p.resetTransform();
    // An estimate made before the lookup, so that an oversized shape never gets an entry.
    const double bayt = 4.0 * (s.w * olcek + 2 * pay + 1) * (s.h * olcek + 2 * pay + 1);
    if (bayt > EN_BUYUK) {
        p.translate(kose);
        p.scale(olcek, olcek);
        sekli_ciz(p, s, QRectF(0, 0, s.w, s.h), renk);
        p.resetTransform();
        return;
    }
    // The reference points into the map; it holds here because entries are erased only in
    // kare_bitti and bosalt.
    const Kayit& k = al(a, pay);
    const QPoint yer(ix - pay, iy - pay);
    if (k.ic.isEmpty()) {
        p.drawImage(yer, k.resim);
        return;
    }
    cerceve_ciz(p, yer, k.resim, k.ic);
    if (!k.ic_bos) p.fillRect(k.ic.translated(yer), k.ic_renk);
}

// Finds or renders the image for a key and marks it as the latest used. pay must follow from the
// key's stroke and scale, as it does in ciz, because it is not part of the key.
const SekilOnbellegi::Kayit& SekilOnbellegi::al(const Anahtar& a, int pay) {
    Kayit& k = kayitlar_[a];
    k.son_kullanim = ++sayac_;
    if (!k.resim.isNull()) return k;
    const SekilTanimi& s = a.sekil;
    const double fx = static_cast<double>(a.faz_x) / FAZ, fy = static_cast<double>(a.faz_y) / FAZ;
    // The fraction is drawn into the image, so that ciz can place it at whole pixels without
    // resampling.
    const QRectF kutu(pay + fx, pay + fy, s.w * a.olcek, s.h * a.olcek);  // image pixels
    k.resim = QImage(static_cast<int>(std::ceil(kutu.right())) + pay,
                     static_cast<int>(std::ceil(kutu.bottom())) + pay, QImage::Format_ARGB32_Premultiplied);
    k.resim.fill(Qt::transparent);
    {
        QPainter p(&k.resim);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(kutu.topLeft());
        p.scale(a.olcek, a.olcek);
        sekli_ciz(p, s, QRectF(0, 0, s.w, s.h), QColor(QRgba64::fromRgba64(a.renk)));
    }
    bayt_ += static_cast<std::size_t>(k.resim.sizeInBytes());
    const double yarim = s.kalinlik * a.olcek / 2;
    const QRectF ic_kutu = kutu.adjusted(yarim, yarim, -yarim, -yarim);
    switch (s.tur) {
        case Sekil::dikd:
            k.ic = ic_dikdortgen(kutu, s.yaricap * a.olcek, s.yaricap * a.olcek);
            break;
        case Sekil::halka:
            // The hole's corner radius is smaller by half the stroke; a negative result is clamped
            // to 0 in ic_dikdortgen.
            k.ic = ic_dikdortgen(ic_kutu, s.yaricap * a.olcek - yarim, s.yaricap * a.olcek - yarim);
            k.ic_bos = true;
            break;
        case Sekil::elips:
            k.ic = ic_dikdortgen(kutu, kutu.width() / 2, kutu.height() / 2);
            break;
        case Sekil::elips_halka:
            k.ic = ic_dikdortgen(ic_kutu, ic_kutu.width() / 2, ic_kutu.height() / 2);
            k.ic_bos = true;
            break;
    }
    if (!k.ic.isEmpty() && !k.ic_bos) {
        // Only an opaque inside is the same colour filled as a rectangle.
        const QRgb orta = k.resim.pixel(k.ic.center());
        if (qAlpha(orta) == 255) {
            k.ic_renk = QColor::fromRgba(orta);
        } else {
            // An empty ic makes ciz draw the whole image, so a translucent middle is blended from
            // its own pixels.
            k.ic = QRect();
        }
    }
    return k;
}

// Once the images pass 16 MiB, drops the least recently used until at most 8 MiB remain. Going
// down to half keeps the sort from running again on nearly every frame.
void SekilOnbellegi::kare_bitti() {
    if (bayt_ <= BUTCE) return;
    std::vector<std::pair<std::uint64_t, std::map<Anahtar, Kayit>::iterator>> sira;
    sira.reserve(kayitlar_.size());
    for (auto it = kayitlar_.begin(); it != kayitlar_.end(); ++it) sira.emplace_back(it->second.son_kullanim, it);
    std::sort(sira.begin(), sira.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [kullanim, it] : sira) {
        if (bayt_ <= BUTCE / 2) break;
        bayt_ -= static_cast<std::size_t>(it->second.resim.sizeInBytes());
        // Erasing from a std::map leaves the other iterators in sira valid.
        kayitlar_.erase(it);
    }
}

void SekilOnbellegi::bosalt() {
    kayitlar_.clear();
    bayt_ = 0;
}

}  // namespace platform
