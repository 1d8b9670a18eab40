#pragma once
// Inside the platform layer only (includes Qt): the Qt drawing object, bitmaps, text
// layouts and the back buffer a render target draws into. Other platform files (the SVG
// icons, the window) reach the painter and the pixels through these.

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QGlyphRun>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cizim.h"
#include "platform/yazi.h"

namespace platform {

// The painter under a drawing object; null for one that is not Qt's (a test's recorder).
// What is drawn through it obeys the object's current transform and clip.
QPainter* qt_ressami(Cizim& cizim);

class QtBitmap final : public Bitmap {
public:
    explicit QtBitmap(QImage resim) : resim_(std::move(resim)) {}
    int genislik() const override { return resim_.width(); }
    int yukseklik() const override { return resim_.height(); }
    const QImage& resim() const { return resim_; }

private:
    QImage resim_;
};

class QtYaziDuzeni final : public YaziDuzeni {
public:
    QtYaziDuzeni(std::vector<QGlyphRun> parcalar, YaziOlcusu olcu, float w, float h)
        : parcalar_(std::move(parcalar)), olcu_(olcu), w_(w), h_(h) {}
    YaziOlcusu olcu() const override { return olcu_; }
    float kutu_genisligi() const override { return w_; }
    float kutu_yuksekligi() const override { return h_; }
    const std::vector<QGlyphRun>& parcalar() const { return parcalar_; }

private:
    std::vector<QGlyphRun> parcalar_;  // positioned glyphs, origin at the box's top left
    YaziOlcusu olcu_;
    float w_, h_;
};

// Two images: a frame is drawn into `calisan` and, once finished, swapped into `son`,
// which is what the screen shows. Pixels per DIP is `olcek`.
struct Tampon {
    QImage calisan;
    QImage son;
    bool kayip_benzet = false;  // the next finished frame reports a lost device
    std::function<void()> gosterildi;  // called after a frame was swapped in
};

// A 1 × 1 image at 96 dots per inch: text is shaped and measured against it, so that sizes
// in DIPs do not follow the screen's logical DPI.
QPaintDevice& olcu_aygiti();

// The render target over a back buffer of the given pixel size; scale = dpi / 96.
std::unique_ptr<Hedef> tampon_hedefi(std::shared_ptr<Tampon> tampon, int piksel_genisligi,
                                     int piksel_yuksekligi, float dpi);

// The pixels of an image as the program's B, G, R, A bytes, unpremultiplied.
Goruntu resim_goruntusu(const QImage& resim);

}  // namespace platform
