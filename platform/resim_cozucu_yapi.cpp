#include "platform/resim_cozucu_yapi.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {

namespace {

constexpr double kDeflateOrani = 1032;      // the most one byte of deflate data expands to
constexpr double kPngPayi = 65536;          // zlib header, block headers: generous
constexpr uint32_t kEnUzunParca = 0x7FFFFFFF;  // PNG chunk lengths are 31 bits

struct Kapat {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Dosya = std::unique_ptr<std::FILE, Kapat>;

uint32_t be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t le32(const uint8_t* p) {
    return (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0];
}

bool oku(std::FILE* f, uint64_t konum, void* hedef, size_t uzunluk) {
    return std::fseek(f, static_cast<long>(konum), SEEK_SET) == 0 && std::fread(hedef, 1, uzunluk, f) == uzunluk;
}

// Channels of a PNG colour type; 0 for an unknown one (the decoder refuses it).
int png_kanallari(uint8_t renk_turu) {
    switch (renk_turu) {
        case 0: return 1;
        case 2: return 3;
        case 3: return 1;
        case 4: return 2;
        case 6: return 4;
        default: return 0;
    }
}

// Chunk headers walked from the signature to IEND (or the end of the file).
YapiSonucu png_denetle(std::FILE* f, uint64_t boyut) {
    uint8_t ihdr[13];
    bool ihdr_var = false;
    double idat = 0;
    for (uint64_t p = 8;;) {
        if (p + 12 > boyut) {
            if (p == boyut) break;  // no IEND, but nothing cut either: the decoder decides
            return YapiSonucu::tasiyor;
        }
        uint8_t oncu[8];
        if (!oku(f, p, oncu, 8)) return YapiSonucu::tasiyor;
        const uint32_t uzunluk = be32(oncu);
        if (uzunluk > kEnUzunParca || p + 12 + uzunluk > boyut) return YapiSonucu::tasiyor;
        const auto tur = [&oncu](const char* ad) { return std::memcmp(oncu + 4, ad, 4) == 0; };
        if (tur("IEND")) break;
        if (tur("IHDR") && uzunluk == 13 && oku(f, p + 8, ihdr, 13)) ihdr_var = true;
        if (tur("IDAT")) idat += uzunluk;
        p += 12 + uzunluk;
    }
    if (!ihdr_var) return YapiSonucu::tutarli;
    // The filtered rows of the first pass alone, one filter byte each: interlaced
    // images need more.
    const uint64_t bit = static_cast<uint64_t>(png_kanallari(ihdr[9])) * ihdr[8];
    const double satir = 1 + static_cast<double>((be32(ihdr) * bit + 7) / 8);
    const double gereken = satir * be32(ihdr + 4);
    return gereken > idat * kDeflateOrani + kPngPayi ? YapiSonucu::yetersiz : YapiSonucu::tutarli;
}

// Uncompressed rows (BI_RGB, BI_BITFIELDS) must lie in the file; one row may be short
// of its padding.
YapiSonucu bmp_denetle(std::FILE* f, uint64_t boyut) {
    uint8_t b[34];
    if (!oku(f, 0, b, sizeof b) || le32(b + 14) < 40) return YapiSonucu::tutarli;
    const uint32_t sikistirma = le32(b + 30);
    if (sikistirma != 0 && sikistirma != 3) return YapiSonucu::tutarli;
    const uint64_t veri_basi = le32(b + 10);
    const int64_t en = static_cast<int32_t>(le32(b + 18));
    const int64_t boy = static_cast<int32_t>(le32(b + 22));
    const uint64_t bit = uint64_t{b[28]} | (uint64_t{b[29]} << 8);
    const uint64_t satir = ((static_cast<uint64_t>(en < 0 ? -en : en) * bit + 31) / 32) * 4;
    const double satirlar = static_cast<double>(boy < 0 ? -boy : boy);
    const uint64_t var = boyut > veri_basi ? boyut - veri_basi : 0;
    const double gereken = static_cast<double>(satir) * (satirlar - 1);
    return gereken > static_cast<double>(var) ? YapiSonucu::yetersiz : YapiSonucu::tutarli;
}

}  // namespace

YapiSonucu yapi_denetle(const std::string& yol) {
    const Dosya dosya(std::fopen(yol.c_str(), "rb"));
    if (!dosya) return YapiSonucu::tutarli;
    std::FILE* f = dosya.get();
    if (std::fseek(f, 0, SEEK_END) != 0) return YapiSonucu::tutarli;
    const long son = std::ftell(f);
    if (son < 0) return YapiSonucu::tutarli;
    const auto boyut = static_cast<uint64_t>(son);
    uint8_t imza[8];
    if (!oku(f, 0, imza, sizeof imza)) return YapiSonucu::tutarli;
    static constexpr uint8_t kPng[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(imza, kPng, 8) == 0) return png_denetle(f, boyut);
    if (imza[0] == 'B' && imza[1] == 'M') return bmp_denetle(f, boyut);
    return YapiSonucu::tutarli;
}

}  // namespace platform
