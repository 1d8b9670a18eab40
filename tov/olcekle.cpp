#include "tov/olcekle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>

// Speed without changing a single bit of the result. Every output value is still the
// sum of its products in tap order, in float, as the plain loops compute it; the loops
// are only arranged so that the compiler vectorises them:
// - the taps across are padded to one count for every column, the padding weights
//   being 0 at the start or the end of the window: adding a product with +0 leaves a
//   float sum unchanged, and 0 + p is p;
// - a source row is turned into floats once; with 3 or 4 components one vector holds
//   a pixel (with 3, the fourth float is the next pixel's and is dropped), and four
//   output columns run side by side, each in its own accumulator, their weights
//   stored side by side per tap;
// - the vertical pass keeps 16 results in registers over all rows of an output row;
//   filtered rows are padded to a multiple of 16 floats for it.
// The vectors are GCC/Clang vector extensions; __restrict says buffers do not overlap.

namespace tov {
namespace {

double lanczos3(double x) {
    if (std::fabs(x) < 1e-9) return 1.0;
    if (std::fabs(x) >= 3.0) return 0.0;
    const double pi = std::numbers::pi;
    return 3.0 * std::sin(pi * x) * std::sin(pi * x / 3.0) / (pi * pi * x * x);
}

using Dortlu = float __attribute__((vector_size(16)));
constexpr size_t yan_yana = 4;  // output columns filtered together

Dortlu dortlu_oku(const float* p) {
    Dortlu v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The taps across: every column has `adet` taps from pixel ilkler[u]. Columns come
// in groups of four (the last group padded with all-zero columns); the weight of tap
// t of column u is agirliklar[(u / 4 · adet + t) · 4 + u % 4].
struct YatayTablo {
    size_t sutun = 0;
    size_t adet = 0;
    std::vector<size_t> ilkler;
    std::vector<float> agirliklar;
};

YatayTablo yatay_tablo(const std::vector<AgirlikListesi>& listeler, size_t kaynak) {
    YatayTablo tablo;
    tablo.sutun = listeler.size();
    for (const auto& liste : listeler) tablo.adet = std::max(tablo.adet, liste.agirliklar.size());
    tablo.adet = std::min(tablo.adet, kaynak);
    const size_t gruplu = (tablo.sutun + yan_yana - 1) / yan_yana * yan_yana;
    tablo.ilkler.assign(gruplu, 0);
    tablo.agirliklar.assign(gruplu * tablo.adet, 0.0f);
    for (size_t u = 0; u < tablo.sutun; ++u) {
        const size_t ilk = static_cast<size_t>(listeler[u].ilk);
        const size_t bas = std::min(ilk, kaynak - tablo.adet);
        tablo.ilkler[u] = bas;
        const auto& agirliklar = listeler[u].agirliklar;
        for (size_t t = 0; t < agirliklar.size(); ++t)
            tablo.agirliklar[((u / yan_yana) * tablo.adet + ilk - bas + t) * yan_yana +
                             u % yan_yana] = agirliklar[t];
    }
    return tablo;
}

// One row of K = 3 or 4 floats a pixel (plus one float of slack) filtered across.
template <size_t K>
void pikselleri_suz(const float* __restrict kaynak, const YatayTablo& tablo,
                    float* __restrict hedef) {
    const size_t adet = tablo.adet;
    for (size_t u = 0; u < tablo.sutun; u += yan_yana) {
        const float* __restrict agirlik = &tablo.agirliklar[u * adet];
        const float* piksel[yan_yana];
        for (size_t b = 0; b < yan_yana; ++b) piksel[b] = kaynak + tablo.ilkler[u + b] * K;
        Dortlu toplam[yan_yana] = {};
        for (size_t t = 0; t < adet; ++t) {
            const Dortlu v = dortlu_oku(agirlik + t * yan_yana);
#pragma GCC unroll 4
            for (size_t b = 0; b < yan_yana; ++b)
                toplam[b] += dortlu_oku(piksel[b] + t * K) * v[b];
        }
        for (size_t b = 0; b < yan_yana && u + b < tablo.sutun; ++b)
            for (size_t c = 0; c < K; ++c) hedef[(u + b) * K + c] = toplam[b][c];
    }
}

// One plane of one float a pixel filtered across; results go to every adim-th float.
void duzlemi_suz(const float* __restrict kaynak, const YatayTablo& tablo,
                 float* __restrict hedef, size_t adim) {
    const size_t adet = tablo.adet;
    for (size_t u = 0; u < tablo.sutun; u += yan_yana) {
        const float* __restrict agirlik = &tablo.agirliklar[u * adet];
        const float* piksel[yan_yana];
        for (size_t b = 0; b < yan_yana; ++b) piksel[b] = kaynak + tablo.ilkler[u + b];
        float toplam[yan_yana] = {};
        for (size_t t = 0; t < adet; ++t)
#pragma GCC unroll 4
            for (size_t b = 0; b < yan_yana; ++b)
                toplam[b] += piksel[b][t] * agirlik[t * yan_yana + b];
        for (size_t b = 0; b < yan_yana && u + b < tablo.sutun; ++b)
            hedef[(u + b) * adim] = toplam[b];
    }
}

// Bytes to floats, 4 at a time.
void floata_cevir(const uint8_t* __restrict kaynak, size_t n, float* __restrict hedef) {
    using Bayt4 = uint8_t __attribute__((vector_size(4)));
    using Tam4 = int32_t __attribute__((vector_size(16)));
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        Bayt4 b;
        std::memcpy(&b, kaynak + i, sizeof b);
        const Dortlu f = __builtin_convertvector(__builtin_convertvector(b, Tam4), Dortlu);
        std::memcpy(hedef + i, &f, sizeof f);
    }
    for (; i < n; ++i) hedef[i] = kaynak[i];
}

// Filters one source row across into `hedef` (K floats an output column); `kayan`
// is scratch for the row in floats.
void yatay_suz(const uint8_t* kaynak, size_t genislik, size_t k, const YatayTablo& tablo,
               std::vector<float>& kayan, float* hedef) {
    if (k == 3 || k == 4) {
        kayan.resize(genislik * k + 1);
        floata_cevir(kaynak, genislik * k, kayan.data());
        if (k == 3)
            pikselleri_suz<3>(kayan.data(), tablo, hedef);
        else
            pikselleri_suz<4>(kayan.data(), tablo, hedef);
        return;
    }
    // 1, 2 or more than 4 components: one plane at a time.
    kayan.resize(genislik);
    float* __restrict duz = kayan.data();
    for (size_t ch = 0; ch < k; ++ch) {
        if (k == 1)
            floata_cevir(kaynak, genislik, duz);
        else
            for (size_t x = 0; x < genislik; ++x) duz[x] = kaynak[x * k + ch];
        duzlemi_suz(duz, tablo, hedef + ch, k);
    }
}

// Rounds half away from zero and clamps to 0..255. Clamping first gives the same
// byte; the addition runs in double, where it is exact.
uint8_t bayta_cevir(float deger) {
    const float kirpik = std::min(std::max(deger, 0.0f), 255.0f);
    return static_cast<uint8_t>(static_cast<double>(kirpik) + 0.5);
}

constexpr size_t dikey_blok = 16;  // floats combined together down: four vectors

// Combines the filtered rows of one output row down, `adet` rows with their weights,
// and stores the n results as bytes. The rows hold a multiple of dikey_blok floats.
void dikey_birlestir(const float* const* satirlar, const float* agirliklar, size_t adet,
                     size_t n, uint8_t* __restrict hedef) {
    constexpr size_t vektor = dikey_blok / 4;
    for (size_t m = 0; m < n; m += dikey_blok) {
        Dortlu toplam[vektor] = {};
        for (size_t q = 0; q < adet; ++q) {
            const float* satir = satirlar[q] + m;
            const float v = agirliklar[q];
#pragma GCC unroll 4
            for (size_t b = 0; b < vektor; ++b) toplam[b] = dortlu_oku(satir + 4 * b) * v + toplam[b];
        }
        const size_t son = std::min(dikey_blok, n - m);
        for (size_t c = 0; c < son; ++c) hedef[m + c] = bayta_cevir(toplam[c / 4][c % 4]);
    }
}

}  // namespace

std::vector<AgirlikListesi> lanczos_agirliklari(int32_t kaynak, int32_t hedef) {
    std::vector<AgirlikListesi> listeler;
    if (hedef <= 0) return listeler;
    listeler.resize(static_cast<size_t>(hedef));
    const double s = static_cast<double>(kaynak) / hedef;
    const double r = std::max(s, 1.0);
    for (int32_t i = 0; i < hedef; ++i) {
        const double c = (i + 0.5) * s;
        const auto ilk = std::max<int32_t>(0, static_cast<int32_t>(std::floor(c - 3 * r)));
        const auto son = std::min<int32_t>(kaynak - 1, static_cast<int32_t>(std::ceil(c + 3 * r)));
        AgirlikListesi& liste = listeler[static_cast<size_t>(i)];
        liste.ilk = ilk;
        double toplam = 0;
        for (int32_t j = ilk; j <= son; ++j) {
            const double w = lanczos3((j + 0.5 - c) / r);
            liste.agirliklar.push_back(static_cast<float>(w));
            toplam += w;
        }
        for (float& w : liste.agirliklar) w = static_cast<float>(w / toplam);
    }
    return listeler;
}

struct SatirOlcekleyici::Ic {
    size_t genislik = 0;
    size_t k = 0;
    YatayTablo yatay;
    std::vector<AgirlikListesi> dikey;
    size_t l = 0;       // output bytes a row
    size_t l_blok = 0;  // floats a filtered row, padded for the vertical pass
    size_t halka_boyu = 1;
    std::vector<float> halka;  // the last halka_boyu filtered rows, row j in slot j % halka_boyu
    std::vector<const float*> satirlar;
    std::vector<float> kayan;
    std::vector<uint8_t> cikti;
    int32_t gelen = 0;    // source rows fed so far
    size_t sonraki = 0;   // the next output row
};

SatirOlcekleyici::SatirOlcekleyici(int32_t genislik, int32_t yukseklik, int32_t bilesen, int32_t yeni_genislik,
                                   int32_t yeni_yukseklik)
    : ic_(std::make_unique<Ic>()) {
    Ic& o = *ic_;
    o.genislik = static_cast<size_t>(genislik);
    o.k = static_cast<size_t>(bilesen);
    o.yatay = yatay_tablo(lanczos_agirliklari(genislik, yeni_genislik), o.genislik);
    o.dikey = lanczos_agirliklari(yukseklik, yeni_yukseklik);
    o.l = static_cast<size_t>(yeni_genislik) * o.k;
    o.l_blok = (o.l + dikey_blok - 1) / dikey_blok * dikey_blok;
    for (const auto& liste : o.dikey) o.halka_boyu = std::max(o.halka_boyu, liste.agirliklar.size());
    o.halka.assign(o.halka_boyu * o.l_blok, 0.0f);
    o.satirlar.resize(o.halka_boyu);
    o.cikti.resize(o.l * static_cast<size_t>(yeni_yukseklik));
}

SatirOlcekleyici::~SatirOlcekleyici() = default;

void SatirOlcekleyici::satir_ekle(const uint8_t* satir) {
    Ic& o = *ic_;
    const int32_t j = o.gelen++;
    yatay_suz(satir, o.genislik, o.k, o.yatay, o.kayan, &o.halka[static_cast<size_t>(j) % o.halka_boyu * o.l_blok]);
    // An output row is made once its last source row is in. Its rows are consecutive
    // and no more than the ring holds, and every later row starts no earlier, so a
    // slot is never reused while a row still to be made needs it.
    for (; o.sonraki < o.dikey.size(); ++o.sonraki) {
        const auto& liste = o.dikey[o.sonraki];
        const size_t adet = liste.agirliklar.size();
        if (liste.ilk + static_cast<int32_t>(adet) - 1 > j) break;
        for (size_t q = 0; q < adet; ++q)
            o.satirlar[q] = &o.halka[(static_cast<size_t>(liste.ilk) + q) % o.halka_boyu * o.l_blok];
        dikey_birlestir(o.satirlar.data(), liste.agirliklar.data(), adet, o.l, &o.cikti[o.sonraki * o.l]);
    }
}

std::vector<uint8_t> SatirOlcekleyici::bitir() { return std::move(ic_->cikti); }

std::vector<uint8_t> olcekle(const std::vector<uint8_t>& ornekler, int32_t genislik,
                             int32_t yukseklik, int32_t bilesen, int32_t yeni_genislik,
                             int32_t yeni_yukseklik) {
    SatirOlcekleyici olcekleyici(genislik, yukseklik, bilesen, yeni_genislik, yeni_yukseklik);
    const size_t kaynak_satiri = static_cast<size_t>(genislik) * static_cast<size_t>(bilesen);
    for (int32_t j = 0; j < yukseklik; ++j) olcekleyici.satir_ekle(&ornekler[static_cast<size_t>(j) * kaynak_satiri]);
    return olcekleyici.bitir();
}

}  // namespace tov
