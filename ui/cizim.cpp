// Drawing primitives, the transform and clip stacks, and bitmaps of ui::Baglam.
#include "ui/baglam.h"

#include <algorithm>

namespace ui {
namespace {

// Lets the fills and outlines skip rectangles without area and colours without alpha. A caller can
// therefore pass an alpha 0 colour to mean no outline.
bool gorunmez(Dikd r, Renk renk) { return r.w <= 0 || r.h <= 0 || renk.a <= 0; }

// Moves each edge inward by half the thickness, so a stroke centred on the result has its outer
// edge on r. With kalinlik 2, {0, 0, 10, 10} becomes {1, 1, 8, 8}.
Dikd iceri(Dikd r, float kalinlik) {
    const float yarim = kalinlik / 2;
    return {r.x + yarim, r.y + yarim, r.w - kalinlik, r.h - kalinlik};
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Shapes
// ---------------------------------------------------------------------------------------

void Baglam::dikd_doldur(Dikd r, Renk renk, float yaricap) {
    // Without a draw target the call does nothing, so widgets can run their input and animation
    // code without checking for one.
    if (!cizim || gorunmez(r, renk)) return;
    cizim->dikd_doldur(r, std::max(0.0f, yaricap), renk);
}

void Baglam::kenarlik_ciz(Dikd r, Renk renk, float yaricap, float kalinlik) {
    // The test looks at r before it is inset.
    if (!cizim || gorunmez(r, renk)) return;
    cizim->dikd_ciz(iceri(r, kalinlik), std::max(0.0f, yaricap), renk, kalinlik,
                    platform::Cizgi::duz);
}

void Baglam::cizgi_ciz(float x1, float y1, float x2, float y2, Renk renk, float kalinlik) {
    if (!cizim) return;
    cizim->cizgi_ciz(x1, y1, x2, y2, renk, kalinlik, platform::Cizgi::yuvarlak);
}

// Callers choose only radius and strength; the colour is entry 18 of the theme.
void Baglam::golge_ciz(Dikd r, float yaricap, float guc) {
    if (!cizim) return;
    cizim->golge_ciz(r, yaricap, guc, tema.renkler[18]);
}

void Baglam::daire_doldur(float cx, float cy, float yaricap, Renk renk) {
    if (!cizim) return;
    cizim->elips_doldur(cx, cy, yaricap, yaricap, renk);
}

// A null bitmap draws nothing, so the result of a bitmap_olustur call that returned null can be
// passed on as it is.
void Baglam::bitmap_ciz(const Bitmap* bitmap, Dikd r, float opaklik) {
    if (!cizim || !bitmap) return;
    cizim->bitmap_ciz(*bitmap, r, opaklik);
}

// The dashed counterpart of kenarlik_ciz, with the same inset.
void Baglam::cerceve_ciz(Dikd r, Renk renk, float yaricap, float kalinlik) {
    if (!cizim) return;
    cizim->dikd_ciz(iceri(r, kalinlik), std::max(0.0f, yaricap), renk, kalinlik,
                    platform::Cizgi::kesikli);
}

// ---------------------------------------------------------------------------------------
// Transform stack
// ---------------------------------------------------------------------------------------

void Baglam::donusumu_uygula() {
    // donusum is kept up to date even without a target, because the clip stack and the text boxes
    // read its dx and dy.
    if (cizim) cizim->donusum_ayarla(donusum);
}

void Baglam::donusum_it(float aci, float cx, float cy) {
    // The whole previous transform is saved, so donusum_cikar restores it exactly instead of
    // multiplying by an inverse and gathering rounding errors.
    donusum_yigini.push_back(donusum);
    donusum = platform::carp(platform::donme(aci, cx, cy), donusum);
    donusumu_uygula();
}

void Baglam::otele_it(float dx, float dy) {
    donusum_yigini.push_back(donusum);
    donusum = platform::carp(platform::oteleme(dx, dy), donusum);
    donusumu_uygula();
}

void Baglam::donusum_cikar() {
    // A pop without a matching push is ignored.
    if (donusum_yigini.empty()) return;
    donusum = donusum_yigini.back();
    donusum_yigini.pop_back();
    donusumu_uygula();
}

// ---------------------------------------------------------------------------------------
// Clip stack
// ---------------------------------------------------------------------------------------

void Baglam::kirp_it(Dikd r) {
    // Adds only the translation of donusum to bring r into window coordinates: y 100 under dy -40
    // is stored as 60.
    Dikd pencerede{r.x + donusum.dx, r.y + donusum.dy, r.w, r.h};
    if (!kirpma_yigini.empty()) {
        const Dikd& ust = kirpma_yigini.back();
        const float sol = std::max(pencerede.x, ust.x);
        const float tepe = std::max(pencerede.y, ust.y);
        const float sag = std::min(pencerede.x + pencerede.w, ust.x + ust.w);
        const float alt = std::min(pencerede.y + pencerede.h, ust.y + ust.h);
        // Each entry is already cut by the one below it, so the top alone describes the whole
        // nest. An outer span of 0 to 100 and an inner one of 80 to 150 leave x 80, width 20; an
        // inner one starting at 120 gives -20, raised to width 0.
        pencerede = {sol, tepe, std::max(0.0f, sag - sol), std::max(0.0f, alt - tepe)};
    }
    kirpma_yigini.push_back(pencerede);
    // The target gets r as the caller gave it, not the shifted and intersected copy.
    if (cizim) cizim->kirp_it(r);
}

void Baglam::kirp_cikar() {
    // Returning early also keeps the target from receiving a pop that no kirp_it call paired with.
    if (kirpma_yigini.empty()) return;
    kirpma_yigini.pop_back();
    if (cizim) cizim->kirp_cikar();
}

// ---------------------------------------------------------------------------------------
// Bitmaps
// ---------------------------------------------------------------------------------------

std::unique_ptr<Bitmap> Baglam::bitmap_olustur(int genislik, int yukseklik,
                                               const std::uint8_t* pikseller) {
    // Creation needs hedef, not cizim; the caller owns the returned bitmap.
    if (!hedef) return nullptr;
    return hedef->bitmap_olustur(genislik, yukseklik, pikseller);
}

}  // namespace ui
