#pragma once
// Images to PDF: one page per image, in list order, saved safely to the output path.
// Progress: images 0 .. 0.5 (one report after each page), the save 0.5 .. 1.

#include "tov/birlestir.h"
#include "tov/rapor.h"
#include "tov/resim_kaynagi.h"

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <string>
#include <vector>

namespace tov {

// Makes the PDF of `dosyalar` at `cikti`. Each file is routed by its content alone:
// a JPEG jpeg_bilgisi accepts is embedded unchanged with its Exif orientation honoured,
// a qualifying PNG's data unchanged, every other image decoded and deflated into a
// temporary file ("tvk" + unique part, in the temporary folder) that is deleted on every
// way out. Only one decoded image is in memory at a time. Paper and margin as
// sayfaya_yerlestir; `kenar` 1 is 5 mm, 2 is 10 mm, anything else none.
// Throws tov::Hata, and nothing is written to `cikti`:
//   "Resim seçilmedi."                    empty list
//   "Geçici dosya oluşturulamadı."        the temporary file cannot be made
//   “name” bulunamadı.                    a listed file is missing
//   the decoding route's sentences (resim_kaynagi.h), the save's (belge.h; also when an
//   input vanished or shrank before the save); tov::Iptal at the next image, before the
//   save, or during it.
void resimden_pdf(const std::vector<std::u16string>& dosyalar, const std::u16string& cikti, KagitAyari kagit,
                  int32_t kenar, Rapor& rapor);

// Appends one page showing `bilgi.resim` (set; genislik, yukseklik > 0; dpi >= 10).
// Image size in points = pixels x 72 / dpi, turned by `yonelim` (5..8 swap the sides).
// tur 0: the page is that size plus `kenar_payi` on every side. Otherwise the paper of
// kagit_boyutu for the displayed size, and the image scaled to touch the margins on one
// pair of sides. Centred; one content stream "q a b c d e f cm /Im0 Do Q", numbers with
// four decimals and a decimal point whatever the locale.
void sayfaya_yerlestir(QPDF& pdf, const ResimBilgisi& bilgi, KagitAyari kagit, double kenar_payi);

}  // namespace tov
