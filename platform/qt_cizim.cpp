/*
 * Draws the toolkit's shapes, images and text with a QPainter into an off-screen image, in DIPs. A
 * frame starts with basla, which prepares the working image of a shared Tampon and opens a QtCizim
 * on it, and ends with bitir, which closes the painter and swaps the finished image into son. The
 * two calls must be paired, and the drawing object is valid only between them. ResimGrafigi runs
 * the same target over a Tampon of its own and reads the finished frame back as bytes.
 */
#include "platform/qt_cizim.h"

// Index
//   QtCizim: the drawing object over QPainter
//   QtHedef: the render target over a back buffer
//   ResimGrafigi: offscreen drawing

#include <QPainterPath>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

constexpr int NOKTA_METRE_96 = 3780;  // dots per metre at 96 dpi

// Components are clamped first, so 1.2 counts as 1 and -0.1 as 0.
QColor qrenk(Renk r) {
    return QColor::fromRgbF(std::clamp(r.r, 0.0f, 1.0f), std::clamp(r.g, 0.0f, 1.0f),
                            std::clamp(r.b, 0.0f, 1.0f), std::clamp(r.a, 0.0f, 1.0f));
}

QRectF qdikd(Dikd r) { return QRectF(r.x, r.y, r.w, r.h); }

// ---------------------------------------------------------------------------------------
// QtCizim
// ---------------------------------------------------------------------------------------

