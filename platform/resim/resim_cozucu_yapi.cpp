#include "platform/resim/resim_cozucu_yapi.h"

#include <algorithm>
#include <cmath>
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
uint32_t be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t le16(const uint8_t* p) { return (uint32_t{p[1]} << 8) | p[0]; }
uint32_t le32(const uint8_t* p) { return (le16(p + 2) << 16) | le16(p); }

bool oku(std::FILE* f, uint64_t konum, void* hedef, size_t uzunluk) {
    return std::fseek(f, static_cast<long>(konum), SEEK_SET) == 0 && std::fread(hedef, 1, uzunluk, f) == uzunluk;
}

YapiSonucu yetmezse(double gereken, double var) { return gereken > var ? YapiSonucu::yetersiz : YapiSonucu::tutarli; }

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
    return yetmezse(satir * be32(ihdr + 4), idat * kDeflateOrani + kPngPayi);
}

// The pixels an RLE8 or RLE4 stream codes (runs and literal runs, each cut at its
// row's end) plus those its delta codes step over; an end of line before the row is
// full leaves the rest of the row uncoded.
double rle_kapsami(std::FILE* f, int64_t en, int64_t boy, bool dort_bit) {
    double kapsanan = 0;
    int64_t x = 0, y = 0;
    while (y < boy) {
        const int a = std::getc(f), b = std::getc(f);
        if (a == EOF || b == EOF) break;
        if (a > 0) {  // a run of `a` pixels
            kapsanan += static_cast<double>(std::min<int64_t>(a, std::max<int64_t>(en - x, 0)));
            x += a;
        } else if (b == 0) {  // end of line
            x = 0;
            ++y;
        } else if (b == 1) {  // end of bitmap
            break;
        } else if (b == 2) {  // delta: right and down
            const int dx = std::getc(f), dy = std::getc(f);
            if (dx == EOF || dy == EOF) break;
            const int64_t once = y * en + std::min(x, en);
            x += dx;
            y += dy;
            kapsanan += static_cast<double>(std::min(y * en + std::min(x, en), boy * en) - once);
        } else {  // `b` literal pixels, padded to a 16-bit boundary
            const long baytlar = dort_bit ? (b + 1) / 2 : b;
            if (std::fseek(f, baytlar + (baytlar & 1), SEEK_CUR) != 0) break;
            kapsanan += static_cast<double>(std::min<int64_t>(b, std::max<int64_t>(en - x, 0)));
            x += b;
        }
    }
    return kapsanan;
}

// Uncompressed rows (BI_RGB, BI_BITFIELDS) must lie in the file, one row may be short
// of its padding; RLE codes must cover every pixel but one row's worth.
// Other headers and compressions are left to the general bound (bakildi false).
YapiSonucu bmp_denetle(std::FILE* f, uint64_t boyut, bool& bakildi) {
    uint8_t b[34];
    bakildi = oku(f, 0, b, sizeof b) && le32(b + 14) >= 40 && le32(b + 30) <= 3;
    if (!bakildi) return YapiSonucu::tutarli;
    const uint32_t sikistirma = le32(b + 30);
    const uint64_t veri_basi = le32(b + 10);
    const int64_t en = static_cast<int32_t>(le32(b + 18));
    const int64_t boy = static_cast<int32_t>(le32(b + 22));
    const uint64_t bit = le16(b + 28);
    const int64_t genislik = en < 0 ? -en : en, yukseklik = boy < 0 ? -boy : boy;
    const double alan = static_cast<double>(genislik) * static_cast<double>(yukseklik);
    if (sikistirma == 1 || sikistirma == 2) {
        if (std::fseek(f, static_cast<long>(veri_basi), SEEK_SET) != 0) return YapiSonucu::yetersiz;
        const double kapsanan = rle_kapsami(f, genislik, yukseklik, sikistirma == 2);
        return yetmezse(alan - static_cast<double>(genislik), kapsanan);
    }
    const uint64_t satir = ((static_cast<uint64_t>(genislik) * bit + 31) / 32) * 4;
    const uint64_t var = boyut > veri_basi ? boyut - veri_basi : 0;
    return yetmezse(static_cast<double>(satir) * (static_cast<double>(yukseklik) - 1), static_cast<double>(var));
}

// The most pixels `bayt` bytes of LZW code words can give: the n-th code after a clear
// stands for at most n + 1 pixels, and no string is longer than the 4096 table entries.
double lzw_en_cok(double bayt, int en_kisa_kod) {
    const double kodlar = bayt * 8 / en_kisa_kod;
    constexpr double tablo = 4096;
    if (kodlar <= tablo) return kodlar * (kodlar + 3) / 2;
    return tablo * (tablo + 3) / 2 + (kodlar - tablo) * tablo;
}

// Sub-blocks from the current position to their terminator; their data bytes, or -1
// when the file ends first.
double alt_bloklar(std::FILE* f) {
    double toplam = 0;
    for (;;) {
        const int n = std::getc(f);
        if (n == EOF) return -1;
        if (n == 0) return toplam;
        if (std::fseek(f, n, SEEK_CUR) != 0) return -1;
        toplam += n;
    }
}

