#include "onizleme/resim_onizleme.h"

#include "platform/dosyalar/dosya_bilgisi.h"
#include "platform/resim/resim_cozucu.h"
#include "platform/resim/resim_cozucu_yapi.h"
#include "tov/hata.h"
#include "tov/jpeg.h"
#include "tov/metin.h"
#include "tov/olcekle.h"
#include "tov/resim_kaynagi.h"
#include "tov/sistem.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

struct JpegBasligi {
    int32_t genislik = 0, yukseklik = 0, yonelim = 1, bilesen = 0;
};

// On false `baslik` keeps what it held, so a caller's fresh record still says orientation 1, no
// turn.
bool jpeg_basligi(const std::u16string& yol, JpegBasligi& baslik) {
    tov::ResimBilgisi bilgi;
    int32_t bilesen = 0;
    bool adobe = false;
    if (!tov::jpeg_bilgisi(yol, bilgi, bilesen, adobe)) return false;
    baslik = {bilgi.genislik, bilgi.yukseklik, bilgi.yonelim, bilesen};
    return true;
}

tov::Hata okunamadi(const std::u16string& yol) { return tov::Hata(tov::tirnakli(yol) + " okunamadı."); }

// Orientations 5 to 8 include a quarter turn, so displayed width is stored height.
bool yan_mi(int32_t yonelim) { return yonelim >= 5 && yonelim <= 8; }

// Thumbnail size: the image shrunk to fit the box, never enlarged, each side at least 1.
void hedef_boyut(int32_t w, int32_t h, int kutu, int32_t& tw, int32_t& th) {
    // The longer side decides the scale. For 1000 x 10 in a box of 64 the scale is 0.064; the
    // short side, 0.64, truncates to 0 and is raised to 1.
    const double s = std::min(static_cast<double>(kutu) / std::max(w, h), 1.0);
    tw = std::max<int32_t>(1, static_cast<int32_t>(w * s));
    th = std::max<int32_t>(1, static_cast<int32_t>(h * s));
}

// Copies tw x th stored samples into a thumbnail turned by the Exif orientation,
// nearest sample. `kanal` names the source component for blue, green and red.
SayfaGoruntusu yonelimle_kopyala(const uint8_t* kaynak, int32_t tw, int32_t th, int bilesen,
                                 const std::array<int, 3>& kanal, int32_t yonelim) {
    SayfaGoruntusu goruntu;
    const bool yan = yan_mi(yonelim);
    goruntu.hazirla(yan ? th : tw, yan ? tw : th);
    const int32_t gw = goruntu.genislik, gh = goruntu.yukseklik;
    // Walks the output and looks up the stored sample behind each pixel centre, so no output pixel
    // is left unfilled. With orientation 6, 4 x 2 stored samples become 2 x 4; the top left pixel
    // has x 0.25 and y 0.125, giving stored row 1, column 0.
    for (int32_t i = 0; i < gh; ++i) {
        const double y = (i + 0.5) / gh;
        for (int32_t j = 0; j < gw; ++j) {
            const double x = (j + 0.5) / gw;
            double sr = y, sc = x;
            switch (yonelim) {
                case 2: sc = 1 - x; break;
                case 3: sr = 1 - y; sc = 1 - x; break;
                case 4: sr = 1 - y; break;
                case 5: sr = x; sc = y; break;
                case 6: sr = 1 - x; sc = y; break;
                case 7: sr = 1 - x; sc = 1 - y; break;
                case 8: sr = x; sc = 1 - y; break;
                default: break;
            }
            const int32_t r = std::min(th - 1, static_cast<int32_t>(sr * th));
            const int32_t c = std::min(tw - 1, static_cast<int32_t>(sc * tw));
            const uint8_t* s = kaynak + (static_cast<size_t>(r) * tw + c) * bilesen;
            uint8_t* p = &goruntu.piksel[(static_cast<size_t>(i) * gw + j) * 4];
            // Only the colours are written; alpha stays 255 from hazirla.
            p[0] = s[kanal[0]];
            p[1] = s[kanal[1]];
            p[2] = s[kanal[2]];
        }
    }
    return goruntu;
}

// The program's own way; false when the data does not decode, so the decoder takes it.
bool jpeg_yolu(const std::u16string& yol, const JpegBasligi& baslik, int kutu, SayfaGoruntusu& sonuc) {
    std::vector<uint8_t> veri = tov::dosya_basi_oku(yol, tov::dosya_boyutu(yol));
    int32_t tw = 0, th = 0;
    hedef_boyut(baslik.genislik, baslik.yukseklik, kutu, tw, th);
    std::vector<uint8_t> ornekler;
    int32_t dw = 0, dh = 0, c = 0;
    if (!tov::jpeg_coz(veri.data(), veri.size(), tw, th, ornekler, dw, dh, c)) return false;
    // Frees the file's bytes before resampling allocates its own buffer.
    veri = std::vector<uint8_t>();
    // The reduced decode may return another size than asked for, while the copy below indexes
    // exactly tw x th samples.
    if (dw != tw || dh != th) ornekler = tov::olcekle(ornekler, dw, dh, c, tw, th);
    // Gray repeats its one component; otherwise red, green, blue order is reversed.
    const std::array<int, 3> kanal = c == 1 ? std::array<int, 3>{0, 0, 0} : std::array<int, 3>{2, 1, 0};
    sonuc = yonelimle_kopyala(ornekler.data(), tw, th, c, kanal, baslik.yonelim);
    return true;
}

