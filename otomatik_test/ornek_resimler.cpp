/*
 * Computes picture bytes in memory and writes files with C stdio. test_deseni returns raw samples
 * for its callers to encode, while test_png_yaz makes its own rows, compresses them with zlib,
 * frames them with png_parcasi_yaz and passes the result to test_dosyasi_yaz. Compression and file
 * failures come back as false.
 */
#include "otomatik_test/ornek_resimler.h"

#include <cmath>
#include <cstdio>
#include <random>

#include <zlib.h>

#include "tov/metin.h"

namespace oto {
namespace {

// Shifting makes the order independent of the machine's own: 600 gives the bytes 00 00 02 58.
void buyuk_sonlu_yaz(std::string& hedef, uint32_t deger) {
    for (int kaydir = 24; kaydir >= 0; kaydir -= 8)
        hedef.push_back(static_cast<char>((deger >> kaydir) & 0xFF));
}

}  // namespace

std::vector<uint8_t> test_deseni(int32_t w, int32_t h, uint32_t tohum) {
    // The red ramp and the wave depend on the column only: computed once per column.
    std::vector<int32_t> rampa(static_cast<size_t>(w));
    std::vector<double> dalga(static_cast<size_t>(w));
    for (int32_t x = 0; x < w; ++x) {
        // Multiplied before dividing, since x / w alone is always 0; column 800 of 1600 gives 127.
        rampa[static_cast<size_t>(x)] = 255 * x / w;
        // Each step of the seed shifts the wave by 40 columns.
        const uint32_t t = 40 * tohum + static_cast<uint32_t>(x);
        dalga[static_cast<size_t>(x)] = std::sin(t * 0.01) * 60 + 128;
    }
    // The raw generator with % is used because the standard fixes its output, whereas the library
    // distributions may differ between implementations.
    std::mt19937 uretec(tohum);
    std::vector<uint8_t> ornekler(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    size_t i = 0;
    for (int32_t y = 0; y < h; ++y) {
        const int32_t yesil = 255 * y / h;
        for (size_t x = 0; x < rampa.size(); ++x) {
            // One draw per statement keeps the order R, G, B. A ramp of 254 plus noise 19 is 273,
            // stored as 17.
            ornekler[i++] = static_cast<uint8_t>(rampa[x] + uretec() % 20);
            ornekler[i++] = static_cast<uint8_t>(yesil + uretec() % 20);
            ornekler[i++] = static_cast<uint8_t>(static_cast<int32_t>(dalga[x] + uretec() % 20));
        }
    }
    return ornekler;
}

void png_parcasi_yaz(std::string& png, std::string_view tur, std::string_view veri) {
    // The length counts the data alone, so an empty IEND has length 0 and takes 12 bytes in all.
    buyuk_sonlu_yaz(png, static_cast<uint32_t>(veri.size()));
    std::string govde(tur);
    govde.append(veri);
    png.append(govde);
    buyuk_sonlu_yaz(png, static_cast<uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(govde.data()),
                                   static_cast<uInt>(govde.size()))));
}

bool test_png_yaz(const std::u16string& yol) {
    constexpr int32_t w = 600, h = 400;
    std::string ham;
    ham.reserve(static_cast<size_t>(h) * (1 + w * 4));
    for (int32_t y = 0; y < h; ++y) {
        ham.push_back(0);  // no filter
        for (int32_t x = 0; x < w; ++x) {
            const bool icinde = std::hypot(x - 300.0, y - 200.0) < 200;
            ham.push_back(static_cast<char>(255 * x / w));
            ham.push_back(static_cast<char>(255 * y / h));
            ham.push_back(static_cast<char>(160));
            ham.push_back(static_cast<char>(icinde ? 255 : 60));
        }
    }
    // boyut goes in as the capacity, large enough for any input of this size, and comes out as the
    // compressed length, to which the string is then cut.
    uLongf boyut = compressBound(static_cast<uLong>(ham.size()));
    std::string sikisik(boyut, '\0');
    if (compress2(reinterpret_cast<Bytef*>(sikisik.data()), &boyut,
                  reinterpret_cast<const Bytef*>(ham.data()), static_cast<uLong>(ham.size()),
                  6) != Z_OK)
        return false;
    sikisik.resize(boyut);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string baslik;
    buyuk_sonlu_yaz(baslik, w);
    buyuk_sonlu_yaz(baslik, h);
    baslik.append({8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, standard filters, no interlace
    // PNG requires IHDR first and IEND last.
    png_parcasi_yaz(png, "IHDR", baslik);
    png_parcasi_yaz(png, "IDAT", sikisik);
    png_parcasi_yaz(png, "IEND", {});
    return test_dosyasi_yaz(yol, png);
}

bool test_dosyasi_yaz(const std::u16string& yol, std::string_view veri) {
    std::FILE* dosya = std::fopen(tov::daralt(yol).c_str(), "wb");
    if (!dosya) return false;
    // The result is kept because fclose must run even after a short write; it therefore stands
    // first in the && below.
    const bool yazildi = std::fwrite(veri.data(), 1, veri.size(), dosya) == veri.size();
    // Closing writes what is buffered: a full disk may show only here.
    return std::fclose(dosya) == 0 && yazildi;
}

}  // namespace oto
