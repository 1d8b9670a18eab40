// The toasts: one-line notices that slide in at the top centre, stay for about five seconds
// and fade out; at most three, oldest on top. A click sends a toast away early.
#include <algorithm>
#include <cstdint>

#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/uygulama.h"

namespace {

// Life, ms: a toast fades in over its first 200 and out over its last 333.
constexpr std::uint64_t OMUR_MS = 5200;
constexpr std::uint64_t TIKLANINCA_KALAN_MS = 200;
constexpr float GIRIS_HIZI = 5, CIKIS_HIZI = 3;

// Layout, DIPs.
constexpr float ILK_Y = 22, ADIM = 52, KUTU_H = 44, KAYMA = 10;
constexpr float KENAR_PAYI = 60;  // the widest toast leaves this much of the window
constexpr float YAZI_DISI = 64;   // icon and padding around the text
constexpr float SIMGE_X = 16, SIMGE_Y = 13, SIMGE = 18, YAZI_X = 44, YAZI_SAG_PAYI = 12;
constexpr float YARICAP = 12;

struct Gorunum {
    int renk;
    const char* simge;
};

Gorunum gorunum(int tur) {
    switch (tur) {
        case 1: return {14, "circle-check"};
        case 2: return {12, "alert"};
        default: return {8, "info"};
    }
}

float opaklik(std::uint64_t simdi, std::uint64_t olusma) {
    const float s = static_cast<float>(simdi - std::min(simdi, olusma)) / 1000.0f;
    const float sure = static_cast<float>(OMUR_MS) / 1000.0f;
    return std::clamp(std::min(1.0f, GIRIS_HIZI * s) * std::min(1.0f, CIKIS_HIZI * (sure - s)),
                      0.0f, 1.0f);
}

bool suresi_doldu(std::uint64_t simdi, std::uint64_t olusma) {
    return simdi > olusma && simdi - olusma > OMUR_MS;
}

bool icinde(ui::Nokta n, ui::Dikd r) {
    return r.x <= n.x && n.x < r.x + r.w && r.y <= n.y && n.y < r.y + r.h;
}

}  // namespace

ui::Dikd Uygulama::bildirim_kutusu(std::size_t sira, const Bildirim& b, std::uint64_t simdi) {
    const float o = opaklik(simdi, b.olusma);
    const float bw = std::min(ui.boyut.w - KENAR_PAYI, ui.yazi_olc(b.metin, 13, 500) + YAZI_DISI);
    const float y0 = ILK_Y + ADIM * static_cast<float>(sira);
    return {ui.boyut.w / 2 - bw / 2, y0 - KAYMA * (1 - o), bw, KUTU_H};
}

bool Uygulama::fare_bildirimde() {
    const std::uint64_t simdi = simdi_ms();
    std::size_t sira = 0;
    for (const Bildirim& b : bildirimler) {
        if (suresi_doldu(simdi, b.olusma)) continue;
        if (icinde(ui.fare, bildirim_kutusu(sira++, b, simdi))) return true;
    }
    return false;
}

void Uygulama::bildirimleri_ciz() {
    const std::uint64_t simdi = simdi_ms();
    std::erase_if(bildirimler, [&](const Bildirim& b) { return suresi_doldu(simdi, b.olusma); });
    const auto& p = ui.tema.renkler;

    for (std::size_t i = 0; i < bildirimler.size(); ++i) {
        Bildirim& b = bildirimler[i];
        const float o = opaklik(simdi, b.olusma);
        const ui::Dikd kutu = bildirim_kutusu(i, b, simdi);
        const Gorunum g = gorunum(b.tur);
        const ui::Renk renk = p[static_cast<std::size_t>(g.renk)];

        ui.golge_ciz(kutu, YARICAP, 1.5f * o);
        ui.dikd_doldur(kutu, ui::alfali(p[1], o), YARICAP);
        ui.kenarlik_ciz(kutu, ui::alfali(renk, 0.6f * o), YARICAP, 1.2f);
        ui.simge_ciz(g.simge, {kutu.x + SIMGE_X, kutu.y + SIMGE_Y, SIMGE, SIMGE},
                     ui::alfali(renk, o), 2);
        ui.yazi_yaz({kutu.x + YAZI_X, kutu.y, kutu.w - YAZI_X - YAZI_SAG_PAYI, KUTU_H}, b.metin, 13,
                    ui::alfali(p[5], o), 500, 0, false, true);

        if (ui.tiklandi(ui::kimlik_uret("toast", b.olusma), kutu))
            b.olusma = simdi - std::min(simdi, OMUR_MS - TIKLANINCA_KALAN_MS);
        ui.canli = true;
    }
}
