// The finished screen: takes the tool panel's place after a job with "Tamamlandı", the
// job's sentence, the sizes before and after (compression), the output and the buttons
// that open it, show it in its folder or start over.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "araclar/arac.h"
#include "tov/metin.h"
#include "tov/sistem.h"
#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/uygulama.h"

namespace {

// Layout, DIPs. Below its needed height the screen shrinks its badge (to 0.55 at most)
// and puts the last two buttons side by side.
constexpr float BOYUTLU_YUKSEKLIK = 498, BOYUTSUZ_YUKSEKLIK = 372;
constexpr float KUCULME_PAYI = 60, EN_KUCUK_OLCEK = 0.55f;
constexpr float ROZET_Y = 48, ROZET_DIS = 34, ROZET_IC = 24, ROZET_SIMGESI = 26;
constexpr float BASLIK_Y = 96, BASLIK_H = 30, MESAJ_ARALIGI = 32, MESAJ_ALTI = 4 + 14;
constexpr float OLCU_KUTUSU_H = 112, OLCU_KUTUSU_ALTI = 126, OLCU_PAYI = 14;
constexpr float KAZANC_Y = 12, KAZANC_H = 26, SATIRLAR_Y = 44, SATIRLAR_H = 56;
constexpr float KART_H = 52, KART_SIMGESI = 20, KART_SIMGE_X = 14, KART_YAZI_X = 44,
                KART_YAZI_SAGI = 10;
constexpr float KART_AD_Y = 7, KART_AD_H = 20, KART_AYRINTI_Y = 26, KART_AYRINTI_H = 18;
constexpr float UZUN_DUGMELER = 144, KISA_DUGMELER = 92;  // the button block's height
constexpr float ANA_DUGME_H = 44, DUGME_H = 40, DUGME_ADIMI = 48;
constexpr float YAN_YANA_ORANI = 0.55f, YAN_YANA_ARALIK = 8;
// One size bar: label, track and the size at the end.
constexpr float OLCU_SATIRI = 28, OLCU_ETIKETI = 52, OLCU_YAZISI = 70, IZ_X = 58, IZ_PAYI = 136;

constexpr ui::Kimlik AC = ui::kimlik_uret("s_ac");
constexpr ui::Kimlik GOSTER = ui::kimlik_uret("s_goster");
constexpr ui::Kimlik YENI = ui::kimlik_uret("s_yeni");

// When the desktop has no program to start for the output.
constexpr const char16_t* kYoneticiAcilamadi = u"Dosya yöneticisi açılamadı.";
constexpr const char16_t* kGoruntuleyiciAcilamadi = u"PDF görüntüleyici açılamadı.";

// One size bar in the rows rectangle c, which it moves down by one row. A result larger
// than its input has oran above 1 and a bar longer than its track.
void olcu_cubugu(ui::Baglam& ui, ui::Dikd& c, std::u16string_view etiket, std::uint64_t bayt,
                 double oran, ui::Renk renk) {
    const auto& p = ui.tema.renkler;
    ui.yazi_yaz({c.x, c.y, OLCU_ETIKETI, 24}, etiket, 12, p[6], 400, 0, false, true);
    ui.yazi_yaz({c.x + c.w - OLCU_YAZISI, c.y, OLCU_YAZISI, 24},
                tov::genislet(tov::boyut_metni(bayt)), 12, p[5], 600, 2, false, true);
    const float iz = c.w - IZ_PAYI;
    ui.dikd_doldur({c.x + IZ_X, c.y + 7, iz, 10}, p[3], 5);
    ui.dikd_doldur({c.x + IZ_X, c.y + 7, std::max(10.0f, iz * static_cast<float>(oran)), 10}, renk,
                   5);
    c.y += OLCU_SATIRI;
    c.h -= OLCU_SATIRI;
}

}  // namespace