class QtCizim final : public Cizim {
public:
    // The image must already carry its device pixel ratio: that is what lets the painter work in
    // DIPs. olcek repeats the ratio for the clip arithmetic, and the image has to outlive the
    // painter.
    QtCizim(QImage& resim, float olcek) : olcek_(olcek) {
        ressam_.begin(&resim);
        ressam_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::TextAntialiasing);
        kalem_.setMiterLimit(10);
    }
    ~QtCizim() override { bitir(); }

    // Can be called repeatedly; the destructor calls it as well.
    void bitir() {
        if (ressam_.isActive()) ressam_.end();
    }

    QPainter& ressam() { return ressam_; }

    // Clears regardless of the current transform and clip, then restores both. The clip is rebuilt
    // from kirpmalar_ rather than saved.
    void temizle(Renk renk) override {
        const QTransform donusum = ressam_.worldTransform();
        const bool kirpik = ressam_.hasClipping();
        ressam_.resetTransform();
        ressam_.setClipping(false);
        // Source overwrites the pixels, alpha included; with SourceOver a transparent colour would
        // change nothing.
        ressam_.setCompositionMode(QPainter::CompositionMode_Source);
        ressam_.fillRect(QRectF(0, 0, ressam_.device()->width(), ressam_.device()->height()), qrenk(renk));
        ressam_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        ressam_.setWorldTransform(donusum);
        if (kirpik) kirpmayi_uygula();
    }

    // Replaces the previous transform instead of multiplying into it. Clips already pushed stay
    // where they are, since they are kept in device pixels.
    void donusum_ayarla(const Matris& m) override {
        ressam_.setWorldTransform(QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy));
    }

    void dikd_doldur(Dikd r, float yaricap, Renk renk) override {
        // Transform types are ordered by complexity, so this admits identity and pure translation.
        // Such a plain rectangle is filled directly, without touching the painter's pen or brush.
        if (yaricap <= 0 && ressam_.worldTransform().type() <= QTransform::TxTranslate) {
            ressam_.fillRect(qdikd(r), qrenk(renk));
            return;
        }
        fircayi_ayarla(renk);
        ressam_.setPen(Qt::NoPen);
        if (yaricap > 0) {
            ressam_.drawRoundedRect(qdikd(r), yaricap, yaricap);
        } else {
            ressam_.drawRect(qdikd(r));
        }
    }

    void dikd_ciz(Dikd r, float yaricap, Renk renk, float kalinlik, Cizgi cizgi) override {
        kalemi_ayarla(renk, kalinlik, cizgi);
        // Without this the brush of an earlier fill would paint the inside. The stroke is centred
        // on the edge: width 2 on an edge at 10 covers 9 to 11.
        ressam_.setBrush(Qt::NoBrush);
        if (yaricap > 0) {
            ressam_.drawRoundedRect(qdikd(r), yaricap, yaricap);
        } else {
            ressam_.drawRect(qdikd(r));
        }
    }

    void elips_doldur(float cx, float cy, float rx, float ry, Renk renk) override {
        fircayi_ayarla(renk);
        ressam_.setPen(Qt::NoPen);
        ressam_.drawEllipse(QPointF(cx, cy), rx, ry);
    }

    void elips_ciz(float cx, float cy, float rx, float ry, Renk renk, float kalinlik) override {
        kalemi_ayarla(renk, kalinlik, Cizgi::duz);
        ressam_.setBrush(Qt::NoBrush);
        ressam_.drawEllipse(QPointF(cx, cy), rx, ry);
    }

    void cizgi_ciz(float x1, float y1, float x2, float y2, Renk renk, float kalinlik,
                   Cizgi cizgi) override {
        kalemi_ayarla(renk, kalinlik, cizgi);
        ressam_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }

    void bitmap_ciz(const Bitmap& bitmap, Dikd r, float opaklik) override {
        const auto* qt = dynamic_cast<const QtBitmap*>(&bitmap);
        // A bitmap of another implementation is skipped silently.
        if (!qt || opaklik <= 0) return;
        ressam_.setOpacity(std::min(1.0f, opaklik));
        ressam_.drawImage(qdikd(r), qt->resim());
        // The other drawing methods do not set the opacity, so it must go back to 1 here.
        ressam_.setOpacity(1);
    }

    void kirp_it(Dikd r) override {
        // D2D-like aliased clip: the pixels whose centres lie inside the rectangle.
        const QRectF aygitta = ressam_.worldTransform().mapRect(qdikd(r));
        // QRect's second corner is inclusive, hence the - 1. At scale 1.5 a clip from 3 to 8 DIPs
        // maps to 4.5 and 12, which gives pixels 5 to 11.
        QRect piksel(QPoint(static_cast<int>(std::lround(aygitta.left() * olcek_)),
                            static_cast<int>(std::lround(aygitta.top() * olcek_))),
                     QPoint(static_cast<int>(std::lround(aygitta.right() * olcek_)) - 1,
                            static_cast<int>(std::lround(aygitta.bottom() * olcek_)) - 1));
        // Each entry is already cut by the one below it, so the last entry alone is the whole clip
        // in force.
        if (!kirpmalar_.empty()) piksel = piksel.intersected(kirpmalar_.back());
        // Clips that do not meet become an empty rectangle, which hides everything. It is still
        // pushed, so that the matching kirp_cikar removes this entry and not an outer one.
        if (!piksel.isValid()) piksel = QRect();
        kirpmalar_.push_back(piksel);
        kirpmayi_uygula();
    }

    void kirp_cikar() override {
        if (kirpmalar_.empty()) return;
        kirpmalar_.pop_back();
        kirpmayi_uygula();
    }

    // (x, y) is the top left corner of the layout box; the glyph runs hold their positions
    // relative to it.
    void yazi_ciz(const YaziDuzeni& duzen, float x, float y, Renk renk) override {
        const auto* qt = dynamic_cast<const QtYaziDuzeni*>(&duzen);
        if (!qt) return;
        const YaziOlcusu olcu = qt->olcu();
        // Only text that overflows its box needs the box as a clip.
        const bool tasiyor = olcu.yukseklik > qt->kutu_yuksekligi() + 0.01f ||
                             olcu.genislik > qt->kutu_genisligi() + 0.01f;
        if (tasiyor) kirp_it({x, y, qt->kutu_genisligi(), qt->kutu_yuksekligi()});
        kalem_.setColor(qrenk(renk));
        kalem_.setWidthF(1);
        // The pen is shared with kalemi_ayarla and may still be dashed from an earlier line.
        kalem_.setStyle(Qt::SolidLine);
        ressam_.setPen(kalem_);
        for (const QGlyphRun& parca : qt->parcalar()) ressam_.drawGlyphRun(QPointF(x, y), parca);
        if (tasiyor) kirp_cikar();
    }

