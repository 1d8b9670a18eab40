#pragma once
// Inside the platform layer only (includes Qt): antialiased shapes drawn once into an image
// and copied after that. Rasterising a rounded outline costs far more than blending the
// same pixels from an image of the exact device size at a whole pixel position.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <compare>
#include <cstdint>
#include <map>

namespace platform {

// The pixels of resim around ic (image pixels), drawn with the top left corner at yer
// (device pixels, identity transform); ic itself is left to the caller.
void cerceve_ciz(QPainter& p, QPoint yer, const QImage& resim, const QRect& ic);

// A rounded rectangle with the painter's pen and brush; a plain one for yaricap <= 0.
void yuvarlak_dikd(QPainter& p, const QRectF& r, float yaricap);

// The pen of a solid line: flat caps, miter joins.
QPen duz_kalem(const QColor& renk, float kalinlik);

// A solid outline of width kalinlik centred on q: the ring between its two offsets (arcs
// offset to arcs, miter corners to square ones), far cheaper to fill than a stroke.
QPainterPath halka_yolu(const QRectF& q, float yaricap, float kalinlik);

enum class Sekil : std::uint8_t { dikd, halka, elips, elips_halka };

// One shape, in DIPs with its box at (0, 0): a rounded rectangle (yaricap), its ring, an
// ellipse filling the box, or the ellipse's outline (kalinlik for both outlines).
struct SekilTanimi {
    Sekil tur = Sekil::dikd;
    float w = 0, h = 0, yaricap = 0, kalinlik = 0;
    auto operator<=>(const SekilTanimi&) const = default;
};

// Draws the shape with the painter's current transform, its box at kutu.
void sekli_ciz(QPainter& p, const SekilTanimi& s, const QRectF& kutu, const QColor& renk);

class SekilOnbellegi {
public:
    // Draws s with its box's top left corner at device point kose (pixels per DIP olcek),
    // as sekli_ciz would under a translation, from an image made on first use. The painter
    // keeps its clip; its transform is left as the identity.
    void ciz(QPainter& p, const SekilTanimi& s, QPointF kose, float olcek, const QColor& renk);

    // Drops the least recently used images beyond the byte budget.
    void kare_bitti();
    void bosalt();

private:
    struct Anahtar {
        SekilTanimi sekil;
        float olcek;
        int faz_x, faz_y;  // the corner's position inside its pixel, in steps
        std::uint64_t renk;  // QRgba64
        auto operator<=>(const Anahtar&) const = default;
    };
    struct Kayit {
        QImage resim;   // the box's corner at pay plus the phase, in each direction
        QRect ic;       // inside the shape's even part (image pixels); empty when none
        bool ic_bos = false;  // ic is transparent (an outline) rather than one opaque colour
        QColor ic_renk;
        std::uint64_t son_kullanim = 0;
    };
    const Kayit& al(const Anahtar& a, int pay);

    std::map<Anahtar, Kayit> kayitlar_;
    std::size_t bayt_ = 0;
    std::uint64_t sayac_ = 0;
};

}  // namespace platform
