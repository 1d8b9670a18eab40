#pragma once
// Image files for previews: the displayed pixel size and a thumbnail. Both run on the
// preview worker. A JPEG the core can read goes the program's own way (reduced decode,
// Lanczos resampling, Exif orientation applied while copying); every other image, and a
// JPEG that way cannot handle, goes through the platform's image decoder (a JPEG or a
// PNG of 2 bits a pixel or more shrunk while decoded, anything else decoded at its own
// depth and resampled row by row with the same Lanczos filter), laid over a light
// checkerboard. A JPEG that reaches the decoder (CMYK,
// or data the core cannot decode) is still turned by its Exif orientation, so its
// thumbnail agrees with the size resim_bilgisi reports and with the PDF the images tool
// makes of it.

#include "onizleme/sayfa_goruntusu.h"

#include <string>

// The size as displayed: for a JPEG its orientation applied (5 to 8 swap the sides).
// False when the file is no image the program or the platform can read. Throws nothing.
bool resim_bilgisi(const std::u16string& yol, int& genislik, int& yukseklik);

// A thumbnail fitting a kutu x kutu square, never larger than the image, alpha 255
// everywhere. Throws tov::Hata with “name” + "” okunamadı." when the file cannot be
// read as an image, or "Önizleme oluşturulamadı." when its pixels cannot be decoded;
// running out of memory passes through.
SayfaGoruntusu resim_onizleme(const std::u16string& yol, int kutu);