void Uygulama::bitti_ekrani(ui::Dikd r) {
    const IsSonucu& sonuc = *gosterilen_sonuc;
    const auto& p = ui.tema.renkler;
    const float x = r.x, y = r.y, w = r.w, h = r.h;
    const float gereken = sonuc.boyut_var ? BOYUTLU_YUKSEKLIK : BOYUTSUZ_YUKSEKLIK;
    const float m = std::clamp(1 - (gereken - h) / KUCULME_PAYI, EN_KUCUK_OLCEK, 1.0f);

    const float rx = x + w / 2, ry = y + ROZET_Y * m;
    ui.daire_doldur(rx, ry, ROZET_DIS * m, p[15]);
    ui.daire_doldur(rx, ry, ROZET_IC * m, p[14]);
    const float s = ROZET_SIMGESI * m;
    ui.simge_ciz("check", {rx - s / 2, ry - s / 2, s, s}, ui::BEYAZ, 3);

    const float baslik_y = y + BASLIK_Y * m;
    ui.yazi_yaz({x, baslik_y, w, BASLIK_H}, u"Tamamlandı", 19, p[5], 700, 1, false, true);
    const float th = ui.yazi_olc_sarili(sonuc.mesaj, 13, w, 400);
    ui.yazi_yaz({x, baslik_y + MESAJ_ARALIGI, w, th + 4}, sonuc.mesaj, 13, p[6], 400, 1, true);
    float c = baslik_y + MESAJ_ARALIGI + th + MESAJ_ALTI;

    if (sonuc.boyut_var && sonuc.once > 0) {
        ui.dikd_doldur({x, c, w, OLCU_KUTUSU_H}, p[2], 12);
        const double q = static_cast<double>(sonuc.sonra) / static_cast<double>(sonuc.once);
        const long kazanc = std::lround((1 - q) * 100);
        ui.yazi_yaz({x + OLCU_PAYI, c + KAZANC_Y, w - 2 * OLCU_PAYI, KAZANC_H},
                    u"%" + tov::genislet(std::to_string(kazanc)) + u" küçüldü", 18, p[14], 700, 0,
                    false, true);
        ui::Dikd satirlar{x + OLCU_PAYI, c + SATIRLAR_Y, w - 2 * OLCU_PAYI, SATIRLAR_H};
        olcu_cubugu(ui, satirlar, u"Önce", sonuc.once, 1, p[7]);
        olcu_cubugu(ui, satirlar, u"Sonra", sonuc.sonra, q, p[14]);
        c += OLCU_KUTUSU_ALTI;
    }

    // A job that wrote nothing has no output to name or open.
    const bool cikti_var = !sonuc.ciktilar.empty();
    // Several outputs are shown as their folder (the split job's folder of parts).
    const bool coklu_cikti = sonuc.ciktilar.size() > 1 && !sonuc.klasor.empty();
    const std::u16string& hedef = coklu_cikti || !cikti_var ? sonuc.klasor : sonuc.ciktilar.front();
    if (cikti_var) {
        ui.dikd_doldur({x, c, w, KART_H}, p[2], 10);
        const std::u16string ad = tov::genislet(tov::dosya_adi(hedef));
        const std::u16string ayrinti =
            coklu_cikti ? tov::genislet(std::to_string(sonuc.ciktilar.size())) + u" dosya"
                        : tov::genislet(tov::boyut_metni(tov::dosya_boyutu(hedef)));
        ui.simge_ciz(
            coklu_cikti ? "folder" : "file-pdf",
            {x + KART_SIMGE_X, c + (KART_H - KART_SIMGESI) / 2, KART_SIMGESI, KART_SIMGESI}, p[16],
            2);
        const float yazi_w = w - KART_YAZI_X - KART_YAZI_SAGI;
        ui.yazi_yaz({x + KART_YAZI_X, c + KART_AD_Y, yazi_w, KART_AD_H}, ad, 13, p[5], 500, 0,
                    false, true);
        ui.yazi_yaz({x + KART_YAZI_X, c + KART_AYRINTI_Y, yazi_w, KART_AYRINTI_H},
                    ayrinti + u"  ·  " + kayit_yeri_metni(), 11.5f, p[6], 400, 0, false, true);
    }

    const bool uzun = h >= gereken;
    const float v = uzun ? UZUN_DUGMELER : KISA_DUGMELER;
    const float b = y + h - v + ANA_DUGME_H + YAN_YANA_ARALIK;
    ui::Dikd yeni_yeri = uzun ? ui::Dikd{x, b + DUGME_ADIMI, w, DUGME_H}
                              : ui::Dikd{x + YAN_YANA_ORANI * w + YAN_YANA_ARALIK, b,
                                         w - YAN_YANA_ORANI * w - YAN_YANA_ARALIK, DUGME_H};
    if (cikti_var) {
        if (ui.dugme(AC, {x, y + h - v, w, ANA_DUGME_H},
                     coklu_cikti ? u"Klasörü Aç" : u"Dosyayı Aç", 0,
                     coklu_cikti ? "folder-open" : "external-link", true) &&
            !dosya_acici(hedef))
            bildirim_goster(coklu_cikti ? kYoneticiAcilamadi : kGoruntuleyiciAcilamadi, BILDIRIM_HATA);
        const ui::Dikd goster_yeri =
            uzun ? ui::Dikd{x, b, w, DUGME_H} : ui::Dikd{x, b, YAN_YANA_ORANI * w, DUGME_H};
        if (ui.dugme(GOSTER, goster_yeri, uzun ? u"Klasörde Göster" : u"Klasörde", 1, "folder",
                     true))
            klasorde_gosterici(hedef, [this] {
                bildirim_goster(kYoneticiAcilamadi, BILDIRIM_HATA);
                if (pencere) pencere->gecersiz_kil();  // the answer may come between frames
            });
    } else {
        yeni_yeri = {x, y + h - DUGME_H, w, DUGME_H};
    }
    if (ui.dugme(YENI, yeni_yeri, u"Yeni İşlem", 2, "refresh", true)) {
        gecerli_arac->sonuc_kapandi(*this);
        gosterilen_sonuc.reset();
        ui.yeniden_ciz = true;
    }
}
