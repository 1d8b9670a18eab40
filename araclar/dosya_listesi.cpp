// The reorderable file list of the multi-file tools.
//
//   Layout and ids ..... the numbers of a row, the ids derived from a row's id
//   Row parts .......... facts line, thumbnail
//   dosya_listesi_ciz .. frame, auto-scroll, rows, finishing the gesture, button actions
#include "araclar/dosya_listesi.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/metin.h"
#include "ui/renk_karisimi.h"

namespace {

// ---------------------------------------------------------------------------------------
// Layout and ids
// ---------------------------------------------------------------------------------------
constexpr float kSatirYuksekligi = 60;
constexpr float kKenarBandi = 30;        // dragging this close to the view's edge scrolls it
constexpr float kKaydirmaCarpani = 0.4f; // per frame, per pixel of depth into the band
constexpr float kSuruklemeEsigi = 5;     // vertical movement that turns a press into a drag
constexpr float kDugmeAlani = 114;       // the buttons' part at a row's right end
constexpr float kUstPay = 2 * kSatirAdimi;  // rows this far above the view are still handled
constexpr float kAltPay = kSatirAdimi;      // and this far below it
constexpr float kKonumHizi = 18;
constexpr float kIsikHizi = 16;

// From a row's id R: the hover value lives under R itself.
constexpr ui::Kimlik kKonum = 0x99;    // R xor: eased position
constexpr ui::Kimlik kTutamak = 0x5d;  // R xor: grip area
constexpr ui::Kimlik kYukari = 1, kAsagi = 2, kKaldir = 3;  // R +: buttons

ui::Kimlik kaydirma_kimligi(bool resimler) { return ui::kimlik_uret(resimler ? "liste_r" : "liste_p"); }

// FNV-1a over the path's UTF-16 units, low byte first.
uint64_t yol_ozeti(const std::u16string& yol) {
    uint64_t h = 14695981039346656037ull;
    for (const char16_t birim : yol) {
        for (const unsigned bayt : {birim & 0xffu, static_cast<unsigned>(birim) >> 8}) {
            h ^= bayt;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// ---------------------------------------------------------------------------------------
// Row parts
// ---------------------------------------------------------------------------------------

// "…" until the information arrives, the error sentence, or the counts and the size.
std::u16string olgu_satiri(const BelgeBilgisi& bilgi, uint64_t boyut, bool resimler) {
    if (!bilgi.hazir) return u"…";
    if (!bilgi.hata.empty()) return tov::genislet(bilgi.hata);
    const std::u16string boyut_yazisi = tov::genislet(tov::boyut_metni(boyut));
    if (resimler)
        return sayi_yazisi(bilgi.resim_genisligi) + u" × " + sayi_yazisi(bilgi.resim_yuksekligi) + u"  ·  " +
               boyut_yazisi;
    return sayi_yazisi(bilgi.sayfa_adedi) + u" sayfa  ·  " + boyut_yazisi;
}

// The thumbnail centred on (cx, cy), at most 42 wide and 48 high; a placeholder page
// until the bitmap arrives.
void kucuk_resim_ciz(ui::Baglam& ui, const ui::Bitmap* bitmap, float rx, float ry) {
    const auto& p = ui.tema.renkler;
    if (!bitmap) {
        const ui::Dikd yer{rx + 71, ry + 6, 32, 48};
        ui.dikd_doldur(yer, p[1], 3);
        ui.kenarlik_ciz(yer, p[3], 3, 1);
        return;
    }
    float w = 36, h = 48;
    if (bitmap->yukseklik() > 0) {
        const float oran = static_cast<float>(bitmap->genislik()) / static_cast<float>(bitmap->yukseklik());
        w = std::min(42.0f, 48 * oran);
        h = w / oran;
    }
    const ui::Dikd resim{rx + 87 - w / 2, ry + 30 - h / 2, w, h};
    ui.golge_ciz(resim, 2, 0.5f);
    ui.bitmap_ciz(bitmap, resim, 1);
    ui.kenarlik_ciz(resim, {0, 0, 0, 0.12f}, 0, 1);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// dosya_listesi_ciz
// ---------------------------------------------------------------------------------------

bool dosya_listesi_ciz(ListeDurumu& durum, ui::Baglam& ui, OnizlemeServisi& onizleme,
                       ui::Dikd r, std::vector<DosyaOgesi>& dosyalar, bool resimler) {
    const auto& p = ui.tema.renkler;
    const size_t adet = dosyalar.size();
    // The list may have shrunk under a press (emptied by the toolbar, say).
    if (durum.basilan >= static_cast<int32_t>(adet)) durum = ListeDurumu{};
    // The pointer in r's coordinates, outside the scroll view.
    const float py = ui.fare_burada().y;

    ui.dikd_doldur(r, p[1], 12);
    ui.kenarlik_ciz(r, p[3], 12, 1);
    const ui::Dikd gorunum{r.x + 8, r.y + 8, r.w - 16, r.h - 16};
    const float T = gorunum.y;
    const float V = gorunum.h;
    const ui::Kimlik kaydirma = kaydirma_kimligi(resimler);

    // Dragging near an edge scrolls, faster the deeper the pointer is in the band.
    if (durum.surukleniyor) {
        float adim = 0;
        if (py < T + kKenarBandi) adim = (py - (T + kKenarBandi)) * kKaydirmaCarpani;
        else if (py > T + V - kKenarBandi) adim = (py - (T + V - kKenarBandi)) * kKaydirmaCarpani;
        if (adim != 0) {
            ui.kaydirma_ayarla(kaydirma, ui.kaydirma_degeri(kaydirma) + adim);
            ui.canli = true;
        }
    }

    const float S = ui.kaydirma_basla(kaydirma, gorunum, kSatirAdimi * static_cast<float>(adet) + 4);
    // The slot nearest the dragged row's top edge.
    int32_t yer = -1;
    if (durum.surukleniyor && adet > 0) {
        const float konum = std::trunc((py - T + S - durum.tutma_payi + kSatirAdimi / 2) / kSatirAdimi);
        yer = static_cast<int32_t>(std::clamp(konum, 0.0f, static_cast<float>(adet - 1)));
    }

    const int32_t b = durum.basilan;
    const int32_t genislik_px = static_cast<int32_t>(56 * ui.dpi / 96);
    std::optional<size_t> yukari, asagi, kaldir;
    // In list order, a later row over an earlier one; the dragged row last, above all.
    for (size_t adim = 0; adim < adet; ++adim) {
        size_t sira = adim;
        if (durum.surukleniyor) sira = adim + 1 == adet ? static_cast<size_t>(b) : adim + (adim >= static_cast<size_t>(b));
        const int32_t i = static_cast<int32_t>(sira);
        const DosyaOgesi& oge = dosyalar[sira];
        const ui::Kimlik R = ui::kimlik_uret("satir", yol_ozeti(oge.yol));
        const bool suruklenen = durum.surukleniyor && i == b;

        // Rows between the dragged row's place and the slot make room for it.
        int32_t d = i;
        if (durum.surukleniyor && !suruklenen) {
            if (b < yer && i > b && i <= yer) d = i - 1;
            else if (b >= yer && i >= yer && i < b) d = i + 1;
        }
        float Y;
        if (suruklenen) {
            Y = S + (py - T) - durum.tutma_payi;
            // Kept as the eased value, so that after the drop the row glides from here.
            ui.animasyonlar[R ^ kKonum] = Y;
        } else {
            Y = ui.canlandir(R ^ kKonum, kSatirAdimi * static_cast<float>(d), kKonumHizi);
        }
        if (Y < S - kUstPay || Y > S + V + kAltPay) continue;

        const float rx = r.x + 10, ry = T + Y + 2, rw = r.w - 20;
        const ui::Dikd satir{rx, ry, rw, kSatirYuksekligi};
        // A press on one of the row's own parts keeps it lit, so its buttons stay
        // under the pointer until the release.
        const ui::Kimlik sahip = ui.aktif_kimlik;
        const bool kendi = sahip == (R ^ kTutamak) || sahip == R + kYukari ||
                           sahip == R + kAsagi || sahip == R + kKaldir;
        const bool ustunde = !durum.surukleniyor && ui.uzerinde(kendi ? sahip : R, satir);
        const float v = ui.canlandir(R, ustunde ? 1.0f : 0.0f, kIsikHizi);

        if (suruklenen) {
            ui.golge_ciz(satir, 10, 1.2f);
            ui.dikd_doldur(satir, p[1], 10);
            ui.kenarlik_ciz(satir, p[8], 10, 1.5f);
        } else {
            ui.dikd_doldur(satir, ui::alfali(p[2], 0.5f + 0.5f * v), 10);
        }
        ui.simge_ciz("grip", {rx + 8, ry + 21, 18, 18}, p[7], 2);
        ui.daire_doldur(rx + 45, ry + 30, 11, p[10]);
        ui.yazi_yaz({rx + 34, ry + 19, 22, 22}, sayi_yazisi(i + 1), 11, p[11], 600, 1, false, true);

        const ui::Bitmap* resim = resimler ? onizleme.gorsel_onizleme(oge.yol, genislik_px)
                                           : onizleme.sayfa_onizleme(oge.yol, 0, genislik_px);
        const BelgeBilgisi& bilgi = onizleme.belge_bilgisi(oge.yol);
        kucuk_resim_ciz(ui, resim, rx, ry);

        if (v > 0.05f && !durum.surukleniyor) {
            const float bx = rx + rw - kDugmeAlani, by = ry + 14;
            if (ui.simge_dugmesi(R + kYukari, {bx, by, 32, 32}, "arrow-up", i != 0, u"Yukarı"))
                yukari = sira;
            if (ui.simge_dugmesi(R + kAsagi, {bx + 34, by, 32, 32}, "arrow-down", sira + 1 < adet, u"Aşağı"))
                asagi = sira;
            if (ui.simge_dugmesi(R + kKaldir, {bx + 68, by, 32, 32}, "x", true, u"Listeden kaldır"))
                kaldir = sira;
        }

        // Name and facts leave room for the buttons whether or not they are shown.
        const float metin_genisligi = rw - 242;
        ui.yazi_yaz({rx + 120, ry + 10, metin_genisligi, 20}, tov::genislet(tov::dosya_adi(oge.yol)),
                    13.5f, p[5], 500, 0, false, true);
        ui.yazi_yaz({rx + 120, ry + 31, metin_genisligi, 18}, olgu_satiri(bilgi, oge.boyut, resimler), 12,
                    bilgi.hata.empty() ? p[6] : p[12], 400, 0, false, true);

        if (ui.basili(R ^ kTutamak, {rx, ry, rw - kDugmeAlani, kSatirYuksekligi})) {
            durum.basilan = i;
            durum.tutma_payi = py - (T + Y - S);
        }
        if (i == durum.basilan && ui.tutuluyor && !durum.surukleniyor &&
            std::fabs(ui.basmadan_kayma().y) > kSuruklemeEsigi)
            durum.surukleniyor = true;
        if (ustunde) ui.imlec = platform::Imlec::tasima;
    }
    ui.kaydirma_bitir();

    // Finishing the gesture: on the first frame without the button held.
    bool degisti = false;
    if (durum.basilan >= 0 && !ui.tutuluyor) {
        if (durum.surukleniyor && yer >= 0 && yer != durum.basilan) {
            const auto bas = dosyalar.begin();
            if (durum.basilan < yer) std::rotate(bas + durum.basilan, bas + durum.basilan + 1, bas + yer + 1);
            else std::rotate(bas + yer, bas + durum.basilan, bas + durum.basilan + 1);
            degisti = true;
        }
        durum = ListeDurumu{};
    } else if (durum.surukleniyor) {
        ui.imlec = platform::Imlec::tasima;
    }

    if (yukari && *yukari >= 1 && *yukari < dosyalar.size()) {
        std::swap(dosyalar[*yukari], dosyalar[*yukari - 1]);
        degisti = true;
    }
    if (asagi && *asagi + 1 < dosyalar.size()) {
        std::swap(dosyalar[*asagi], dosyalar[*asagi + 1]);
        degisti = true;
    }
    if (kaldir && *kaldir < dosyalar.size()) {
        onizleme.unut(dosyalar[*kaldir].yol);
        dosyalar.erase(dosyalar.begin() + static_cast<std::ptrdiff_t>(*kaldir));
        degisti = true;
    }
    return degisti;
}

void liste_basa_al(ListeDurumu& durum, ui::Baglam& ui, bool resimler) {
    ui.kaydirma_basa(kaydirma_kimligi(resimler));
    durum = ListeDurumu{};
}
