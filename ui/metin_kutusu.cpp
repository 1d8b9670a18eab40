// The text box of ui::Baglam: a box drawn each frame around a native single-line edit child
// (platform/pencere/satir_duzenleyici.h), one per id, with the edit's text and the bound string kept
// in step both ways.
//
// Lifecycle per id: no record → record with an edit (first draw) → kept while drawn every
// frame → removed, edit and all, at the end of the first frame that does not draw it (the
// bound string keeps the text; the next draw makes a new edit holding it).
//
// Synchronising, each frame:
//   bound text == son_metin (the program left it alone) → the edit's text is read; when it
//       differs the user typed: bound text = son_metin = it, and the answer is true
//   bound text != son_metin (the program set it) → the edit gets it; the answer is false
#include "ui/baglam.h"

#include <algorithm>

#include "platform/pencere/satir_duzenleyici.h"
#include "ui/renk_karisimi.h"

namespace ui {
namespace {

std::uint32_t rgb(Renk renk) {
    auto kanal = [](float c) {
        return static_cast<std::uint32_t>(std::clamp(c * 255.0f, 0.0f, 255.0f));
    };
    return (kanal(renk.r) << 16) | (kanal(renk.g) << 8) | kanal(renk.b);
}

}  // namespace

bool Baglam::metin_kutusu(Kimlik id, Dikd r, std::u16string& metin,
                          std::u16string_view yer_tutucu, bool hata) {
    const float s = dpi / 96;
    // The edits' font: the program's family, 13.5 DIPs in whole device pixels. Each edit
    // takes a copy, so a new one simply replaces the old in every edit.
    const platform::EditYaziTipi yazi_tipi{yazi_ailesi, static_cast<int>(13.5f * s)};
    if (edit_yazi_dpi != dpi) {
        edit_yazi_dpi = dpi;
        for (auto& [kimlik, kutu] : metin_kutulari)
            if (kutu.pencere) kutu.pencere->yazi_tipi_ayarla(yazi_tipi);
    }

    MetinKutusu& kutu = metin_kutulari[id];
    if (!kutu.pencere && pencere) {
        auto edit = std::make_shared<platform::SatirDuzenleyici>(*pencere, metin);
        edit->yazi_tipi_ayarla(yazi_tipi);
        if (!yer_tutucu.empty()) edit->yer_tutucu_ayarla(yer_tutucu);
        edit->tus = [this](std::uint32_t tus) {
            tus_ekle(tus);
            if (pencere) pencere->gecersiz_kil();
        };
        // What depends on the text redraws at once.
        edit->yazildi = [this] {
            if (pencere) pencere->gecersiz_kil();
        };
        kutu.pencere = std::move(edit);
        kutu.x = kutu.y = kutu.w = kutu.h = -1;  // not placed yet
        kutu.son_metin = metin;
    }
    kutu.kullanildi = true;

    const auto& p = tema.renkler;
    const bool odakta = kutu.pencere && kutu.pencere->odakta();
    const float t = canlandir(id, odakta ? 1.0f : 0.0f, 18);
    dikd_doldur(r, p[1], 8);
    const float k = 0.6f * t + 1;
    if (hata) {
        kenarlik_ciz(r, p[12], 8, k);
    } else {
        kenarlik_ciz(r, karistir(p[4], p[8], t), 8, k);
        if (t > 0.01f)
            kenarlik_ciz({r.x - 2.5f, r.y - 2.5f, r.w + 5, r.h + 5}, alfali(p[8], t * 0.18f), 10,
                         2.5f);
    }

    // Without an edit (it could not be made) the bound text stays as it is.
    if (!kutu.pencere) return false;
    platform::SatirDuzenleyici& edit = *kutu.pencere;
    edit.renkleri_ayarla(rgb(p[5]), rgb(p[1]), rgb(p[6]));

    const int yukseklik = static_cast<int>(19 * s);
    const int sol = static_cast<int>((r.x + donusum.dx + 10) * s);
    const int tepe = static_cast<int>((r.y + donusum.dy + r.h / 2) * s) - yukseklik / 2;
    const int genislik = static_cast<int>((r.w - 20) * s);
    if (sol != kutu.x || tepe != kutu.y || genislik != kutu.w) {
        edit.yerlestir(sol, tepe, genislik, yukseklik);
        kutu.x = static_cast<float>(sol);
        kutu.y = static_cast<float>(tepe);
        kutu.w = static_cast<float>(genislik);
        kutu.h = static_cast<float>(yukseklik);
    }

    if (metin != kutu.son_metin) {
        edit.metin_ayarla(metin);
        kutu.son_metin = metin;
        return false;
    }
    std::u16string yazilan = edit.metin();
    if (yazilan == metin) return false;
    metin = yazilan;
    kutu.son_metin = std::move(yazilan);
    return true;
}

}  // namespace ui
