/*
 * Turns a frame rectangle, a wanted cell width and a count into grid numbers, then answers scroll
 * and drop questions from those numbers alone. izgara_duzeni comes first, since the other geometry
 * functions take its result, and one scroll offset should serve both the visible rows and the drop
 * slot of a frame. A drag runs from pointer to slot, and from there either to the insertion bar or
 * to the new order. Nothing is kept between calls.
 */
#include "araclar/izgara_duzeni.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float IC_PAY = 10;       // the inner view's inset in the grid's frame
constexpr float KENAR_PAYI = 28;   // frame and scroll bar taken from the usable width
constexpr float HUCRE_PAYI = 26;   // cell pitch less the thumbnail box
constexpr float ORAN = 1.3f;       // thumbnail box height per width
constexpr float UST_PAY = 18;      // row pitch = UST_PAY + box height + ALT_PAY
constexpr float ALT_PAY = 26;

int32_t taban(float v) { return static_cast<int32_t>(std::floor(v)); }

}  // namespace

IzgaraDuzeni izgara_duzeni(ui::Dikd r, float hucre_genisligi, int32_t adet) {
    IzgaraDuzeni d;
    d.sol = r.x + IC_PAY;
    d.tepe = r.y + IC_PAY;
    d.yukseklik = r.h - 2 * IC_PAY;
    const float kullanilir = r.w - KENAR_PAYI;
    // At least one column, even when the frame is narrower than its padding, because the row count
    // and cubuk_konumu divide by this number.
    d.sutun = std::max(1, taban(kullanilir / std::max(1.0f, hucre_genisligi)));
    d.adim = kullanilir / static_cast<float>(d.sutun);
    d.kutu_genisligi = d.adim - HUCRE_PAYI;
    d.kutu_yuksekligi = ORAN * d.kutu_genisligi;
    d.satir_adimi = UST_PAY + d.kutu_yuksekligi + ALT_PAY;
    d.adet = std::max(0, adet);
    d.satir = (d.adet + d.sutun - 1) / d.sutun;
    return d;
}

SatirAraligi gorunen_satirlar(const IzgaraDuzeni& d, float o) {
    if (d.satir_adimi <= 0) return {};
    return {std::max(0, taban(o / d.satir_adimi)),
            std::min(d.satir - 1, taban((d.yukseklik + o) / d.satir_adimi))};
}

int32_t birakma_yuvasi(const IzgaraDuzeni& d, float o, float px, float py) {
    const int32_t satir = d.satir_adimi > 0
                              ? std::clamp(taban((py - d.tepe + o) / d.satir_adimi), 0,
                                           std::max(d.satir - 1, 0))
                              : 0;
    // Adding 0.5 picks the nearest gap rather than the cell: with a pitch of 100, 140 across gives
    // slot 1 and 160 gives slot 2.
    const int32_t sutun =
        d.adim > 0 ? std::clamp(taban((px - d.sol - 4) / d.adim + 0.5f), 0, d.sutun) : 0;
    return std::clamp(satir * d.sutun + sutun, 0, d.adet);
}

std::vector<int32_t> birakma_sirasi(int32_t adet, const std::set<int32_t>& tasinan, int32_t yuva) {
    std::vector<int32_t> kalan;
    kalan.reserve(static_cast<size_t>(std::max(0, adet)));
    int32_t yuvadan_once = 0;
    for (int32_t i = 0; i < adet; ++i) {
        if (tasinan.count(i) == 0) kalan.push_back(i);
        else if (i < yuva) ++yuvadan_once;
    }
    // The slot was counted with the moved pages still in place, so those before it are subtracted.
    // For 5 positions, {1, 3} moved to slot 4: 0, 2, 4 remain, the insertion index is 4 − 2 = 2,
    // and the order becomes 0, 2, 1, 3, 4.
    const auto yer = static_cast<std::ptrdiff_t>(
        std::clamp<int32_t>(yuva - yuvadan_once, 0, static_cast<int32_t>(kalan.size())));
    std::vector<int32_t> sira(kalan.begin(), kalan.begin() + yer);
    for (int32_t i : tasinan)
        if (i >= 0 && i < adet) sira.push_back(i);
    sira.insert(sira.end(), kalan.begin() + yer, kalan.end());
    for (int32_t i = 0; i < static_cast<int32_t>(sira.size()); ++i)
        if (sira[static_cast<size_t>(i)] != i) return sira;
    return {};
}

ui::Nokta cubuk_konumu(const IzgaraDuzeni& d, int32_t yuva) {
    int32_t satir = yuva / d.sutun;
    int32_t sutun = yuva % d.sutun;
    // With 8 positions in 4 columns, slot 8 divides into row 2, column 0; this turns it into row
    // 1, column 4.
    if (yuva == d.adet && yuva > 0 && sutun == 0) {
        --satir;
        sutun = d.sutun;
    }
    return {d.sol + 4 + static_cast<float>(sutun) * d.adim,
            d.tepe + static_cast<float>(satir) * d.satir_adimi + 12};
}