private:
    void fircayi_ayarla(Renk renk) {
        firca_.setColor(qrenk(renk));
        ressam_.setBrush(firca_);
    }

    // One pen serves every stroke, so each case sets style, cap and join in full; anything left
    // out would carry over from the previous call.
    void kalemi_ayarla(Renk renk, float kalinlik, Cizgi cizgi) {
        kalem_.setColor(qrenk(renk));
        kalem_.setWidthF(kalinlik);
        switch (cizgi) {
            case Cizgi::duz:
                kalem_.setStyle(Qt::SolidLine);
                kalem_.setCapStyle(Qt::FlatCap);
                kalem_.setJoinStyle(Qt::MiterJoin);
                break;
            case Cizgi::yuvarlak:
                kalem_.setStyle(Qt::SolidLine);
                kalem_.setCapStyle(Qt::RoundCap);
                kalem_.setJoinStyle(Qt::RoundJoin);
                break;
            case Cizgi::kesikli:
                // At width 2 the dashes are 8 long with gaps of 6; the round caps add 1 at each
                // end, so 10 and 4 are seen.
                kalem_.setDashPattern({4, 3});  // in stroke widths
                kalem_.setDashOffset(0);
                kalem_.setCapStyle(Qt::RoundCap);
                kalem_.setJoinStyle(Qt::RoundJoin);
                break;
        }
        ressam_.setPen(kalem_);
    }

    // Clips are kept in device pixels and set without antialiasing, so the engine keeps
    // them as pixel rectangles.
    void kirpmayi_uygula() {
        if (kirpmalar_.empty()) {
            ressam_.setClipping(false);
            return;
        }
        // The rectangle is in untransformed DIPs, so the world transform is lifted while it is
        // set. Dividing by olcek_ cancels the image's pixel ratio, which brings the edges back to
        // whole device pixels.
        const QTransform donusum = ressam_.worldTransform();
        ressam_.resetTransform();
        ressam_.setRenderHint(QPainter::Antialiasing, false);
        const QRect& p = kirpmalar_.back();
        ressam_.setClipRect(QRectF(p.x() / olcek_, p.y() / olcek_, p.width() / olcek_,
                                   p.height() / olcek_),
                            Qt::ReplaceClip);
        ressam_.setRenderHint(QPainter::Antialiasing, true);
        ressam_.setWorldTransform(donusum);
    }

    QPainter ressam_;
    float olcek_;
    QBrush firca_{Qt::SolidPattern};
    QPen kalem_;
    // Open clips, innermost last, in device pixels. Each frame has a new QtCizim and so starts
    // with none.
    std::vector<QRect> kirpmalar_;
};

// ---------------------------------------------------------------------------------------
// QtHedef
// ---------------------------------------------------------------------------------------

class QtHedef final : public Hedef {
public:
    // 144 dpi gives a scale of 1.5, so a target 300 pixels wide reports 200 DIPs. Sizes below 1
    // pixel are raised to 1.
    QtHedef(std::shared_ptr<Tampon> tampon, int w, int h, float dpi)
        : tampon_(std::move(tampon)), w_(std::max(1, w)), h_(std::max(1, h)), olcek_(dpi / 96) {}

    float genislik() const override { return static_cast<float>(w_) / olcek_; }
    float yukseklik() const override { return static_cast<float>(h_) / olcek_; }

    // Only notes the size; the image itself is remade by the next basla.
    void boyutlandir(unsigned genislik, unsigned yukseklik) override {
        w_ = static_cast<int>(std::max(1u, genislik));
        h_ = static_cast<int>(std::max(1u, yukseklik));
    }

    void dpi_ayarla(float dpi) override { olcek_ = dpi / 96; }

    // The image is reallocated only when its size changed. Otherwise it still shows an older
    // frame, and a new one is uninitialised, so the caller has to clear it or paint every pixel.
    Cizim& basla() override {
        QImage& resim = tampon_->calisan;
        if (resim.width() != w_ || resim.height() != h_) {
            resim = QImage(w_, h_, QImage::Format_ARGB32_Premultiplied);
            resim.setDotsPerMeterX(NOKTA_METRE_96);
            resim.setDotsPerMeterY(NOKTA_METRE_96);
        }
        // Set for each frame, because the two images trade places and the dpi may have changed,
        // and before the painter opens, which takes its scale from it.
        resim.setDevicePixelRatio(olcek_);
        cizim_.emplace(resim, olcek_);
        return *cizim_;
    }

    bool bitir() override {
        // The painter must let go of the image before the swap.
        cizim_.reset();
        // A simulated loss works once: the flag is reset, the frame is not swapped in, and son
        // keeps the previous one.
        if (tampon_->kayip_benzet) {
            tampon_->kayip_benzet = false;
            return false;
        }
        std::swap(tampon_->calisan, tampon_->son);
        // Called after the swap, so the callback finds the new frame in son.
        if (tampon_->gosterildi) tampon_->gosterildi();
        return true;
    }

