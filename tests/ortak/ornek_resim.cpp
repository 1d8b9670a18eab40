/*
 * Assembles image files as byte strings, from integer helpers through segment and chunk wrappers
 * up to whole JPEG, PNG, BMP and GIF files. JPEG and PNG fields use the big-endian helpers, BMP
 * and GIF the little-endian ones, and Exif either. Only jpeg() runs a real image encoder; png()
 * borrows zlib for its data. Nothing is kept between calls, so equal arguments give equal bytes,
 * and dosya_yaz puts a result on disk.
 */
#include "ortak/ornek_resim.h"

#include <jpeglib.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ortak {

void dosya_yaz(const std::string& yol, const std::string& baytlar) {
    std::ofstream f(yol, std::ios::binary);
    f.write(baytlar.data(), static_cast<std::streamsize>(baytlar.size()));
    if (!f) throw std::runtime_error("yazilamadi: " + yol);
}

// A file that cannot be opened gives "", the same as an empty one.
std::string dosya_oku(const std::string& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The casts keep the low 8 bits, so be16(0x1234) is 12 34 and higher bits are dropped.
std::string be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }
std::string be32(uint32_t v) { return be16(v >> 16) + be16(v & 0xFFFF); }

namespace {

std::string le16(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }

std::string png_chunk(const std::string& tur, const std::string& veri) {
    const std::string govde = tur + veri;
    // The CRC covers the type and the data but not the length, and the length counts the data
    // alone.
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(govde.data()), static_cast<uInt>(govde.size()));
    return be32(static_cast<uint32_t>(veri.size())) + govde + be32(static_cast<uint32_t>(crc));
}

}  // namespace

std::string jpeg_segmenti(uint8_t isaret, const std::string& yuk) {
    // The length counts its own two bytes: the 14-byte payload of jfif() gives 16. With 16 bits
    // for it, a payload can be at most 65533 bytes.
    return std::string{'\xFF', static_cast<char>(isaret)} + be16(static_cast<uint32_t>(yuk.size() + 2)) + yuk;
}

std::string jfif(uint8_t birim, uint16_t x, uint16_t y) {
    // The explicit sizes keep the zero bytes; a bare literal would end at the first one. The last
    // two zeros say there is no thumbnail.
    return jpeg_segmenti(0xE0, std::string("JFIF\0\x01\x02", 7) + static_cast<char>(birim) + be16(x) + be16(y) +
                                   std::string("\0\0", 2));
}

std::string sof(uint8_t isaret, uint8_t hassasiyet, uint16_t genislik, uint16_t yukseklik, uint8_t bilesen) {
    // The format puts height before width, the reverse of the parameters.
    std::string yuk = std::string(1, static_cast<char>(hassasiyet)) + be16(yukseklik) + be16(genislik) +
                      static_cast<char>(bilesen);
    // Three bytes a component: id from 1, sampling 1x1, quantization table 0. Three components
    // make a payload of 6 + 9 = 15 bytes.
    for (int i = 0; i < bilesen; ++i) yuk += std::string{static_cast<char>(i + 1), '\x11', '\0'};
    return jpeg_segmenti(isaret, yuk);
}

std::string jpeg_basligi(const std::string& segmentler) { return "\xFF\xD8" + segmentler + "\xFF\xD9"; }

std::string exif(bool kucuk_sonlu, const std::vector<ExifGirdisi>& girdiler) {
    const auto u16 = [&](uint32_t v) { return kucuk_sonlu ? le16(v) : be16(v); };
    const auto u32 = [&](uint32_t v) { return kucuk_sonlu ? le32(v) : be32(v); };
    std::string tiff = (kucuk_sonlu ? "II" : "MM") + u16(42) + u32(8) + u16(static_cast<uint32_t>(girdiler.size()));
    // Where the first rational goes, counted from the start of the TIFF data: 8 header bytes, 2
    // for the count, 12 an entry, 4 for the next-directory link. Two entries give 38, and a second
    // rational follows at 46.
    uint32_t kesirler = 8 + 2 + 12 * static_cast<uint32_t>(girdiler.size()) + 4;
    std::string ek;
    for (const ExifGirdisi& g : girdiler) {
        const bool kesir = g.etiket == 282 || g.etiket == 283;
        // Type 5 is a rational, 3 a 16-bit value. A rational's 8 bytes do not fit the entry's
        // 4-byte field, so the field holds their offset instead.
        tiff += u16(g.etiket) + u16(kesir ? 5 : 3) + u32(1);
        if (kesir) {
            tiff += u32(kesirler + static_cast<uint32_t>(ek.size()));
            ek += u32(g.deger) + u32(g.payda);
        } else {
            // A 16-bit value sits in the first half of the field in either byte order; a single
            // u32 would put it in the second half for "MM".
            tiff += u16(g.deger) + u16(0);
        }
    }
    tiff += u32(0) + ek;
    return jpeg_segmenti(0xE1, std::string("Exif\0\0", 6) + tiff);
}

