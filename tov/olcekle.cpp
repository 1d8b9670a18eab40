#include "tov/olcekle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tov {
namespace {

double lanczos3(double x) {
    if (std::fabs(x) < 1e-9) return 1.0;
    if (std::fabs(x) >= 3.0) return 0.0;
    const double pi = std::numbers::pi;
    return 3.0 * std::sin(pi * x) * std::sin(pi * x / 3.0) / (pi * pi * x * x);
}

uint8_t bayta_cevir(float deger) {
    const float yuvarlak = std::round(deger);
    return static_cast<uint8_t>(std::clamp(yuvarlak, 0.0f, 255.0f));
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

std::vector<uint8_t> olcekle(const std::vector<uint8_t>& ornekler, int32_t genislik,
                             int32_t yukseklik, int32_t bilesen, int32_t yeni_genislik,
                             int32_t yeni_yukseklik) {
    const auto yatay = lanczos_agirliklari(genislik, yeni_genislik);
    const auto dikey = lanczos_agirliklari(yukseklik, yeni_yukseklik);
    const size_t k = static_cast<size_t>(bilesen);
    const size_t l = static_cast<size_t>(yeni_genislik) * k;
    size_t halka_boyu = 1;
    for (const auto& liste : dikey) halka_boyu = std::max(halka_boyu, liste.agirliklar.size());
    std::vector<float> halka(halka_boyu * l);
    std::vector<int32_t> halkadaki(halka_boyu, -1);
    std::vector<float> toplam(l);
    std::vector<uint8_t> cikti(l * static_cast<size_t>(yeni_yukseklik));
    const size_t kaynak_satir = static_cast<size_t>(genislik) * k;
    for (size_t i = 0; i < dikey.size(); ++i) {
        std::fill(toplam.begin(), toplam.end(), 0.0f);
        for (size_t q = 0; q < dikey[i].agirliklar.size(); ++q) {
            const int32_t j = dikey[i].ilk + static_cast<int32_t>(q);
            const size_t yuva = static_cast<size_t>(j) % halka_boyu;
            float* satir = &halka[yuva * l];
            if (halkadaki[yuva] != j) {
                const uint8_t* kaynak = &ornekler[static_cast<size_t>(j) * kaynak_satir];
                for (size_t u = 0; u < yatay.size(); ++u)
                    for (size_t ch = 0; ch < k; ++ch) {
                        float t = 0;
                        for (size_t p = 0; p < yatay[u].agirliklar.size(); ++p)
                            t += kaynak[(yatay[u].ilk + p) * k + ch] * yatay[u].agirliklar[p];
                        satir[u * k + ch] = t;
                    }
                halkadaki[yuva] = j;
            }
            const float v = dikey[i].agirliklar[q];
            for (size_t m = 0; m < l; ++m) toplam[m] = satir[m] * v + toplam[m];
        }
        for (size_t m = 0; m < l; ++m) cikti[i * l + m] = bayta_cevir(toplam[m]);
    }
    return cikti;
}

}  // namespace tov
