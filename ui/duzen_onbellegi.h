#pragma once
// Text layouts kept from one frame to the next. A screen draws the same strings every
// frame; laying them out again each time would cost most of the frame. A layout not
// asked for during a whole frame is dropped at the end of the next one.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/pencere/yazi.h"

namespace ui {

// Key of the text-format cache: size × 10 truncated toward zero, weight, alignment, wrap.
struct BicimAnahtari {
    int boyut10 = 0;
    int kalinlik = 0;
    int hiza = 0;
    bool sar = false;
    auto operator<=>(const BicimAnahtari&) const = default;
};

class DuzenOnbellegi {
public:
    // The layout of metin in a box of w × h with bicim (whose key is anahtar), made with
    // fabrika on a miss; none when it cannot be made. Valid until kare_bitti or temizle.
    const platform::YaziDuzeni* al(platform::YaziFabrikasi& fabrika,
                                   const platform::YaziBicimi& bicim, const BicimAnahtari& anahtar,
                                   std::u16string_view metin, float w, float h, std::uint64_t kare);
    // Drops the layouts used neither in frame kare nor in the one before.
    void kare_bitti(std::uint64_t kare);
    void temizle();
    std::size_t boyut() const { return kayitlar_.size(); }

private:
    struct Anahtar {
        BicimAnahtari bicim;
        float w = 0, h = 0;
        std::u16string metin;
        bool operator==(const Anahtar&) const = default;
    };
    struct AnahtarGorunumu {
        const BicimAnahtari& bicim;
        float w, h;
        std::u16string_view metin;
    };
    struct Ozet {
        using is_transparent = void;
        std::size_t operator()(const Anahtar& a) const;
        std::size_t operator()(const AnahtarGorunumu& a) const;
    };
    struct Esit {
        using is_transparent = void;
        bool operator()(const Anahtar& a, const Anahtar& b) const { return a == b; }
        bool operator()(const AnahtarGorunumu& a, const Anahtar& b) const;
        bool operator()(const Anahtar& a, const AnahtarGorunumu& b) const { return (*this)(b, a); }
    };
    struct Kayit {
        std::unique_ptr<platform::YaziDuzeni> duzen;
        std::uint64_t son_kare = 0;
    };

    std::unordered_map<Anahtar, Kayit, Ozet, Esit> kayitlar_;
};

}  // namespace ui
