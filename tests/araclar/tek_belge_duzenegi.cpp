/*
 * Drives one tool frame by frame: input goes into the UI context, and the next kare draws the area
 * and panel, which is when the tool can react to it. calistir blocks until the job has ended, so a
 * test reads the result without waiting itself.
 */
#include "tek_belge_duzenegi.h"

#include <gtest/gtest.h>

#include "araclar/izgara_duzeni.h"
#include "tov/metin.h"

TekBelgeDuzenegi::TekBelgeDuzenegi(TekBelge& a, float genislik, float yukseklik, float olcek)
    : d(genislik, yukseklik, olcek), arac(a) {
    u.ui.ctrl_basili = [this] { return ctrl; };
    u.ui.shift_basili = [this] { return shift; };
    u.kayit_klasoru = tov::genislet(klasor / "cikti");
    u.gecerli_arac = &arac;
}

// Page i is 300 + i wide, which lets a test recognise pages in an output: widths 301, 302, 300
// mean page 0 was moved to the end.
void TekBelgeDuzenegi::ac(int n, const std::string& ad) {
    std::vector<double> genislikler;
    for (int i = 0; i < n; ++i) genislikler.push_back(300 + i);
    ortak::ornek_pdf(klasor / ad, genislikler);
    yol = tov::genislet(klasor / ad);
    arac.dosya_ekle(u, {yol});
    kare();
    d.onizlemeleri_isle();
    kare();
}

bool TekBelgeDuzenegi::kare() {
    return d.kare([&] {
        arac.alan_ciz(u, ALAN);
        ui::Dikd p = PANEL;
        arac.secenek_ciz(u, p);
    });
}

void TekBelgeDuzenegi::tikla(float x, float y, bool cift) {
    u.ui.fare_konumu(x, y);
    u.ui.fare_basildi(cift);
    u.ui.fare_birakildi();
    kare();
}

ui::Nokta TekBelgeDuzenegi::hucre(int32_t konum, int32_t adet) const {
    const IzgaraDuzeni z = izgara_duzeni({ALAN.x, ALAN.y + 78, ALAN.w, ALAN.h - 78}, 156, adet);
    // Remainder gives the column and quotient the row: with 5 columns, position 7 is column 2, row
    // 1.
    return {z.sol + 4 + (static_cast<float>(konum % z.sutun) + 0.5f) * z.adim,
            z.tepe + static_cast<float>(konum / z.sutun) * z.satir_adimi + z.satir_adimi / 2};
}

const IsSonucu* TekBelgeDuzenegi::calistir() {
    u.baslat();
    if (!u.calisiyor) {
        ADD_FAILURE() << "not started: " << (u.bildirimler.empty() ? "" : tov::daralt(u.bildirimler.back().metin));
        return nullptr;
    }
    d.bitmesini_bekle();
    if (!u.gosterilen_sonuc) {
        ADD_FAILURE() << "failed: " << (u.bildirimler.empty() ? "" : tov::daralt(u.bildirimler.back().metin));
        return nullptr;
    }
    // Points into u, so it is valid only until the shown result is replaced or cleared.
    return &*u.gosterilen_sonuc;
}

void TekBelgeDuzenegi::yeni_islem() {
    u.araci_kapat();
    u.araci_ac(&arac);
    kare();
}

std::u16string TekBelgeDuzenegi::neden() const {
    std::u16string metin;
    EXPECT_FALSE(arac.dogrula(metin));
    return metin;
}
