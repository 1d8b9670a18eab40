/*
 * Gathers what the PDF writer needs from one input image, down three paths. The JPEG path walks
 * header segments in memory and only fills in facts; the PNG path walks chunks and notes where the
 * compressed data lies, so the stream can point into the input file. The decoding path checks the
 * pixel count, decodes, scans the rows for colour and transparency, then passes row callbacks to
 * the deflate writer. That writer appends zlib blocks to the shared temporary file, whose running
 * offset ties each stream to its block. A path that returns false may already have written
 * resolution or size into the caller's record.
 */
#include "tov/resim_kaynagi.h"

#include "platform/resim/resim_cozucu.h"
#include "tov/dosya_parcalari.h"
#include "tov/hata.h"
#include "tov/metin.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

namespace tov {

namespace {

constexpr uint64_t kJpegBasi = 1048576;            // the frame header must lie within this
constexpr uint64_t kAzamiPiksel = 400000000;       // decoding route: 400 megapixels
constexpr int kExifAzamiGirdi = 200;

// The smart pointer calls this only for a non-null handle, so a failed open never reaches fclose,
// while every early return or throw closes an opened file.
struct Kapat {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Dosya = std::unique_ptr<std::FILE, Kapat>;

Dosya okumaya_ac(const std::u16string& yol) { return Dosya(std::fopen(daralt(yol).c_str(), "rb")); }

// Reads big-endian whatever the host's byte order: bytes 01 2C give 1 * 256 + 44 = 300. The caller
// must have checked that the bytes are there.
uint32_t be16(const uint8_t* p) { return (uint32_t{p[0]} << 8) | p[1]; }
uint32_t be32(const uint8_t* p) { return (be16(p) << 16) | be16(p + 2); }

// TIFF data of an Exif block; every offset sum is done in 64 bits against its length.
struct Tiff {
    // Borrowed from the buffer holding the file head; valid only while that buffer lives.
    const uint8_t* veri;
    uint64_t uzunluk;
    bool kucuk_sonlu;

