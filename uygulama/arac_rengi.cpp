/*
 * Looks up a tool's accent by exact match in a small table, falling back to one shared colour, and
 * lightens it for dark surfaces. Callers pass the result of the first function to the second where
 * the accent must stand out.
 */
#include "uygulama/arac_rengi.h"

#include <array>
#include <cstdint>
#include <utility>

#include "ui/renk_karisimi.h"

namespace {

constexpr ui::Renk onaltilik(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            1};
}

constexpr std::array<std::pair<std::string_view, std::uint32_t>, 6> RENKLER = {{
    {"birlestir", 0x2563eb},
    {"bol", 0xd97706},
    {"sil", 0xdc2626},
    {"dondur", 0x059669},
    {"sirala", 0x7c3aed},
    {"sikistir", 0x0891b2},
}};
constexpr std::uint32_t RESIM_RENGI = 0xdb2777;
constexpr float KOYUDA_BEYAZA = 0.35f;

}  // namespace

ui::Renk arac_rengi(std::string_view kimlik) {
    for (const auto& [ad, rgb] : RENKLER)
        if (ad == kimlik) return onaltilik(rgb);
    return onaltilik(RESIM_RENGI);
}

ui::Renk acik_vurgu(ui::Renk vurgu, bool koyu) {
    if (!koyu) return vurgu;
    // White is given the accent's own alpha, so the mix changes the colour but not the opacity.
    return ui::karistir(vurgu, ui::Renk{1, 1, 1, vurgu.a}, KOYUDA_BEYAZA);
}