// Blocks walked to the first image; its code words weighed against the logical screen
// and the frame, both of which the decoder allocates.
YapiSonucu gif_denetle(std::FILE* f, YapiBilgisi& bilgi) {
    uint8_t b[13];
    if (!oku(f, 0, b, sizeof b)) return YapiSonucu::tutarli;
    bilgi.ekran_genisligi = static_cast<int32_t>(le16(b + 6));
    bilgi.ekran_yuksekligi = static_cast<int32_t>(le16(b + 8));
    if ((b[10] & 0x80) != 0 && std::fseek(f, 3L << ((b[10] & 7) + 1), SEEK_CUR) != 0) return YapiSonucu::yetersiz;
    for (;;) {
        const int tur = std::getc(f);
        if (tur == 0x21) {
            if (std::getc(f) == EOF || alt_bloklar(f) < 0) return YapiSonucu::yetersiz;
        } else if (tur == 0x2C) {
            uint8_t d[9];
            if (std::fread(d, 1, sizeof d, f) != sizeof d) return YapiSonucu::yetersiz;
            if ((d[8] & 0x80) != 0 && std::fseek(f, 3L << ((d[8] & 7) + 1), SEEK_CUR) != 0)
                return YapiSonucu::yetersiz;
            const int en_kucuk = std::getc(f);
            const double veri = alt_bloklar(f);
            if (en_kucuk == EOF || veri < 0) return YapiSonucu::yetersiz;
            const double ekran = static_cast<double>(bilgi.ekran_genisligi) * bilgi.ekran_yuksekligi;
            const double kare = static_cast<double>(le16(d + 4)) * le16(d + 6);
            return yetmezse(std::max(ekran, kare), lzw_en_cok(veri, std::clamp(en_kucuk + 1, 2, 12)));
        } else {
            return YapiSonucu::yetersiz;  // the trailer or the end of the file: no image at all
        }
    }
}

// Segments walked to the first scan; the blocks of every component against the data
// that follows it.
YapiSonucu jpeg_denetle(std::FILE* f, uint64_t boyut) {
    double bloklar = 0;
    bool aritmetik = false;
    for (uint64_t p = 2; p + 4 <= boyut;) {
        uint8_t m[4];
        if (!oku(f, p, m, 4) || m[0] != 0xFF) return YapiSonucu::tutarli;
        if (m[1] == 0xFF) { ++p; continue; }
        if ((m[1] >= 0xD0 && m[1] <= 0xD8) || m[1] == 0x01) { p += 2; continue; }
        const uint32_t uzunluk = be16(m + 2);
        const bool kare = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
        if (kare && bloklar == 0) {
            uint8_t s[6 + 3 * 255];
            if (uzunluk < 8 || !oku(f, p + 4, s, std::min<size_t>(uzunluk - 2, sizeof s))) return YapiSonucu::tutarli;
            const double yukseklik = be16(s + 1), genislik = be16(s + 3);
            const int adet = std::min<int>(s[5], (static_cast<int>(uzunluk) - 8) / 3);
            int hmax = 1, vmax = 1;
            for (int i = 0; i < adet; ++i) {
                hmax = std::max(hmax, s[7 + 3 * i] >> 4);
                vmax = std::max(vmax, s[7 + 3 * i] & 15);
            }
            for (int i = 0; i < adet; ++i) {
                const int h = std::max(s[7 + 3 * i] >> 4, 1), v = std::max(s[7 + 3 * i] & 15, 1);
                bloklar += std::ceil(std::ceil(genislik * h / hmax) / 8) * std::ceil(std::ceil(yukseklik * v / vmax) / 8);
            }
            aritmetik = m[1] >= 0xC9;
        }
        if (m[1] == 0xDA) {
            const double veri_bit = static_cast<double>(boyut - std::min(boyut, p + 2 + uzunluk)) * 8;
            return yetmezse(bloklar, aritmetik ? veri_bit * 64 : veri_bit);
        }
        p += 2 + uzunluk;
    }
    return YapiSonucu::tutarli;
}

}  // namespace

YapiBilgisi yapi_denetle(const std::string& yol) {
    YapiBilgisi bilgi;
    const Dosya dosya(std::fopen(yol.c_str(), "rb"));
    if (!dosya) return bilgi;
    std::FILE* f = dosya.get();
    if (std::fseek(f, 0, SEEK_END) != 0) return bilgi;
    const long son = std::ftell(f);
    if (son < 0) return bilgi;
    bilgi.dosya_boyutu = static_cast<uint64_t>(son);
    uint8_t imza[8];
    if (!oku(f, 0, imza, sizeof imza)) return bilgi;
    static constexpr uint8_t kPng[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    bilgi.bakildi = true;
    if (std::memcmp(imza, kPng, 8) == 0) {
        bilgi.sonuc = png_denetle(f, bilgi.dosya_boyutu);
    } else if (imza[0] == 'B' && imza[1] == 'M') {
        bilgi.sonuc = bmp_denetle(f, bilgi.dosya_boyutu, bilgi.bakildi);
    } else if (std::memcmp(imza, "GIF87a", 6) == 0 || std::memcmp(imza, "GIF89a", 6) == 0) {
        bilgi.sonuc = gif_denetle(f, bilgi);
    } else if (imza[0] == 0xFF && imza[1] == 0xD8) {
        bilgi.sonuc = jpeg_denetle(f, bilgi.dosya_boyutu);
    } else {
        bilgi.bakildi = false;
    }
    return bilgi;
}

}  // namespace platform
