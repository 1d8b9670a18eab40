/*
 * Finds or builds the layout of a string for a given format and box, and drops layouts that go
 * unused. Lookups use a key that only borrows the string, so a hit copies no text; a miss builds
 * the owning key. Both key kinds must hash through the same function, or a stored entry would not
 * be found. Each request stamps its entry with the frame number, which the sweep at the end of a
 * frame compares.
 */
#include "ui/duzen_onbellegi.h"

#include <cstring>
#include <functional>

namespace ui {
namespace {

std::size_t birlestir(std::size_t h, std::size_t deger) {
    return h ^ (deger + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

std::size_t ozet_hesapla(const BicimAnahtari& b, float w, float h, std::u16string_view metin) {
    std::size_t s = std::hash<std::u16string_view>{}(metin);
    s = birlestir(s, static_cast<std::size_t>(b.boyut10));
    s = birlestir(s, static_cast<std::size_t>(b.kalinlik));
    // Packs both fields without overlap: hiza 1 with wrap gives 3, without it 2.
    s = birlestir(s, static_cast<std::size_t>(b.hiza * 2 + (b.sar ? 1 : 0)));
    std::uint32_t wb = 0, hb = 0;
    std::memcpy(&wb, &w, sizeof wb);
    std::memcpy(&hb, &h, sizeof hb);
    return birlestir(s, (static_cast<std::size_t>(wb) << 32) ^ hb);
}

}  // namespace

std::size_t DuzenOnbellegi::Ozet::operator()(const Anahtar& a) const {
    return ozet_hesapla(a.bicim, a.w, a.h, a.metin);
}

std::size_t DuzenOnbellegi::Ozet::operator()(const AnahtarGorunumu& a) const {
    return ozet_hesapla(a.bicim, a.w, a.h, a.metin);
}

bool DuzenOnbellegi::Esit::operator()(const AnahtarGorunumu& a, const Anahtar& b) const {
    return a.bicim == b.bicim && a.w == b.w && a.h == b.h && a.metin == b.metin;
}

const platform::YaziDuzeni* DuzenOnbellegi::al(platform::YaziFabrikasi& fabrika,
                                               const platform::YaziBicimi& bicim,
                                               const BicimAnahtari& anahtar,
                                               std::u16string_view metin, float w, float h,
                                               std::uint64_t kare) {
    const AnahtarGorunumu aranan{anahtar, w, h, metin};
    auto it = kayitlar_.find(aranan);
    if (it == kayitlar_.end()) {
        auto duzen = fabrika.duzen_olustur(bicim, metin, w, h);
        // A failure is not stored, so the next request tries again.
        if (!duzen) return nullptr;
        it = kayitlar_.emplace(Anahtar{anahtar, w, h, std::u16string(metin)},
                               Kayit{std::move(duzen), kare})
                 .first;
    }
    it->second.son_kare = kare;
    // The layout lives on the heap, so a rehash of the map leaves this pointer valid.
    return it->second.duzen.get();
}

void DuzenOnbellegi::kare_bitti(std::uint64_t kare) {
    // At kare 10, stamps 9 and 10 stay and 8 goes. Adding to the stamp avoids the unsigned wrap of
    // kare - 1 at frame 0.
    std::erase_if(kayitlar_, [kare](const auto& kayit) { return kayit.second.son_kare + 1 < kare; });
}

void DuzenOnbellegi::temizle() { kayitlar_.clear(); }

}  // namespace ui
