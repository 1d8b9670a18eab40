#include "ui/simge.h"

#include <algorithm>
#include <charconv>

#include "platform/pencere/svg.h"
#include "ui/baglam.h"
#include "ui/simge_tablosu.h"

namespace ui {
namespace {

void hepsini_degistir(std::string& metin, std::string_view eski, std::string_view yeni) {
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // cannot loop forever.
    for (std::size_t i = metin.find(eski); i != std::string::npos;
         i = metin.find(eski, i + yeni.size()))
        metin.replace(i, eski.size(), yeni);
}

// Truncates instead of rounding, so 0.5 gives 127.
std::uint32_t kanal(float deger) {
    return static_cast<std::uint32_t>(std::clamp(deger * 255.0f, 0.0f, 255.0f));
}

}  // namespace

std::pair<std::string, std::uint32_t> simge_anahtari(std::string_view ad, Renk renk,
                                                     float kalinlik) {
    std::string metin(ad);
    metin += '/';
    metin += std::to_string(static_cast<long long>(kalinlik * 10.0f));
    return {std::move(metin), (kanal(renk.r) << 16) | (kanal(renk.g) << 8) | kanal(renk.b)};
}

std::optional<std::string> simge_metni(std::string_view ad, std::uint32_t renk_numarasi,
                                       float kalinlik) {
    const auto simge = std::find_if(simgeler.begin(), simgeler.end(),
                                    [ad](const Simge& s) { return s.ad == ad; });
    if (simge == simgeler.end()) return std::nullopt;
    std::string metin(simge->svg);

    static constexpr char onaltilik[] = "0123456789abcdef";
    std::string renk = "#";
    // Goes from the highest four bits to the lowest and writes leading zeros, so 0x00ff80 becomes
    // #00ff80.
    for (int kaydir = 20; kaydir >= 0; kaydir -= 4) renk += onaltilik[(renk_numarasi >> kaydir) & 0xf];
    hepsini_degistir(metin, "currentColor", renk);

    if (kalinlik != 2.0f) {
        // Large enough for any finite float: sign, 39 digits, point and six decimals make 47.
        // to_chars writes no terminator, hence the explicit end below.
        char sayi[64];
        const auto sonuc = std::to_chars(sayi, sayi + sizeof sayi, static_cast<double>(kalinlik),
                                         std::chars_format::fixed, 6);
        const std::string yeni = "stroke-width=\"" + std::string(sayi, sonuc.ptr) + "\"";
        hepsini_degistir(metin, "stroke-width=\"2\"", yeni);
    }
    return metin;
}

void Baglam::simge_ciz(std::string_view ad, Dikd r, Renk renk, float kalinlik) {
    if (!cizim) return;
    auto anahtar = simge_anahtari(ad, renk, kalinlik);
    // The key is moved into the map only on a miss, after its colour number has been used.
    auto bulunan = simge_belgeleri.find(anahtar);
    if (bulunan == simge_belgeleri.end()) {
        const auto metin = simge_metni(ad, anahtar.second, kalinlik);
        if (!metin) return;  // unknown name: nothing drawn, nothing cached
        // A text that does not parse is cached as none and draws nothing until device loss.
        bulunan = simge_belgeleri
                      .emplace(std::move(anahtar), platform::SvgBelgesi::olustur(*metin))
                      .first;
    }
    // A null document marks a text that failed to parse.
    if (bulunan->second) bulunan->second->ciz(*cizim, r);
}

}  // namespace ui