std::string jpeg(int genislik, int yukseklik, int bilesen, const std::string& segmentler, bool aritmetik) {
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    // libjpeg allocates this buffer, and it is ours to free once its bytes are copied.
    unsigned char* bellek = nullptr;
    unsigned long boy = 0;
    jpeg_mem_dest(&c, &bellek, &boy);
    c.image_width = static_cast<JDIMENSION>(genislik);
    c.image_height = static_cast<JDIMENSION>(yukseklik);
    c.input_components = bilesen;
    c.in_color_space = bilesen == 1 ? JCS_GRAYSCALE : bilesen == 3 ? JCS_RGB : JCS_CMYK;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    // These two must follow jpeg_set_defaults, which sets both fields itself.
    c.write_JFIF_header = FALSE;
    c.arith_code = aritmetik ? TRUE : FALSE;
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> satir(static_cast<size_t>(genislik * bilesen));
    while (c.next_scanline < c.image_height) {
        for (size_t i = 0; i < satir.size(); ++i) satir[i] = static_cast<unsigned char>((i * 7 + c.next_scanline * 3) & 0xFF);
        JSAMPROW p = satir.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string veri(reinterpret_cast<char*>(bellek), boy);
    std::free(bellek);
    // The first two bytes are SOI; the given segments go between them and the rest.
    return veri.substr(0, 2) + segmentler + veri.substr(2);
}

std::string png(const PngAyari& ayar, const std::string& ornekler) {
    const size_t kanal = ayar.renk_turu == 0 || ayar.renk_turu == 3 ? 1 : ayar.renk_turu == 2 ? 3 : ayar.renk_turu == 4 ? 2 : 4;
    // Bits rounded up to whole bytes: 3 palette pixels of 4 bits are 12 bits, (12 + 7) / 8 = 2
    // bytes.
    const size_t satir_boyu = (ayar.genislik * kanal * ayar.bit_derinligi + 7) / 8;
    std::string ham;
    // Stops at the declared height or at the end of the samples, whichever comes first; a last row
    // cut short is kept as it is.
    for (uint64_t y = 0; y < ayar.yukseklik && y * satir_boyu < ornekler.size(); ++y) {
        ham += '\0';
        ham += ornekler.substr(y * satir_boyu, satir_boyu);
    }
    // `boy` goes in as the room available and comes back as the size used, hence the resize below.
    // Even empty input gives a short zlib stream, so a header-only image still has an IDAT chunk.
    uLongf boy = compressBound(static_cast<uLong>(ham.size()));
    std::string z(boy, '\0');
    compress2(reinterpret_cast<Bytef*>(z.data()), &boy, reinterpret_cast<const Bytef*>(ham.data()),
              static_cast<uLong>(ham.size()), 6);
    z.resize(boy);
    const std::string ihdr = be32(ayar.genislik) + be32(ayar.yukseklik) + static_cast<char>(ayar.bit_derinligi) +
                             static_cast<char>(ayar.renk_turu) + std::string("\0\0", 2) + static_cast<char>(ayar.aralikli);
    std::string dosya = "\x89PNG\r\n\x1A\n" + png_chunk("IHDR", ihdr);
    for (const auto& [tur, veri] : ayar.ekler) dosya += png_chunk(tur, veri);
    // 25 bytes with idat_boyu 10 become chunks of 10, 10 and 5. idat_boyu must not be 0, or the
    // loop would not advance.
    for (size_t i = 0; i < z.size(); i += ayar.idat_boyu) dosya += png_chunk("IDAT", z.substr(i, ayar.idat_boyu));
    return dosya + png_chunk("IEND", "");
}

std::string idat_verisi(const std::string& p) {
    std::string veri;
    // Starts past the 8-byte signature and needs 8 more bytes for a length and a type.
    for (size_t i = 8; i + 8 <= p.size();) {
        const uint32_t L = (uint32_t(uint8_t(p[i])) << 24) | (uint32_t(uint8_t(p[i + 1])) << 16) |
                           (uint32_t(uint8_t(p[i + 2])) << 8) | uint8_t(p[i + 3]);
        if (p.compare(i + 4, 4, "IDAT") == 0) veri += p.substr(i + 8, L);
        // The 12 are the length, type and CRC fields around the data.
        i += 12 + L;
    }
    return veri;
}

std::string phys(uint32_t x, uint32_t y, uint8_t birim) { return be32(x) + be32(y) + static_cast<char>(birim); }

std::string bmp(int genislik, int yukseklik, const std::string& rgb, int32_t nokta_metre) {
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15, (15 + 3) / 4 * 4 = 16.
    const int satir = (genislik * 3 + 3) / 4 * 4;
    const uint32_t veri_boyu = static_cast<uint32_t>(satir * yukseklik);
    // 54 is the 14-byte file header plus the 40-byte info header; the pixels start there.
    std::string d = "BM" + le32(54 + veri_boyu) + le32(0) + le32(54);
    d += le32(40) + le32(static_cast<uint32_t>(genislik)) + le32(static_cast<uint32_t>(yukseklik)) + le16(1) +
         le16(24) + le32(0) + le32(veri_boyu) + le32(static_cast<uint32_t>(nokta_metre)) +
         le32(static_cast<uint32_t>(nokta_metre)) + le32(0) + le32(0);
    for (int y = yukseklik - 1; y >= 0; --y) {
        std::string s;
        for (int x = 0; x < genislik; ++x) {
            const size_t i = static_cast<size_t>((y * genislik + x) * 3);
            s += rgb[i + 2];
            s += rgb[i + 1];
            s += rgb[i];
        }
        s.resize(static_cast<size_t>(satir), '\0');
        d += s;
    }
    return d;
}

std::string bmp_paletli(int32_t genislik, int32_t yukseklik, int bit, const std::string& palet, const std::string& veri,
                        uint32_t sikistirma) {
    // The palette lies between the headers and the pixels and pushes them back: 256 colours give
    // 54 + 1024 = 1078.
    const uint32_t bas = 54 + static_cast<uint32_t>(palet.size());
    std::string d = "BM" + le32(bas + static_cast<uint32_t>(veri.size())) + le32(0) + le32(bas);
    d += le32(40) + le32(static_cast<uint32_t>(genislik)) + le32(static_cast<uint32_t>(yukseklik)) + le16(1) +
         le16(static_cast<uint32_t>(bit)) + le32(sikistirma) + le32(static_cast<uint32_t>(veri.size())) + le32(0) +
         le32(0) + le32(static_cast<uint32_t>(palet.size() / 4)) + le32(0);
    return d + palet + veri;
}

std::string gif(uint16_t ekran_genisligi, uint16_t ekran_yuksekligi, uint16_t genislik, uint16_t yukseklik,
                const std::string& palet, const std::string& indeksler) {
    // The table holds 2^(boy + 1) colours. Six colours are 18 bytes, so boy ends at 2 and the
    // table is padded to 8 colours, 24 bytes.
    uint8_t boy = 0;
    while ((3u << (boy + 1)) < palet.size()) ++boy;
    std::string d = "GIF89a" + le16(ekran_genisligi) + le16(ekran_yuksekligi) +
                    static_cast<char>(0x80 | boy) + std::string(2, '\0') + palet;
    // 13 is the 6-byte signature plus the 7-byte screen descriptor.
    d.resize(13 + (3u << (boy + 1)), '\0');
    d += ',' + le16(0) + le16(0) + le16(genislik) + le16(yukseklik) + '\0';
    // Every index as a code of its own, 9 bits wide; a clear code before the table
    // would grow past 9 bits.
    std::string kodlu;
    // Codes are packed from the lowest bit up. Code 256 writes 00 and leaves one bit set; code 5
    // then joins it as 5 * 2 + 1 and writes 0B, leaving 2 bits.
    uint32_t biriken = 0;
    int bitler = 0;
    const auto yaz = [&](uint32_t kod) {
        biriken |= kod << bitler;
        for (bitler += 9; bitler >= 8; bitler -= 8, biriken >>= 8) kodlu += static_cast<char>(biriken & 0xFF);
    };
    for (size_t i = 0; i < indeksler.size(); ++i) {
        // New table entries start at 258, and the first code after a clear adds none, so 250 codes
        // reach at most 506, below the 511 where the width would change.
        if (i % 250 == 0) yaz(256);
        yaz(static_cast<uint8_t>(indeksler[i]));
    }
    yaz(257);
    if (bitler > 0) kodlu += static_cast<char>(biriken & 0xFF);
    // The minimum code size is 8 whatever the palette's size, which is what makes 256 the clear
    // code and 257 the end code.
    d += '\x08';
    // A block's length is one byte, so the data is cut at 255; the empty block after the loop ends
    // it.
    for (size_t i = 0; i < kodlu.size(); i += 255) {
        const std::string blok = kodlu.substr(i, 255);
        d += static_cast<char>(blok.size()) + blok;
    }
    return d + '\0' + ';';
}

}  // namespace ortak
