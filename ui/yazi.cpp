// Text of ui::Baglam: cached formats, cached layouts, drawing and measuring.
#include "ui/baglam.h"

#include <algorithm>

namespace ui {
namespace {

// The size is keyed in whole tenths of a DIP, cut and not rounded: 12.5 gives 125, and 12.58 gives
// 125 too, so both share the format that was made first.
BicimAnahtari anahtar_yap(float boyut_dip, int kalinlik, int hiza, bool sar) {
    return {static_cast<int>(boyut_dip * 10), kalinlik, hiza, sar};
}

}  // namespace

// The cache owns the format; callers borrow the pointer. Null means there is no factory yet or the
// creation failed, and neither is cached.
platform::YaziBicimi* Baglam::yazi_bicimi(float boyut_dip, int kalinlik, int hiza, bool sar) {
    const BicimAnahtari anahtar = anahtar_yap(boyut_dip, kalinlik, hiza, sar);
    auto it = yazi_bicimleri.find(anahtar);
    if (it != yazi_bicimleri.end()) return it->second.get();
    if (!yazi_fabrikasi) return nullptr;
    // The family is not part of the key, so a cached format keeps the family it was created with.
    auto bicim = yazi_fabrikasi->bicim_olustur({yazi_ailesi, boyut_dip, kalinlik, hiza, sar});
    if (!bicim) return nullptr;  // tried again next time
    return yazi_bicimleri.emplace(anahtar, std::move(bicim)).first->second.get();
}

const platform::YaziDuzeni* Baglam::duzen(float boyut_dip, int kalinlik, int hiza, bool sar,
                                          std::u16string_view metin, float w, float h) {
    const platform::YaziBicimi* bicim = yazi_bicimi(boyut_dip, kalinlik, hiza, sar);
    if (!bicim) return nullptr;
    return duzenler_.al(*yazi_fabrikasi, *bicim, anahtar_yap(boyut_dip, kalinlik, hiza, sar),
                        metin, w, h, kare_no_);
}

float Baglam::yazi_yaz(Dikd r, std::u16string_view metin, float boyut_dip, Renk renk,
                       int kalinlik, int hiza, bool sar, bool dikey_orta) {
    if (metin.empty()) return 0;
    // A box narrowed to zero or less is laid out as 1 DIP, so the layout never gets an empty or
    // negative size.
    const platform::YaziDuzeni* d =
        duzen(boyut_dip, kalinlik, hiza, sar, metin, std::max(1.0f, r.w), std::max(1.0f, r.h));
    if (!d) return 0;
    const float yukseklik = d->olcu().yukseklik;
    float y = r.y;
    // Text taller than the box gets a negative offset and sticks out equally above and below.
    if (dikey_orta) y += (r.h - yukseklik) / 2;
    // Without a drawing target nothing is painted, but the height is still returned.
    if (cizim) cizim->yazi_ciz(*d, r.x, y, renk);
    return yukseklik;
}

float Baglam::yazi_olc(std::u16string_view metin, float boyut_dip, int kalinlik) {
    if (metin.empty()) return 0;
    // Wrapping is on, but at 10000 DIPs wide ordinary text stays on one line, so the width is its
    // natural one.
    const platform::YaziDuzeni* d = duzen(boyut_dip, kalinlik, 0, true, metin, 10000, 1000);
    return d ? d->olcu().genislik : 0;
}

float Baglam::yazi_olc_sarili(std::u16string_view metin, float boyut_dip, float genislik,
                              int kalinlik) {
    if (metin.empty()) return 0;
    const platform::YaziDuzeni* d =
        duzen(boyut_dip, kalinlik, 0, true, metin, std::max(1.0f, genislik), 10000);
    return d ? d->olcu().yukseklik : 0;
}

}  // namespace ui
