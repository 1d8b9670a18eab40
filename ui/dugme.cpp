// Push buttons and icon buttons of ui::Baglam.
//
//   dugme ........... a button in one of five styles, with a label and an optional icon
//   simge_dugmesi ... a square icon button with a delayed tooltip
//
// Both follow the shared press rule (Baglam::tiklandi): the press and the release must both
// land on the widget. A disabled widget takes no input, so it never clicks and never shows
// the hand cursor; its hover highlight fades out.
#include "ui/baglam.h"

#include <algorithm>

#include "ui/renk_karisimi.h"

namespace ui {
namespace {

// The tooltip delay of an icon button lives under the button's id XOR this.
constexpr Kimlik IPUCU_GECIKMESI = 0x5151;

struct DugmeGorunumu {
    Renk dolgu;
    Renk yazi;
    Renk kenar;  // alpha 0: no outline
    int kalinlik;
    bool golge;
};

// Colours of one style for hover value t (0..1).
DugmeGorunumu gorunum(const Tema& tema, int stil, bool etkin, float t) {
    const auto& p = tema.renkler;
    const Renk yok{0, 0, 0, 0};
    const Renk yazi = etkin ? p[5] : p[7];
    switch (stil) {
        case 0:
            if (!etkin) return {p[2], p[7], yok, 600, false};
            return {karistir(p[8], p[9], t), BEYAZ, yok, 600, true};
        case 2:
            return {alfali(p[2], t), yazi, yok, 500, false};
        case 3:
            if (!etkin) return {p[2], p[7], yok, 600, false};
            return {karistir(p[12], alfali(p[12], 0.85f), t), BEYAZ, yok, 600, false};
        case 4:
            return {p[10], p[11], alfali(p[8], 0.5f), 500, false};
        default:
            return {karistir(p[1], p[2], 0.6f * t), yazi,
                    karistir(p[4], alfali(p[8], 0.6f), 0.5f * t), 500, false};
    }
}

bool simge_var(const char* simge) { return simge && *simge; }

}  // namespace

bool Baglam::dugme(Kimlik id, Dikd r, std::u16string_view yazi, int stil, const char* simge,
                   bool etkin) {
    bool ustunde = false;
    bool tik = false;
    if (etkin) {
        ustunde = uzerinde(id, r);
        tik = tiklandi(id, r);
        if (ustunde) imlec = platform::Imlec::el;
    }
    const float t = canlandir(id, ustunde ? 1.0f : 0.0f, 18);
    const bool basik = ustunde && tutuluyor && aktif_kimlik == id;
    const Dikd b = basik ? Dikd{r.x + 0.5f, r.y + 0.5f, r.w - 1, r.h - 1} : r;

    const DugmeGorunumu g = gorunum(tema, stil, etkin, t);
    if (g.golge) golge_ciz(b, 8, 0.5f + 0.5f * t);
    dikd_doldur(b, g.dolgu, 8);
    kenarlik_ciz(b, g.kenar, 8, 1);

    const float cx = b.x + b.w / 2;
    const float simge_y = b.y + b.h / 2 - 8;
    if (!yazi.empty()) {
        const float tw = yazi_olc(yazi, 13.5f, g.kalinlik);
        if (simge_var(simge)) {
            const float aralik = 7;
            const float c = std::min(b.w - 16, tw + 16 + aralik);
            const float sol = cx - c / 2;
            simge_ciz(simge, {sol, simge_y, 16, 16}, g.yazi, 2);
            yazi_yaz({sol + 16 + aralik, b.y, c - 16 - aralik + 1, b.h}, yazi, 13.5f, g.yazi,
                     g.kalinlik, 0, false, true);
        } else {
            const float c = std::min(b.w - 16, tw);
            yazi_yaz({cx - c / 2, b.y, c + 1, b.h}, yazi, 13.5f, g.yazi, g.kalinlik, 0, false,
                     true);
        }
    } else if (simge_var(simge)) {
        simge_ciz(simge, {cx - std::min(b.w - 16, 16.0f) / 2, simge_y, 16, 16}, g.yazi, 2);
    }
    return tik;
}

bool Baglam::simge_dugmesi(Kimlik id, Dikd r, const char* simge, bool etkin,
                           std::u16string_view ipucu_metni) {
    const Kimlik gecikme = id ^ IPUCU_GECIKMESI;
    bool tik = false;
    float t;
    if (etkin && uzerinde(id, r)) {
        tik = tiklandi(id, r);
        t = canlandir(id, 1, 18);
        imlec = platform::Imlec::el;
        // A button that appears under the pointer starts its delay at 0 too: a first
        // canlandir call would otherwise jump straight to its target.
        animasyonlar.try_emplace(gecikme, 0.0f);
        if (!ipucu_metni.empty() && canlandir(gecikme, 1, 3) > 0.6f) ipucu = ipucu_metni;
    } else {
        t = canlandir(id, 0, 18);
        animasyonlar[gecikme] = 0;  // each hover starts the delay anew
    }

    dikd_doldur(r, alfali(tema.renkler[2], t), 7);
    if (simge_var(simge)) {
        const float s = std::min(18.0f, std::min(r.w, r.h) - 10);
        const Renk renk = etkin ? karistir(tema.renkler[16], tema.renkler[5], t) : tema.renkler[7];
        simge_ciz(simge, {r.x + (r.w - s) / 2, r.y + (r.h - s) / 2, s, s}, renk, 2);
    }
    return tik;
}

}  // namespace ui
