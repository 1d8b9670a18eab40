#pragma once
// Inside the platform layer only (includes Qt): the Qt drawing object, bitmaps, text
// layouts and the back buffer a render target draws into. Other platform files (the SVG
// icons, the window) reach the painter and the pixels through these.

#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <QGlyphRun>
#include <QList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/pencere/cizim.h"
#include "platform/pencere/yazi.h"

namespace platform {

// Queues islem on a Qt drawing object: it runs, in call order, with the painter under the
// object's transform and clip as they stand now, when the frame is carried out (at
// Hedef::bitir, possibly on another thread while the caller waits). Whatever islem uses must
// live until the frame ends. false (nothing queued) for an object that is not Qt's.
bool qt_ile_ciz(Cizim& cizim, std::function<void(QPainter&)> islem);

// A bitmap keeps its last scaled copy: thumbnails are drawn at the same size frame after
// frame, and a plain copy of pixels is far cheaper than filtering them again. A copy not
// drawn for KOPYA_OMRU frames of its back buffer lets its pixels go, so that a cache full
// of bitmaps does not hold a second set of pixels for the ones scrolled away.
struct OlcekliKopya {
    QImage resim;
    QImage soluk;          // resim at the opacity step below, premultiplied
    int soluk_adimi = -1;  // opacity in 64ths; -1 none
    std::uint64_t son_kare = 0;  // the frame of the back buffer that last drew it
};
inline constexpr std::uint64_t KOPYA_OMRU = 10;

class QtBitmap final : public Bitmap {
public:
    explicit QtBitmap(QImage resim)
        : resim_(std::move(resim)), kopya_(std::make_shared<OlcekliKopya>()) {}
    int genislik() const override { return resim_.width(); }
    int yukseklik() const override { return resim_.height(); }
    const QImage& resim() const { return resim_; }
    const std::shared_ptr<OlcekliKopya>& kopya() const { return kopya_; }

private:
    QImage resim_;
    std::shared_ptr<OlcekliKopya> kopya_;
};

// Positioned glyphs, origin at the box's top left; shared with the frames that draw them.
using GlifDizisi = std::shared_ptr<const std::vector<QGlyphRun>>;

class QtYaziDuzeni final : public YaziDuzeni {
public:
    QtYaziDuzeni(GlifDizisi parcalar, YaziOlcusu olcu, float w, float h)
        : parcalar_(std::move(parcalar)), olcu_(olcu), w_(w), h_(h) {}
    YaziOlcusu olcu() const override { return olcu_; }
    float kutu_genisligi() const override { return w_; }
    float kutu_yuksekligi() const override { return h_; }
    const GlifDizisi& parcalar() const { return parcalar_; }

private:
    GlifDizisi parcalar_;
    YaziOlcusu olcu_;
    float w_, h_;
};

// Two images: a frame is drawn into `calisan` and, once finished, swapped into `son`,
// which is what the screen shows. Pixels per DIP is `olcek`.
struct GolgeOnbellegi;
class SekilOnbellegi;
struct Tampon {
    Tampon();
    ~Tampon();
    QImage calisan;
    QImage son;
    std::unique_ptr<GolgeOnbellegi> golgeler;  // shadow images, dropped when unused
    std::unique_ptr<SekilOnbellegi> sekiller;  // shape images; both dropped with the device
    std::vector<std::weak_ptr<OlcekliKopya>> kopyalar;  // scaled copies that hold pixels
    std::uint64_t kare = 0;                              // frames finished
    bool kayip_benzet = false;  // the next finished frame reports a lost device
    std::function<void()> gosterildi;  // called after a frame was swapped in
};

// The bytes the shadow images of a back buffer hold now. Images not used for a while are
// dropped, and the least recently used go first once they would pass EN_COK_GOLGE_BAYTI.
inline constexpr std::size_t EN_COK_GOLGE_BAYTI = 32u << 20;
std::size_t golge_baytlari(const Tampon& tampon);

// A 1 × 1 image at 96 dots per inch: text is shaped and measured against it, so that sizes
// in DIPs do not follow the screen's logical DPI.
QPaintDevice& olcu_aygiti();

// The render target over a back buffer of the given pixel size; scale = dpi / 96.
std::unique_ptr<Hedef> tampon_hedefi(std::shared_ptr<Tampon> tampon, int piksel_genisligi,
                                     int piksel_yuksekligi, float dpi);

// The pixels of an image as the program's B, G, R, A bytes, unpremultiplied.
Goruntu resim_goruntusu(const QImage& resim);

}  // namespace platform