// Straight alpha over 8 x 8 squares of 230 and 255, so transparency stays visible.
void damaya_serp(std::vector<uint8_t>& bgra, int32_t genislik, int32_t yukseklik) {
    for (int32_t y = 0; y < yukseklik; ++y) {
        for (int32_t x = 0; x < genislik; ++x) {
            uint8_t* p = &bgra[(static_cast<size_t>(y) * genislik + x) * 4];
            const int alfa = p[3];
            const int zemin = (x / 8 + y / 8) % 2 == 0 ? 230 : 255;
            // Alpha 255 keeps the colour and alpha 0 shows the square. Value 100 at alpha 128 over
            // 230 gives (12800 + 29210) / 255, truncated to 164.
            for (int k = 0; k < 3; ++k) p[k] = static_cast<uint8_t>((p[k] * alfa + zemin * (255 - alfa)) / 255);
            p[3] = 255;
        }
    }
}

// Premultiplied while fed, so that the colour of transparent pixels does not bleed
// into their neighbours; straight again for the checkerboard.
void carp(const uint8_t* kaynak, size_t piksel, uint8_t* hedef) {
    for (size_t i = 0; i < piksel; ++i, kaynak += 4, hedef += 4) {
        const int a = kaynak[3];
        for (int c = 0; c < 3; ++c) hedef[c] = static_cast<uint8_t>((kaynak[c] * a + 127) / 255);
        hedef[3] = kaynak[3];
    }
}

void bol(std::vector<uint8_t>& bgra) {
    for (size_t i = 0; i < bgra.size(); i += 4) {
        const int a = bgra[i + 3];
        for (int c = 0; c < 3; ++c)
            bgra[i + c] = a == 0 ? 0 : static_cast<uint8_t>(std::min(255, (bgra[i + c] * 255 + a / 2) / a));
    }
}

// The platform decoder's way. A JPEG or a PNG may be shrunk by its decoder; every other
// frame comes at its own size, a row at a time, to the program's resampler. `yonelim` is 1 unless
// the file is a JPEG whose header tells its orientation.
SayfaGoruntusu cozucu_yolu(const std::u16string& yol, int kutu, int32_t yonelim) {
    platform::ResimCozucu cozucu(tov::daralt(yol));
    if (!cozucu.acik()) throw okunamadi(yol);
    int32_t tw = 0, th = 0;
    hedef_boyut(cozucu.genislik(), cozucu.yukseklik(), kutu, tw, th);
    const platform::CozumSonucu sonuc = cozucu.coz(platform::PikselBicimi::bgra, tw, th);
    if (sonuc == platform::CozumSonucu::donusturulemedi) throw okunamadi(yol);
    if (sonuc != platform::CozumSonucu::tamam) throw tov::Hata("Önizleme oluşturulamadı.");
    const int32_t dw = cozucu.cozum_genisligi(), dh = cozucu.cozum_yuksekligi();
    const size_t satir_bayti = static_cast<size_t>(dw) * 4;
    std::vector<uint8_t> bgra;
    if (dw == tw && dh == th) {
        bgra.resize(satir_bayti * static_cast<size_t>(dh));
        for (int32_t y = 0; y < dh; ++y)
            std::copy_n(cozucu.satir(y), satir_bayti, bgra.begin() + static_cast<ptrdiff_t>(y * satir_bayti));
    } else {
        tov::SatirOlcekleyici olcekleyici(dw, dh, 4, tw, th);
        std::vector<uint8_t> carpik(satir_bayti);
        for (int32_t y = 0; y < dh; ++y) {
            carp(cozucu.satir(y), static_cast<size_t>(dw), carpik.data());
            olcekleyici.satir_ekle(carpik.data());
        }
        bgra = olcekleyici.bitir();
        bol(bgra);
    }
    damaya_serp(bgra, tw, th);
    return yonelimle_kopyala(bgra.data(), tw, th, 4, {0, 1, 2}, yonelim);
}

}  // namespace

// On false neither output has been written.
bool resim_bilgisi(const std::u16string& yol, int& genislik, int& yukseklik) {
    if (!platform::duzenli_dosya_mi(tov::daralt(yol))) return false;
    JpegBasligi baslik;
    if (jpeg_basligi(yol, baslik)) {
        const bool yan = yan_mi(baslik.yonelim);
        genislik = yan ? baslik.yukseklik : baslik.genislik;
        yukseklik = yan ? baslik.genislik : baslik.yukseklik;
        return true;
    }
    platform::ResimCozucu cozucu(tov::daralt(yol));
    if (!cozucu.acik()) return false;
    genislik = cozucu.genislik();
    yukseklik = cozucu.yukseklik();
    return true;
}

SayfaGoruntusu resim_onizleme(const std::u16string& yol, int kutu) {
    // Opening a FIFO or a device waits for a writer; a folder holds no image either.
    if (!platform::duzenli_dosya_mi(tov::daralt(yol))) throw okunamadi(yol);
    JpegBasligi baslik;
    const bool jpeg = jpeg_basligi(yol, baslik);
    // Before the JPEG library sees it: a progressive frame's coefficients are all held.
    if (jpeg && platform::yapi_denetle(tov::daralt(yol)).sonuc != platform::YapiSonucu::tutarli)
        throw tov::Hata("Önizleme oluşturulamadı.");
    SayfaGoruntusu sonuc;
    if (jpeg && baslik.bilesen != 4 && jpeg_yolu(yol, baslik, kutu, sonuc)) return sonuc;
    return cozucu_yolu(yol, kutu, jpeg ? baslik.yonelim : 1);
}