    // Expects rows without padding, 4 bytes a pixel in the order blue, green, red, unused: bytes
    // 10, 20, 30 become qRgb(30, 20, 10), fully opaque. The pixels are copied, so the caller's
    // buffer can go afterwards.
    std::unique_ptr<Bitmap> bitmap_olustur(int genislik, int yukseklik,
                                           const std::uint8_t* pikseller) override {
        if (genislik <= 0 || yukseklik <= 0 || !pikseller) return nullptr;
        QImage resim(genislik, yukseklik, QImage::Format_RGB32);
        if (resim.isNull()) return nullptr;
        const std::size_t satir = static_cast<std::size_t>(genislik) * 4;
        for (int y = 0; y < yukseklik; ++y) {
            const std::uint8_t* kaynak = pikseller + satir * static_cast<std::size_t>(y);
            auto* hedef = reinterpret_cast<QRgb*>(resim.scanLine(y));
            for (int x = 0; x < genislik; ++x) {
                const std::uint8_t* p = kaynak + 4 * x;
                hedef[x] = qRgb(p[2], p[1], p[0]);  // alpha ignored
            }
        }
        return std::make_unique<QtBitmap>(std::move(resim));
    }

private:
    std::shared_ptr<Tampon> tampon_;
    int w_, h_;
    float olcek_;
    // Holds a value only during a frame. Declared last, so it is destroyed first and the painter
    // ends before tampon_ can release the image.
    std::optional<QtCizim> cizim_;
};

}  // namespace

// Null when the drawing object is not a QtCizim.
QPainter* qt_ressami(Cizim& cizim) {
    auto* qt = dynamic_cast<QtCizim*>(&cizim);
    return qt ? &qt->ressam() : nullptr;
}

// One image for the whole process, made on first use. A single pixel is enough, since only its
// resolution matters to text measurement.
QPaintDevice& olcu_aygiti() {
    static QImage aygit = [] {
        QImage resim(1, 1, QImage::Format_ARGB32_Premultiplied);
        resim.setDotsPerMeterX(NOKTA_METRE_96);
        resim.setDotsPerMeterY(NOKTA_METRE_96);
        return resim;
    }();
    return aygit;
}

std::unique_ptr<Hedef> tampon_hedefi(std::shared_ptr<Tampon> tampon, int piksel_genisligi,
                                     int piksel_yuksekligi, float dpi) {
    return std::make_unique<QtHedef>(std::move(tampon), piksel_genisligi, piksel_yuksekligi, dpi);
}

// ---------------------------------------------------------------------------------------
// ResimGrafigi
// ---------------------------------------------------------------------------------------

struct ResimGrafigi::Ic {
    std::shared_ptr<Tampon> tampon = std::make_shared<Tampon>();
    int w = 1, h = 1;
};

// The size is given in DIPs and kept in pixels: 200 x 100 at 1.5 becomes 300 x 150, and at least 1
// x 1.
ResimGrafigi::ResimGrafigi(float genislik, float yukseklik, float olcek)
    : ic_(std::make_shared<Ic>()) {
    ic_->w = std::max(1, static_cast<int>(std::lround(genislik * olcek)));
    ic_->h = std::max(1, static_cast<int>(std::lround(yukseklik * olcek)));
}

ResimGrafigi::~ResimGrafigi() = default;

// Every target made here shares the one Tampon. The dpi is not derived from the constructor's
// olcek: 144 goes with 1.5.
std::unique_ptr<Hedef> ResimGrafigi::hedef_olustur(float dpi) {
    return tampon_hedefi(ic_->tampon, ic_->w, ic_->h, dpi);
}

// Before the first completed frame son is a null image, and the result is a default Goruntu.
Goruntu ResimGrafigi::son_kare() const { return resim_goruntusu(ic_->tampon->son); }

Goruntu resim_goruntusu(const QImage& resim) {
    Goruntu g;
    if (resim.isNull()) return g;
    // Turns premultiplied colour into straight: red 64 at alpha 128 comes out as about 127.
    const QImage duz = resim.convertToFormat(QImage::Format_ARGB32);
    g.genislik = duz.width();
    g.yukseklik = duz.height();
    g.bgra.resize(static_cast<std::size_t>(g.genislik) * g.yukseklik * 4);
    for (int y = 0; y < g.yukseklik; ++y) {
        const auto* satir = reinterpret_cast<const QRgb*>(duz.constScanLine(y));
        std::uint8_t* hedef = g.bgra.data() + static_cast<std::size_t>(y) * g.genislik * 4;
        for (int x = 0; x < g.genislik; ++x) {
            // Channels are written one by one, so the order is blue, green, red, alpha whatever
            // the machine's byte order.
            hedef[4 * x] = static_cast<std::uint8_t>(qBlue(satir[x]));
            hedef[4 * x + 1] = static_cast<std::uint8_t>(qGreen(satir[x]));
            hedef[4 * x + 2] = static_cast<std::uint8_t>(qRed(satir[x]));
            hedef[4 * x + 3] = static_cast<std::uint8_t>(qAlpha(satir[x]));
        }
    }
    return g;
}

}  // namespace platform
