#include "tov/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

// The library reports errors through error_exit, which must not return. Ours jumps
// back with longjmp, so every function that sets a jump point holds only the codec
// (a C struct) and raw pointers: the jump skips no destructor. The owning C++ frame
// around it destroys the codec on every path, exceptions included.

namespace tov {
namespace {

// The manager first, the jump point right after: the hook finds the record from the
// codec's error pointer.
struct JpegHataKaydi {
    jpeg_error_mgr yonetici;
    std::jmp_buf donus;
};

[[noreturn]] void jpeg_hata_atla(j_common_ptr codec) {
    std::longjmp(reinterpret_cast<JpegHataKaydi*>(codec->err)->donus, 1);
}

void jpeg_mesaj_yok(j_common_ptr, int) {}

// One codec with its error record, destroyed on every path out of the owning frame.
template <typename Codec>
struct Kodek {
    JpegHataKaydi hata;
    Codec codec{};
    Kodek() {
        jpeg_std_error(&hata.yonetici);
        hata.yonetici.error_exit = jpeg_hata_atla;
        hata.yonetici.emit_message = jpeg_mesaj_yok;
        codec.err = &hata.yonetici;
    }
    ~Kodek() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&codec)); }  // harmless when never created
    Kodek(const Kodek&) = delete;
    Kodek& operator=(const Kodek&) = delete;
};

// Output straight into the result string. The library's own memory destination is
// not used: after it has grown its buffer the caller's pointer is stale until the
// end, so an error in between could not release the buffer safely.
struct MetinHedefi {
    jpeg_destination_mgr yonetici;  // first, so that the hooks find the record
    std::string* cikti;
};

constexpr size_t ilk_tampon = 64 * 1024;

// Makes room for at least `boyut` bytes; false when memory runs out.
bool tamponu_buyut(MetinHedefi& hedef, size_t dolu, size_t boyut) {
    try {
        hedef.cikti->resize(boyut);
    } catch (const std::exception&) {
        return false;
    }
    hedef.yonetici.next_output_byte = reinterpret_cast<JOCTET*>(hedef.cikti->data()) + dolu;
    hedef.yonetici.free_in_buffer = boyut - dolu;
    return true;
}

void hedef_baslat(j_compress_ptr codec) {
    auto& hedef = *reinterpret_cast<MetinHedefi*>(codec->dest);
    if (!tamponu_buyut(hedef, 0, ilk_tampon)) ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
}

boolean hedef_dolu(j_compress_ptr codec) {
    auto& hedef = *reinterpret_cast<MetinHedefi*>(codec->dest);
    const size_t dolu = hedef.cikti->size();
    if (!tamponu_buyut(hedef, dolu, dolu * 2)) ERREXIT1(codec, JERR_OUT_OF_MEMORY, 0);
    return TRUE;
}

void hedef_bitir(j_compress_ptr codec) {
    auto& hedef = *reinterpret_cast<MetinHedefi*>(codec->dest);
    hedef.cikti->resize(hedef.cikti->size() - hedef.yonetici.free_in_buffer);
}

// All library calls of one encoding; false when the library gave up.
bool kodlamayi_yurut(jpeg_compress_struct& codec, JpegHataKaydi& hata, MetinHedefi& hedef,
                     const uint8_t* ornekler, int32_t genislik, int32_t yukseklik,
                     int32_t bilesen, int32_t kalite) {
    if (setjmp(hata.donus)) return false;
    jpeg_create_compress(&codec);
    codec.dest = &hedef.yonetici;
    codec.image_width = static_cast<JDIMENSION>(genislik);
    codec.image_height = static_cast<JDIMENSION>(yukseklik);
    codec.input_components = bilesen;
    codec.in_color_space = bilesen == 1 ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, kalite, TRUE);
    codec.optimize_coding = TRUE;  // after the defaults, which reset it
    jpeg_start_compress(&codec, TRUE);
    const size_t satir = static_cast<size_t>(genislik) * static_cast<size_t>(bilesen);
    while (codec.next_scanline < codec.image_height) {
        // The library only reads the rows it is given.
        JSAMPROW rad = const_cast<JSAMPROW>(ornekler + codec.next_scanline * satir);
        jpeg_write_scanlines(&codec, &rad, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

// Header, checks, reduction and start of one decoding; false when the library gave
// up or the file has other than 1 or 3 components.
bool cozmeyi_baslat(jpeg_decompress_struct& codec, JpegHataKaydi& hata, const uint8_t* veri,
                    size_t uzunluk, int32_t istenen_genislik, int32_t istenen_yukseklik) {
    if (setjmp(hata.donus)) return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, veri, static_cast<unsigned long>(uzunluk));
    jpeg_read_header(&codec, TRUE);
    if (codec.num_components != 1 && codec.num_components != 3) return false;
    codec.out_color_space = codec.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
    codec.scale_num = 1;
    codec.scale_denom = 1;
    if (istenen_genislik > 0) {
        const int64_t w = codec.image_width, h = codec.image_height;
        for (const int64_t payda : {8, 4, 2}) {
            if (w / payda >= istenen_genislik && h / payda >= istenen_yukseklik) {
                codec.scale_denom = static_cast<unsigned int>(payda);
                break;
            }
        }
    }
    codec.dct_method = JDCT_IFAST;
    jpeg_start_decompress(&codec);
    return true;
}

bool satirlari_oku(jpeg_decompress_struct& codec, JpegHataKaydi& hata, uint8_t* hedef,
                   size_t satir) {
    if (setjmp(hata.donus)) return false;
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW rad = hedef + codec.output_scanline * satir;
        jpeg_read_scanlines(&codec, &rad, 1);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

}  // namespace

std::string jpeg_kodla(const std::vector<uint8_t>& ornekler, int32_t genislik,
                       int32_t yukseklik, int32_t bilesen, int32_t kalite) {
    if (genislik <= 0 || yukseklik <= 0 || bilesen <= 0) return {};
    if (ornekler.size() / static_cast<size_t>(genislik) / static_cast<size_t>(yukseklik) <
        static_cast<size_t>(bilesen))
        return {};
    std::string cikti;
    MetinHedefi hedef{};
    hedef.yonetici.init_destination = hedef_baslat;
    hedef.yonetici.empty_output_buffer = hedef_dolu;
    hedef.yonetici.term_destination = hedef_bitir;
    hedef.cikti = &cikti;
    Kodek<jpeg_compress_struct> k;
    if (!kodlamayi_yurut(k.codec, k.hata, hedef, ornekler.data(), genislik, yukseklik, bilesen,
                         kalite))
        return {};
    return cikti;
}

bool jpeg_coz(const uint8_t* veri, size_t uzunluk, int32_t istenen_genislik,
              int32_t istenen_yukseklik, std::vector<uint8_t>& ornekler, int32_t& genislik,
              int32_t& yukseklik, int32_t& bilesen) {
    Kodek<jpeg_decompress_struct> k;
    if (!cozmeyi_baslat(k.codec, k.hata, veri, uzunluk, istenen_genislik, istenen_yukseklik))
        return false;
    genislik = static_cast<int32_t>(k.codec.output_width);
    yukseklik = static_cast<int32_t>(k.codec.output_height);
    bilesen = k.codec.output_components;
    const size_t satir = static_cast<size_t>(genislik) * static_cast<size_t>(bilesen);
    ornekler.assign(satir * static_cast<size_t>(yukseklik), 0);  // may throw; ~Kodek still runs
    return satirlari_oku(k.codec, k.hata, ornekler.data(), satir);
}

}  // namespace tov
