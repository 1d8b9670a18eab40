// Vertical scroll views of ui::Baglam: wheel, thumb drag, eased offset, thumb drawing.
#include "ui/baglam.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr Kimlik TUTAMAC = 0xc0b0;        // the thumb's drag id: view id XOR this
constexpr Kimlik TUTAMAC_ISIK = 0xc0b1;   // the thumb's hover animation
constexpr float TEKERLEK_CARPANI = 1.1f;  // 90 DIPs a notch move 99
constexpr float HIZ = 18;
constexpr float YAKALAMA = 0.3f;          // the offset's own snap distance

// The thumb takes the same share of the view as the view takes of the content: 400 of 1600 gives
// 100. The floor of 36 keeps it easy to grab in long content.
float tutamac_boyu(float gorunen, float icerik) {
    return std::max(36.0f, gorunen * gorunen / icerik);
}

}  // namespace

float Baglam::kaydirma_basla(Kimlik id, Dikd r, float icerik) {
    KaydirmaDurumu& s = kaydirmalar[id];
    s.icerik = icerik;
    s.gorunen = r.h;
    const float en_cok = std::max(0.0f, icerik - r.h);
    // The first view under the pointer to get here takes the wheel, and tekerlek_alindi stops
    // later views in the frame from moving too.
    if (girdi_acik && tekerlek_degeri != 0 && !tekerlek_alindi && fare_icinde(r)) {
        s.hedef -= tekerlek_degeri * TEKERLEK_CARPANI;
        tekerlek_alindi = true;
    }

    const Kimlik surukleme = id ^ TUTAMAC;
    float yol = 0;
    if (en_cok > 0) {
        const float boy = tutamac_boyu(r.h, icerik);
        yol = r.h - 4 - boy;
        const Dikd tutma{r.x + r.w - 14, r.y + 2 + (s.konum / en_cok) * yol, 14, boy};
        // A press already owned by another widget cannot start a drag here.
        if (basildi && (aktif_kimlik == 0 || aktif_kimlik == surukleme) &&
            uzerinde(surukleme, tutma)) {
            aktif_kimlik = surukleme;
            s.surukleniyor = true;
            s.tutma_y = fare.y;
            s.tutma_konum = s.konum;
        }
    }

    float istenen = 0, baslangic = 0;
    // Pointer travel is scaled from thumb track to content. With a view of 400 and content of
    // 1600, yol is 296 and en_cok 1200, so 10 units of pointer move the content about 40.5.
    if (s.surukleniyor && tutuluyor && aktif_kimlik == surukleme) {
        // The view follows the pointer without easing.
        istenen = baslangic =
            (fare.y - s.tutma_y) * (en_cok / std::max(1.0f, yol)) + s.tutma_konum;
    } else {
        s.surukleniyor = false;
        baslangic = s.konum;
        istenen = s.hedef;
    }
    s.hedef = std::clamp(istenen, 0.0f, en_cok);
    // The exponential makes easing depend on elapsed time, not on the number of frames.
    const float v = baslangic + (s.hedef - baslangic) * (1 - std::exp(-HIZ * kare_suresi));
    float gosterilen = s.hedef;
    // Closer than YAKALAMA, the offset lands on the target and this view stops asking for more
    // frames.
    if (std::fabs(s.hedef - v) >= YAKALAMA) {
        canli = true;
        gosterilen = v;
    }
    s.konum = std::clamp(gosterilen, 0.0f, en_cok);

    kaydirma_yigini.push_back({id, r});
    // The clip goes first because r is in unscrolled coordinates; after otele_it it would move
    // with the content.
    kirp_it(r);
    otele_it(0, -std::round(s.konum));
    return s.konum;
}

void Baglam::kaydirma_bitir() {
    if (kaydirma_yigini.empty()) return;
    const AcikKaydirma acik = kaydirma_yigini.back();
    kaydirma_yigini.pop_back();
    // Undoing both pushes before drawing keeps the thumb from scrolling with the content.
    donusum_cikar();
    kirp_cikar();

    const Dikd r = acik.r;
    const KaydirmaDurumu& s = kaydirmalar[acik.kimlik];
    const float en_cok = std::max(0.0f, s.icerik - r.h);
    if (en_cok <= 0) return;
    const bool ustunde = fare_icinde(r);
    const float t = canlandir(acik.kimlik ^ TUTAMAC_ISIK, ustunde || s.surukleniyor ? 1.0f : 0.0f, 10);
    const float boy = tutamac_boyu(r.h, s.icerik);
    // The right edge stays 2 inside r while the hover widens the thumb leftwards from 4 to 7.
    const Dikd tutamac{r.x + r.w - 9 + 3 * (1 - t), r.y + 2 + (r.h - 4 - boy) * (s.konum / en_cok),
                       4 + 3 * t, boy};
    Renk renk = tema.renkler[6];
    renk.a *= 0.35f + 0.3f * t;
    dikd_doldur(tutamac, renk, 4);
}

float Baglam::kaydirma_degeri(Kimlik id) { return kaydirmalar[id].konum; }

// Only the target changes, so the view eases there. The range comes from the last kaydirma_basla;
// before the first one it is empty and the target becomes 0.
void Baglam::kaydirma_ayarla(Kimlik id, float deger) {
    KaydirmaDurumu& s = kaydirmalar[id];
    s.hedef = std::clamp(deger, 0.0f, std::max(0.0f, s.icerik - s.gorunen));
}

void Baglam::kaydirma_basa(Kimlik id) {
    KaydirmaDurumu& s = kaydirmalar[id];
    s.konum = s.hedef = 0;
    s.surukleniyor = false;
}

}  // namespace ui