    // Makes no range check of its own: callers compare the offset with `uzunluk` first.
    uint32_t u16(uint64_t ofset) const {
        const uint8_t* p = veri + ofset;
        return kucuk_sonlu ? (uint32_t{p[1]} << 8) | p[0] : be16(p);
    }
    uint32_t u32(uint64_t ofset) const {
        // The two halves swap places with the byte order, as the bytes within each half do in u16.
        return kucuk_sonlu ? (u16(ofset + 2) << 16) | u16(ofset) : (u16(ofset) << 16) | u16(ofset + 2);
    }
    // XResolution / YResolution: a rational at the offset held in the entry; 0 outside.
    double kesir(uint64_t girdi) const {
        // An eight-byte rational does not fit in the entry's four-byte value field, so bytes 8..11
        // of the entry hold its offset. Widening to 64 bits keeps v + 8 from wrapping when the
        // offset is close to 2^32.
        const uint64_t v = u32(girdi + 8);
        if (v + 8 > uzunluk) return 0;
        const uint32_t pay = u32(v), payda = u32(v + 4);
        // A zero denominator gives 0, which the caller's minimum of 10 then rejects. 720000 /
        // 10000 gives 72.
        return payda == 0 ? 0.0 : static_cast<double>(pay) / payda;
    }
};

// The Exif block of an APP1 payload (after "Exif\0\0"): orientation, and the resolution
// unless a JFIF density was taken already.
void exif_oku(const Tiff& tiff, ResimBilgisi& bilgi, bool jfif_alindi) {
    // Reset first, so that a later block without a usable orientation does not keep the value of
    // an earlier one.
    bilgi.yonelim = 1;
    // Reads bytes 4..7 unchecked; the caller passes at least 8 bytes of TIFF data.
    const uint64_t ifd = tiff.u32(4);
    if (ifd + 2 > tiff.uzunluk) return;
    const uint32_t adet = tiff.u16(ifd);
    uint32_t yon = 1, birim = 2;
    double x = 0, y = 0;
    // Entries are 12 bytes after a 2-byte count, so entry k ends at ifd + 14 + 12k. With ifd = 8,
    // entry 0 spans 10..21 and needs a length of at least 22. The bound covers a count that
    // promises more than the block holds.
    for (uint64_t k = 0; k < adet && k < kExifAzamiGirdi && ifd + 14 + 12 * k <= tiff.uzunluk; ++k) {
        const uint64_t girdi = ifd + 2 + 12 * k;
        switch (tiff.u16(girdi)) {
            // A 16-bit value sits in the first two bytes of the value field in either byte order,
            // so it is read with u16; u32 would shift it up in big-endian data.
            case 274: yon = tiff.u16(girdi + 8); break;
            case 296: birim = tiff.u16(girdi + 8); break;
            case 282: x = tiff.kesir(girdi); break;
            case 283: y = tiff.kesir(girdi); break;
            default: break;
        }
    }
    bilgi.yonelim = (yon >= 1 && yon <= 8) ? static_cast<int32_t>(yon) : 1;
    if (x >= 10 && y >= 10) {
        // Unit 3 is the centimetre; the result is in dots per inch, so 118 per cm becomes 299.72.
        if (birim == 3) { x *= 2.54; y *= 2.54; }
        if (!jfif_alindi && x != 96) { bilgi.dpi_x = x; bilgi.dpi_y = y; }
    }
}

// C4, C8 and CC lie inside the frame marker range but are not frame headers (Huffman tables,
// reserved, arithmetic conditioning).
bool kare_basi_mi(uint8_t m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// Huffman-coded sequential or progressive frames only; lossless, hierarchical and
// arithmetic-coded ones are not valid /DCTDecode data for every reader.
bool gomulebilir_kare_mi(uint8_t m) { return m <= 0xC2; }

}  // namespace

std::vector<uint8_t> dosya_basi_oku(const std::u16string& yol, uint64_t azami) {
    std::vector<uint8_t> bas;
    const Dosya dosya = okumaya_ac(yol);
    if (!dosya) return bas;
    bas.resize(static_cast<size_t>(azami));
    // Shrinks the buffer to the bytes actually read, so that its size can serve as the limit for
    // all later parsing.
    bas.resize(std::fread(bas.data(), 1, bas.size(), dosya.get()));
    return bas;
}

bool jpeg_bilgisi(const std::u16string& yol, ResimBilgisi& bilgi, int32_t& bilesen, bool& adobe) {
    const std::vector<uint8_t> bas = dosya_basi_oku(yol, kJpegBasi);
    const uint64_t boy = bas.size();
    if (boy < 4 || bas[0] != 0xFF || bas[1] != 0xD8) return false;
    bilesen = 0;
    adobe = false;
    bool jfif_alindi = false;
    for (uint64_t i = 2; boy >= 6 && i + 4 <= boy;) {
        if (bas[i] != 0xFF) return false;
        const uint8_t m = bas[i + 1];
        if (m == 0xFF) { ++i; continue; }
        // These markers stand alone with no length field; reading one would take the following
        // bytes for a length and lose the segment chain.
        if ((m >= 0xD0 && m <= 0xD8) || m == 0x01) { i += 2; continue; }
        const uint64_t L = be16(&bas[i + 2]);
        const uint8_t* p = bas.data() + i + 4;
        // L counts its own two bytes, so the payload is L - 2, cut to what the head holds. Every
        // read through `p` below is checked against n, not L.
        const uint64_t n = std::min<uint64_t>(L < 2 ? 0 : L - 2, boy - i - 4);
        if (m == 0xE0) {
            // Comparing five bytes includes the terminating zero of the identifier.
            if (n >= 12 && std::memcmp(p, "JFIF", 5) == 0) {
                const uint8_t birim = p[7];
                double x = be16(p + 8), y = be16(p + 10);
                // Unit 0 means the numbers are only an aspect ratio, not a density.
                if (x >= 10 && y >= 10 && birim != 0) {
                    if (birim == 2) { x *= 2.54; y *= 2.54; }
                    bilgi.dpi_x = x;
                    bilgi.dpi_y = y;
                    jfif_alindi = true;
                }
            }
        } else if (m == 0xE1 && n >= 6 && std::memcmp(p, "Exif\0\0", 6) == 0) {
            // Only Exif blocks carry the orientation (an XMP packet after one does not
            // undo it); the last one wins, an unreadable one giving 1.
            if (n < 14) bilgi.yonelim = 1;
            else exif_oku(Tiff{p + 6, n - 6, p[6] == 0x49}, bilgi, jfif_alindi);
        } else if (m == 0xEE) {
            if (n >= 5 && std::memcmp(p, "Adobe", 5) == 0) adobe = true;
        } else if (kare_basi_mi(m)) {
            // p[0] is the sample precision and p[5] the component count, hence at least 6 payload
            // bytes.
            if (n <= 5 || p[0] != 8 || !gomulebilir_kare_mi(m)) return false;
            bilgi.yukseklik = static_cast<int32_t>(be16(p + 1));
            bilgi.genislik = static_cast<int32_t>(be16(p + 3));
            bilesen = p[5];
            break;
        }
        // Two marker bytes plus L reach the next marker: a segment at 2 with L = 16 leads to 20. A
        // jump past the head ends the loop with `bilesen` still 0, so the result is false.
        i += 2 + L;
    }
    return bilgi.genislik != 0 && bilgi.yukseklik != 0 && (bilesen == 1 || bilesen == 3 || bilesen == 4);
}

bool png_aktar(QPDF& pdf, const std::u16string& yol, ResimBilgisi& bilgi) {
    static constexpr uint8_t kImza[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    const Dosya dosya = okumaya_ac(yol);
    if (!dosya) return false;
    std::FILE* f = dosya.get();
    uint8_t imza[8];
    if (std::fread(imza, 1, 8, f) != 8 || std::memcmp(imza, kImza, 8) != 0) return false;

    uint8_t baslik[13];
    bool baslik_var = false;
    std::vector<Parca> parcalar;
    const auto atla = [f](uint64_t bayt) { return std::fseek(f, static_cast<long>(bayt), SEEK_CUR) == 0; };
    // `p` is the file offset of the current chunk's length field and must advance in step with the
    // reads and seeks, since the IDAT offsets are derived from it.
    for (int64_t p = 8;; ) {
        uint8_t oncu[8];
        if (std::fread(oncu, 1, 8, f) != 8) break;
        const uint64_t L = be32(oncu);
        const auto tur = [&oncu](const char* ad) { return std::memcmp(oncu + 4, ad, 4) == 0; };
        if (tur("IHDR") && L == 13) {
            if (std::fread(baslik, 1, 13, f) != 13) break;
            baslik_var = true;
            if (!atla(4)) break;
        } else if (tur("pHYs") && L == 9) {
            uint8_t v[9];
            if (std::fread(v, 1, 9, f) != 9) break;
            // Only unit 1, the metre, gives a real density: 11811 per metre * 0.0254 is about 300
            // dpi.
            if (v[8] == 1) {
                const double x = be32(v) * 0.0254, y = be32(v + 4) * 0.0254;
                if (x >= 10 && y >= 10) { bilgi.dpi_x = x; bilgi.dpi_y = y; }
            }
            if (!atla(4)) break;
        } else if (tur("IDAT")) {
            // Only the position is kept; the data is skipped. After the 8-byte signature and a
            // 25-byte IHDR chunk, p is 33 and the data of an IDAT there starts at 41.
            parcalar.push_back(Parca{p + 8, static_cast<int64_t>(L)});
            if (!atla(L + 4)) break;
        } else if (tur("tRNS") || tur("PLTE")) {
            return false;
        } else if (tur("IEND")) {
            break;
        } else if (!atla(L + 4)) {
            break;
        }
        // Length, type and CRC take 4 bytes each around the L bytes of data.
        p += 12 + static_cast<int64_t>(L);
    }
    // Header bytes 8, 9 and 12 are bit depth, colour type and interlace method; colour types 0 and
    // 2 are gray and RGB without alpha.
    if (!baslik_var || parcalar.empty() || baslik[8] != 8 || baslik[12] != 0 || (baslik[9] != 0 && baslik[9] != 2))
        return false;
    // A zero or oversized dimension never reaches the page geometry: the decoder judges it.
    const uint32_t w = be32(baslik), h = be32(baslik + 4);
    if (w == 0 || h == 0 || w > INT32_MAX || h > INT32_MAX) return false;
    const int c = baslik[9] == 0 ? 1 : 3;

    QPDFObjectHandle parametreler = QPDFObjectHandle::newDictionary();
    // Each PNG row begins with its own filter byte; predictor 15 tells the PDF reader to undo
    // these, and needs the colours, bits and columns below to find the row length.
    parametreler.replaceKey("/Predictor", QPDFObjectHandle::newInteger(15));
    parametreler.replaceKey("/Colors", QPDFObjectHandle::newInteger(c));
    parametreler.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    parametreler.replaceKey("/Columns", QPDFObjectHandle::newInteger(w));
    bilgi.genislik = static_cast<int32_t>(w);
    bilgi.yukseklik = static_cast<int32_t>(h);
    bilgi.resim = resim_akisi(pdf, yol, std::move(parcalar), "/FlateDecode", parametreler, w, h,
                              c == 1 ? "/DeviceGray" : "/DeviceRGB");
    return true;
}

void wic_coz(QPDF& pdf, const std::u16string& yol, ResimBilgisi& bilgi, GeciciDosya& gecici) {
    const auto hata = [&yol](const char* devami) { return Hata(tirnakli(yol) + devami); };
    platform::ResimCozucu cozucu(daralt(yol));
    if (!cozucu.acik()) throw hata(" okunamadı. Dosya bozuk veya desteklenmiyor.");
    const uint32_t w = static_cast<uint32_t>(cozucu.genislik());
    const uint32_t h = static_cast<uint32_t>(cozucu.yukseklik());
    // Multiplied in 64 bits, since the product of two 32-bit sizes can wrap. 20000 x 20000 is
    // exactly the limit and still passes.
    const uint64_t n = uint64_t{w} * h;
    if (n > kAzamiPiksel) throw hata(" çok büyük (400 megapikselden fazla).");

    // The frame stays at its own depth; its rows are converted once for the gray and
    // alpha tests and again as each plane is deflated, so no plane is ever held whole.
    const platform::CozumSonucu sonuc = cozucu.coz(platform::PikselBicimi::rgba);
    if (sonuc == platform::CozumSonucu::donusturulemedi) throw hata(" dönüştürülemedi.");
    if (sonuc != platform::CozumSonucu::tamam) throw hata(" çözülemedi.");
    bool gri = true, saydam = false;
    // Stops early only once a coloured and a non-opaque pixel have both been found, as neither
    // answer can change after that.
    for (uint32_t y = 0; y < h && (gri || !saydam); ++y) {
        const uint8_t* s = cozucu.satir(static_cast<int32_t>(y));
        for (uint32_t x = 0; x < w; ++x, s += 4) {
            gri = gri && s[0] == s[1] && s[1] == s[2];
            saydam = saydam || s[3] != 255;
        }
    }

    const double dx = cozucu.dpi_x(), dy = cozucu.dpi_y();
    // 96 on both axes is treated as no stated resolution; a difference on one axis is enough to
    // take both values.
    if (dx >= 10 && dy >= 10 && (std::fabs(dx - 96) >= 0.01 || std::fabs(dy - 96) >= 0.01)) {
        bilgi.dpi_x = dx;
        bilgi.dpi_y = dy;
    }
    bilgi.genislik = static_cast<int32_t>(w);
    bilgi.yukseklik = static_cast<int32_t>(h);
    bilgi.resim = resim_yaz(pdf, gecici, w, h, gri, [&](uint32_t y, uint8_t* hedef) {
        const uint8_t* s = cozucu.satir(static_cast<int32_t>(y));
        for (uint32_t x = 0; x < w; ++x, s += 4) {
            if (gri) {
                *hedef++ = s[0];
            } else {
                std::memcpy(hedef, s, 3);
                hedef += 3;
            }
        }
    });
    // The colour image has to exist first, because the mask is attached to its dictionary. The
    // mask is a second block of the same size, one gray sample per pixel.
    if (saydam) {
        bilgi.resim.getDict().replaceKey("/SMask", resim_yaz(pdf, gecici, w, h, true, [&](uint32_t y, uint8_t* hedef) {
            const uint8_t* s = cozucu.satir(static_cast<int32_t>(y));
            for (uint32_t x = 0; x < w; ++x) hedef[x] = s[4 * x + 3];
        }));
    }
}

namespace {

// Frees the zlib state on every way out, including a throw from the row callback or a failed
// write. `acik` is set only after deflateInit succeeds, so deflateEnd never sees a state that was
// not set up.
struct Sikistirici {
    z_stream z{};
    bool acik = false;
    ~Sikistirici() {
        if (acik) deflateEnd(&z);
    }
};

}  // namespace

QPDFObjectHandle resim_yaz(QPDF& pdf, GeciciDosya& gecici, uint32_t genislik, uint32_t yukseklik, bool gri,
                           const std::function<void(uint32_t satir, uint8_t* hedef)>& satir_doldur) {
    Sikistirici s;
    if (deflateInit(&s.z, 6) != Z_OK) throw Hata("Resim sıkıştırılamadı.");
    s.acik = true;
    std::vector<uint8_t> satir(size_t{genislik} * (gri ? 1 : 3));
    std::vector<uint8_t> cikti(65536);
    int64_t yazilan = 0;
    // Each full output buffer goes to the file at once, so that a full disk is met
    // here and not only when the file closes.
    const auto bosalt = [&] {
        // The used part of the buffer is its size less what zlib left free: 65536 - 60000 gives
        // 5536 bytes to write.
        const size_t k = cikti.size() - s.z.avail_out;
        if (k > 0 && std::fwrite(cikti.data(), 1, k, gecici.dosya) != k)
            throw Hata("Geçici dosyaya yazılamadı (disk dolu olabilir).");
        yazilan += static_cast<int64_t>(k);
        s.z.next_out = cikti.data();
        s.z.avail_out = static_cast<uInt>(cikti.size());
    };
    s.z.next_out = cikti.data();
    s.z.avail_out = static_cast<uInt>(cikti.size());
    // Runs one step beyond the last row; that extra step supplies no input and only finishes the
    // zlib stream.
    for (uint32_t y = 0; y <= yukseklik; ++y) {
        const bool son = y == yukseklik;
        if (!son) {
            satir_doldur(y, satir.data());
            s.z.next_in = satir.data();
            s.z.avail_in = static_cast<uInt>(satir.size());
        }
        for (;;) {
            const int r = deflate(&s.z, son ? Z_FINISH : Z_NO_FLUSH);
            if (r == Z_STREAM_ERROR) throw Hata("Resim sıkıştırılamadı.");
            // A full buffer may mean that more output is waiting, so it is emptied and deflate
            // called again before the exit test. A call that then finds nothing to do returns
            // Z_BUF_ERROR, which is harmless and is not treated as a failure.
            if (s.z.avail_out == 0) {
                bosalt();
                continue;
            }
            // A row is done when its input is used up, which must happen before `satir` is
            // refilled; the last step is done only at the stream's end.
            if (son ? r == Z_STREAM_END : s.z.avail_in == 0) break;
        }
    }
    bosalt();
    // The stream reads this block back through the path, not this handle, so the bytes must leave
    // the C library's buffer.
    if (std::fflush(gecici.dosya) != 0) throw Hata("Geçici dosyaya yazılamadı (disk dolu olabilir).");
    // The block starts at the old offset, so `konum` moves on only after it has been recorded: at
    // 1000 with 500 bytes written, this block is 1000..1499 and the next starts at 1500.
    const Parca parca{gecici.konum, yazilan};
    gecici.konum += yazilan;
    return resim_akisi(pdf, gecici.yol, {parca}, "/FlateDecode", QPDFObjectHandle::newNull(), genislik,
                       yukseklik, gri ? "/DeviceGray" : "/DeviceRGB");
}

}  // namespace tov
