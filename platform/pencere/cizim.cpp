/*
 * Computes the affine matrices and shadow layers used for drawing, and gives the abstract drawing
 * interfaces their destructors.
 */
#include "platform/pencere/cizim.h"

#include <cmath>

namespace platform {

Matris carp(const Matris& a, const Matris& b) {
    return {a.m11 * b.m11 + a.m12 * b.m21,
            a.m11 * b.m12 + a.m12 * b.m22,
            a.m21 * b.m11 + a.m22 * b.m21,
            a.m21 * b.m12 + a.m22 * b.m22,
            a.dx * b.m11 + a.dy * b.m21 + b.dx,
            a.dx * b.m12 + a.dy * b.m22 + b.dy};
}

Matris oteleme(float dx, float dy) { return {1, 0, 0, 1, dx, dy}; }

Matris donme(float aci, float cx, float cy) {
    // The angle arrives in degrees and is turned to radians in double; only the finished sine and
    // cosine are narrowed to float.
    const double radyan = aci * 3.14159265358979323846 / 180.0;
    const float c = static_cast<float>(std::cos(radyan));
    const float s = static_cast<float>(std::sin(radyan));
    // Move (cx, cy) to the origin, rotate, move back.
    return {c, s, -s, c, cx - cx * c + cy * s, cy - cx * s - cy * c};
}

std::array<GolgeKatmani, 6> golge_katmanlari(Dikd r, float yaricap, float guc, Renk golge) {
    std::array<GolgeKatmani, 6> katmanlar;
    for (int n = 6; n >= 1; --n) {
        const float e = 1.5f * static_cast<float>(n);
        Renk renk = golge;
        renk.a = static_cast<float>(7 - n) * guc / 7 * 0.55f * golge.a;
        // With n = 6, e is 9: the layer starts 0.7 above r, ends 10.1 below it and gets 1/7 of the
        // strength; n = 1 gets 6/7.
        katmanlar[static_cast<std::size_t>(6 - n)] = {
            {r.x - 0.6f * e, r.y - 0.3f * e + 2, r.w + 1.2f * e, r.h + 1.2f * e}, yaricap + e, renk};
    }
    return katmanlar;
}

Bitmap::~Bitmap() = default;
Cizim::~Cizim() = default;
Hedef::~Hedef() = default;
Grafik::~Grafik() = default;

}  // namespace platform
