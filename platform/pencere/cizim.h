#pragma once
// The drawing layer under the UI toolkit: value types, bitmaps, the drawing object of one
// frame, render targets and the factory that makes them.
//
//   Value types ....... Renk, Dikd, Matris
//   Bitmap ............ pixels the UI thread owns, drawn scaled
//   Cizim ............. the drawing object of one frame (shapes, strokes, bitmaps, clips, text)
//   Hedef ............. a render target: size, dpi, begin/end of a frame, bitmaps
//   Grafik ............ makes render targets (the window's, or an offscreen image's)
//
// Every interface here is abstract so that a test can put a recording object in place
// of the Qt one. Coordinates are device-independent pixels (DIPs) unless a name says
// pixels; the target maps DIPs to its pixels by its own scale (dpi / 96).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class YaziDuzeni;

// ---------------------------------------------------------------------------------------
// Value types
// ---------------------------------------------------------------------------------------

// A colour: four floats 0..1, not premultiplied.
struct Renk {
    float r = 0, g = 0, b = 0, a = 1;
};

// A rectangle covering [x, x+w) × [y, y+h).
struct Dikd {
    float x = 0, y = 0, w = 0, h = 0;
};

// A 3×2 affine matrix acting on row vectors: (x, y) → (x·m11 + y·m21 + dx, x·m12 + y·m22 + dy).
struct Matris {
    float m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;
};

// a applied first, then b.
Matris carp(const Matris& a, const Matris& b);
Matris oteleme(float dx, float dy);
// Rotation by aci degrees (clockwise on screen, y pointing down) about (cx, cy).
Matris donme(float aci, float cx, float cy);

// One layer of the soft shadow: a filled rounded rectangle.
struct GolgeKatmani {
    Dikd r;
    float yaricap = 0;
    Renk renk;
};

// The six layers of the soft shadow under r, outermost (faintest) first: for n = 6 down to
// 1, e = 1.5 n: (x − 0.6 e, y − 0.3 e + 2, w + 1.2 e, h + 1.2 e), radius yaricap + e, the
// colour golge with alpha (7 − n) × guc ÷ 7 × 0.55 × golge.a. It reaches further below
// than above.
std::array<GolgeKatmani, 6> golge_katmanlari(Dikd r, float yaricap, float guc, Renk golge);

// ---------------------------------------------------------------------------------------
// Bitmap
// ---------------------------------------------------------------------------------------

// Pixels made by a render target (Hedef::bitmap_olustur). Belongs to the target that made
// it: after a device loss the owner drops it and makes it again.
class Bitmap {
public:
    virtual ~Bitmap();
    virtual int genislik() const = 0;   // pixels
    virtual int yukseklik() const = 0;  // pixels
};

// ---------------------------------------------------------------------------------------
// Cizim: the drawing object of one frame
// ---------------------------------------------------------------------------------------

// Stroke kinds. duz: flat caps, miter joins (the plain stroke). yuvarlak: round caps and
// joins. kesikli: round caps and joins, dashes of 4 and gaps of 3 stroke widths.
enum class Cizgi { duz, yuvarlak, kesikli };

// Valid between Hedef::basla and Hedef::bitir. All shapes are antialiased and drawn through
// the current transform; the clip stack is independent of the transform. A back end may
// keep the calls and carry them out at Hedef::bitir: what is drawn is fixed at the call.
class Cizim {
public:
    virtual ~Cizim();

    virtual void temizle(Renk renk) = 0;                 // every pixel, ignoring clip and transform
    virtual void donusum_ayarla(const Matris& m) = 0;    // the current transform

    // Shapes. yaricap > 0 rounds the corners (same radius on both axes).
    virtual void dikd_doldur(Dikd r, float yaricap, Renk renk) = 0;
    // Strokes the outline of r centred on its edges (callers inset r themselves).
    virtual void dikd_ciz(Dikd r, float yaricap, Renk renk, float kalinlik, Cizgi cizgi) = 0;
    virtual void elips_doldur(float cx, float cy, float rx, float ry, Renk renk) = 0;
    virtual void elips_ciz(float cx, float cy, float rx, float ry, Renk renk, float kalinlik) = 0;
    virtual void cizgi_ciz(float x1, float y1, float x2, float y2, Renk renk, float kalinlik,
                           Cizgi cizgi) = 0;
    // golge_katmanlari, each filled as by dikd_doldur (a back end may draw them from a cache).
    virtual void golge_ciz(Dikd r, float yaricap, float guc, Renk golge) = 0;
    // The whole bitmap scaled into r, linear filtering, opacity 0..1.
    virtual void bitmap_ciz(const Bitmap& bitmap, Dikd r, float opaklik) = 0;

    // Clip stack: r is taken through the current transform (its bounding box when rotated),
    // intersected with the clip below it, snapped to whole pixels (aliased).
    virtual void kirp_it(Dikd r) = 0;
    virtual void kirp_cikar() = 0;  // nothing when the stack is empty

    // Draws a layout with its top left at (x, y), clipped to the layout's own box.
    virtual void yazi_ciz(const YaziDuzeni& duzen, float x, float y, Renk renk) = 0;
};

// ---------------------------------------------------------------------------------------
// Hedef: a render target
// ---------------------------------------------------------------------------------------

class Hedef {
public:
    virtual ~Hedef();

    virtual float genislik() const = 0;   // DIPs
    virtual float yukseklik() const = 0;  // DIPs
    // Pixel size; a 0 side becomes 1.
    virtual void boyutlandir(unsigned genislik, unsigned yukseklik) = 0;
    virtual void dpi_ayarla(float dpi) = 0;

    // Begins a frame: identity transform, empty clip stack. The object lives until bitir.
    virtual Cizim& basla() = 0;
    // Ends the frame and shows it. false: the device is lost; the caller must drop this
    // target and every bitmap made on it, and make a new target.
    virtual bool bitir() = 0;

    // A bitmap from genislik × yukseklik pixels of 4 bytes (B, G, R, A; alpha ignored), rows
    // 4 × genislik bytes apart, top to bottom; the pixels are copied. null when it cannot be
    // made (a side ≤ 0, no memory).
    virtual std::unique_ptr<Bitmap> bitmap_olustur(int genislik, int yukseklik,
                                                   const std::uint8_t* pikseller) = 0;
};

// Makes render targets; the context calls it again after a device loss.
class Grafik {
public:
    virtual ~Grafik();
    // null when the target cannot be made (no window, no memory).
    virtual std::unique_ptr<Hedef> hedef_olustur(float dpi) = 0;
};

// ---------------------------------------------------------------------------------------
// Offscreen drawing (benchmarks, pixel tests)
// ---------------------------------------------------------------------------------------

// Pixels of a finished frame: 4 bytes a pixel in the order B, G, R, A, rows top to bottom.
struct Goruntu {
    int genislik = 0;   // pixels
    int yukseklik = 0;  // pixels
    std::vector<std::uint8_t> bgra;
};

// Draws into an image of genislik × yukseklik DIPs at the given scale (pixels per DIP),
// through the same Qt drawing object as the window. The image keeps the size it was made
// with until the target is resized.
class ResimGrafigi : public Grafik {
public:
    ResimGrafigi(float genislik, float yukseklik, float olcek);
    ~ResimGrafigi() override;
    std::unique_ptr<Hedef> hedef_olustur(float dpi) override;
    // The last frame a target of this factory finished; empty before the first.
    Goruntu son_kare() const;

    struct Ic;

private:
    std::shared_ptr<Ic> ic_;
};

}  // namespace platform
