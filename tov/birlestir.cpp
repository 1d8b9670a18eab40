#include "tov/birlestir.h"

#include <array>
#include <stdexcept>

namespace tov {

namespace {

struct Kagit {
    double kisa;
    double uzun;
};

// A3, A4, A5 in points, for tur 1, 2, 3.
constexpr std::array<Kagit, 3> kKagitlar{{{841.89, 1190.55}, {595.28, 841.89}, {419.53, 595.28}}};

}  // namespace

void kagit_boyutu(KagitAyari ayar, double genislik, double yukseklik,
                  double& sayfa_genisligi, double& sayfa_yuksekligi) {
    if (ayar.tur == 0) {
        sayfa_genisligi = genislik;
        sayfa_yuksekligi = yukseklik;
        return;
    }
    const Kagit k = kKagitlar.at(static_cast<size_t>(ayar.tur) - 1);
    const bool yatay = ayar.yon == 2 || (ayar.yon == 0 && genislik > yukseklik);
    sayfa_genisligi = yatay ? k.uzun : k.kisa;
    sayfa_yuksekligi = yatay ? k.kisa : k.uzun;
}

void kagida_sigdir(QPDF&, KagitAyari, Rapor&, double, double) {
    throw std::logic_error("kagida_sigdir: henuz yok");
}

void birlestir(const std::vector<std::u16string>&, const std::u16string&, KagitAyari, Rapor&) {
    throw std::logic_error("birlestir: henuz yok");
}

}  // namespace tov
