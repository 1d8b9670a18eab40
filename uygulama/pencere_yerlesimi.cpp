#include "uygulama/pencere_yerlesimi.h"

#include <algorithm>

namespace {

constexpr int kKenarPayi = 40;  // pixels left free around the window

// One side in pixels: the wanted size within the work area, not below the smallest.
int kenar(float istenen_dip, float en_kucuk_dip, float olcek, int alan) {
    const int istenen = static_cast<int>(istenen_dip * olcek);
    const int en_kucuk = static_cast<int>(en_kucuk_dip * olcek);
    return std::max(en_kucuk, std::min(istenen, alan - kKenarPayi));
}

}  // namespace

PencereDikdortgeni pencere_dikdortgeni(const platform::CalismaAlani& alan) {
    const float olcek = alan.dpi / 96.0f;
    PencereDikdortgeni d;
    d.genislik = kenar(kPencereGenisligi, kEnKucukGenislik, olcek, alan.genislik);
    d.yukseklik = kenar(kPencereYuksekligi, kEnKucukYukseklik, olcek, alan.yukseklik);
    d.x = alan.x + std::max(0, (alan.genislik - d.genislik) / 2);
    d.y = alan.y + std::max(0, (alan.yukseklik - d.yukseklik) / 2);
    return d;
}
