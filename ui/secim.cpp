// Choice widgets of ui::Baglam.
//
//   onay_kutusu ...... check box bound to a bool; toggles it on the click
//   radyo_dugmesi .... radio button; answers a click only while not selected
//   secenek_seridi ... a strip of equal segments bound to an index; segment i has the id
//                      id + i + 1, the sliding thumb is eased under id
//
// All follow the shared press rule (Baglam::tiklandi) and show the hand cursor while hovered.
#include "ui/baglam.h"

#include <algorithm>

#include "ui/renk_karisimi.h"

namespace ui {

bool Baglam::onay_kutusu(Kimlik id, Dikd r, std::u16string_view yazi, bool& deger) {
    const bool ustunde = uzerinde(id, r);
    if (ustunde) imlec = platform::Imlec::el;
    const bool tik = tiklandi(id, r);
    if (tik) deger = !deger;
    const float t = canlandir(id, deger ? 1.0f : 0.0f, 20);

    const auto& p = tema.renkler;
    const Dikd kutu{r.x, r.y + r.h / 2 - 9, 18, 18};
    dikd_doldur(kutu, karistir(p[1], p[8], t), 5);
    kenarlik_ciz(kutu, karistir(p[4], p[8], std::max(ustunde ? 0.6f : 0.0f, t)), 5, 1.2f);
    if (t > 0.05f) simge_ciz("check", {kutu.x + 3, kutu.y + 3, 12, 12}, alfali(BEYAZ, t), 3);
    yazi_yaz({r.x + 27, r.y, r.w - 27, r.h}, yazi, 13, p[5], 400, 0, false, true);
    return tik;
}

bool Baglam::radyo_dugmesi(Kimlik id, Dikd r, std::u16string_view yazi, bool secili) {
    const bool ustunde = uzerinde(id, r);
    if (ustunde) imlec = platform::Imlec::el;
    const bool tik = tiklandi(id, r);
    const float t = canlandir(id, secili ? 1.0f : 0.0f, 20);

    const auto& p = tema.renkler;
    const float cx = r.x + 9;
    const float cy = r.y + r.h / 2;
    daire_doldur(cx, cy, 9, karistir(p[4], p[8], std::max(ustunde ? 0.5f : 0.0f, t)));
    daire_doldur(cx, cy, 7.8f, p[1]);
    if (t > 0.02f) daire_doldur(cx, cy, 4.5f * t, p[8]);
    yazi_yaz({r.x + 27, r.y, r.w - 27, r.h}, yazi, 13, secili ? p[5] : alfali(p[5], 0.9f),
             secili ? 500 : 400, 0, false, true);
    return tik && !secili;
}

bool Baglam::secenek_seridi(Kimlik id, Dikd r, const std::vector<std::u16string>& secenekler,
                            int& secili) {
    if (secenekler.empty()) return false;
    const auto& p = tema.renkler;
    dikd_doldur(r, p[2], 9);

    const float sw = (r.w - 6) / static_cast<float>(secenekler.size());
    const float kx = canlandir(id, r.x + 3 + static_cast<float>(secili) * sw, 20);
    const Dikd kaydirac{kx, r.y + 3, sw, r.h - 6};
    golge_ciz(kaydirac, 7, 0.5f);
    dikd_doldur(kaydirac, tema.koyu ? p[4] : p[1], 7);

    bool degisti = false;
    for (std::size_t i = 0; i < secenekler.size(); ++i) {
        const Kimlik parca_id = id + i + 1;
        const int sira = static_cast<int>(i);
        const Dikd parca{r.x + 3 + static_cast<float>(i) * sw, r.y + 3, sw, r.h - 6};
        const bool ustunde = uzerinde(parca_id, parca);
        if (ustunde) imlec = platform::Imlec::el;
        const bool tik = tiklandi(parca_id, parca);
        if (tik && secili != sira) {
            secili = sira;
            degisti = true;
        }
        const bool vurgulu = tik || secili == sira;
        const Renk renk = vurgulu ? p[5] : ustunde ? alfali(p[5], 0.85f) : p[6];
        yazi_yaz(parca, secenekler[i], 12.5f, renk, vurgulu ? 600 : 400, 1, false, true);
    }
    return degisti;
}

}  // namespace ui
