// The file dialog for the open tool and the folder dialog for the output folder.
#include <algorithm>

#include "platform/sistem/dogal_sira.h"
#include "tov/cikti.h"
#include "tov/metin.h"
#include "uygulama/uygulama.h"

namespace {

platform::DosyaSecimi secim_ayari(bool coklu, bool pdf) {
    platform::DosyaSecimi secim;
    if (pdf) {
        secim.baslik = coklu ? u"PDF dosyalarını seçin" : u"PDF dosyası seçin";
        secim.filtre_adi = u"PDF dosyaları";
        secim.uzantilar = {u"pdf"};
    } else {
        secim.baslik = u"Resimleri seçin";
        secim.filtre_adi = u"Resimler";
        secim.uzantilar = {u"jpg", u"jpeg", u"jpe", u"png", u"bmp", u"gif", u"tif", u"tiff"};
    }
    secim.coklu = coklu || !pdf;  // the images tool always takes several
    return secim;
}

}  // namespace

void Uygulama::dosya_sec(bool coklu, bool pdf) {
    if (!dosya_penceresi && pencere) dosya_penceresi = platform::sistem_dosya_penceresi(*pencere);
    if (!dosya_penceresi) return;
    // The dialog runs the event loop: a hand-over may open another tool meanwhile, and the
    // files were chosen for this one.
    Arac* const arac = gecerli_arac;
    std::vector<std::u16string> yollar;
    for (const std::string& yol : dosya_penceresi->dosya_sec(secim_ayari(coklu, pdf))) yollar.push_back(tov::genislet(yol));
    if (yollar.empty() || !arac || gecerli_arac != arac) return;
    std::sort(yollar.begin(), yollar.end(), [](const std::u16string& a, const std::u16string& b) {
        return platform::dogal_once_mi(a, b);
    });
    gosterilen_sonuc.reset();
    arac->dosya_ekle(*this, yollar);
}

void Uygulama::klasor_sec() {
    if (!dosya_penceresi && pencere) dosya_penceresi = platform::sistem_dosya_penceresi(*pencere);
    if (!dosya_penceresi) return;
    const std::optional<std::string> secilen = dosya_penceresi->klasor_sec(u"Çıktıların kaydedileceği klasör");
    if (!secilen) return;
    const std::u16string klasor = tov::genislet(*secilen);
    // Paths are case-sensitive here: only the Downloads folder itself is the default.
    kayit_klasoru = klasor == tov::varsayilan_klasor() ? std::u16string() : klasor;
    ayarlari_yaz();
}
