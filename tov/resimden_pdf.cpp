#include "tov/resimden_pdf.h"

#include "platform/sistem/bellek_ayari.h"
#include "platform/dosyalar/dosya_bilgisi.h"
#include "platform/dosyalar/gecici_dosya.h"
#include "platform/resim/resim_cozucu_yapi.h"
#include "tov/belge.h"
#include "tov/dosya_parcalari.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sistem.h"

#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <memory>

namespace tov {

namespace {

// Margin in points: 5 mm is 5 / 25.4 x 72 = 14.17. An unknown code means no margin, not an error.
double kenar_payi(int32_t kenar) {
    switch (kenar) {
        case 1: return 14.17;  // 5 mm
        case 2: return 28.35;  // 10 mm
        default: return 0;
    }
}

// Four decimals and a point, never the locale's separator.
void sayi_ekle(std::string& metin, double deger) {
    char tampon[64];
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, deger, std::chars_format::fixed, 4);
    // to_chars writes no terminator, so the end pointer marks how much of the buffer is text.
    metin.append(tampon, sonuc.ptr);
    metin += ' ';
}

// The run's temporary file, which has no name: closed, and so gone, on every way out,
// after the document that reads it (declare it first).
struct GeciciTemizligi {
    GeciciDosya& gecici;
    ~GeciciTemizligi() {
        if (gecici.dosya != nullptr) std::fclose(gecici.dosya);
    }
};

// The JPEG route: the whole file as the stream's data.
QPDFObjectHandle jpeg_aktar(QPDF& pdf, const std::u16string& yol, const ResimBilgisi& bilgi, int32_t bilesen,
                            bool adobe) {
    const auto boyut = static_cast<int64_t>(dosya_boyutu(yol));
    QPDFObjectHandle akis = resim_akisi(pdf, yol, {Parca{0, boyut}}, "/DCTDecode", QPDFObjectHandle::newNull(),
                                        bilgi.genislik, bilgi.yukseklik,
                                        bilesen == 1 ? "/DeviceGray" : bilesen == 3 ? "/DeviceRGB" : "/DeviceCMYK");
    // Adobe writes CMYK JPEGs inverted.
    if (bilesen == 4 && adobe) akis.getDict().replaceKey("/Decode", QPDFObjectHandle::parse("[1 0 1 0 1 0 1 0]"));
    return akis;
}

[[noreturn]] void resim_okunamadi(const std::u16string& yol) {
    throw Hata(tirnakli(yol) + " okunamadı. Dosya bozuk veya desteklenmiyor.");
}

// Which image's data made the save fail: each image stream is read again outside the
// writer, where its file's sentence (a tov::Hata of the stream's provider) comes out as
// it is. None failing leaves the save's failure as it was.
void bozuk_resmi_bul(const std::vector<std::u16string>& dosyalar, std::vector<QPDFObjectHandle>& resimler) {
    for (size_t i = 0; i < resimler.size(); ++i) {
        Pl_Discard hic;
        kutuphane_hatasinda([&] { resimler[i].pipeStreamData(&hic, 0, qpdf_dl_none); },
                            [&](const std::exception&) { resim_okunamadi(dosyalar[i]); });
    }
}

}  // namespace

void sayfaya_yerlestir(QPDF& pdf, const ResimBilgisi& bilgi, KagitAyari kagit, double kenar_payi) {
    assert(bilgi.genislik > 0 && bilgi.yukseklik > 0 && bilgi.dpi_x >= 10 && bilgi.dpi_y >= 10);
    const double m = kenar_payi;
    const double wp = bilgi.genislik * 72.0 / bilgi.dpi_x;
    const double hp = bilgi.yukseklik * 72.0 / bilgi.dpi_y;
    const bool yan = bilgi.yonelim >= 5 && bilgi.yonelim <= 8;
    // From here on dw and dh are the sides as displayed; a quarter turn swaps them before the
    // paper is chosen.
    double dw = yan ? hp : wp, dh = yan ? wp : hp;
    double pw, ph;
    if (kagit.tur == 0) {
        pw = dw + 2 * m;
        ph = dh + 2 * m;
    } else {
        kagit_boyutu(kagit, dw, dh, pw, ph);
        // The smaller ratio keeps both sides inside the margins. An image of 720 x 480 on paper of
        // 595 x 842 with m = 28.35 gives 538.3 / 720 = 0.748 and 785.3 / 480 = 1.636, so it
        // shrinks to 538.3 x 358.9. A small image is enlarged the same way.
        const double s = std::min((pw - 2 * m) / dw, (ph - 2 * m) / dh);
        dw *= s;
        dh *= s;
    }
    const double x0 = (pw - dw) / 2, y0 = (ph - dh) / 2, x1 = x0 + dw, y1 = y0 + dh;
    double a = dw, b = 0, c = 0, d = dh, e = x0, f = y0;
    // The matrix maps the unit square an image is drawn in: (x, y) goes to (a x + c y + e, b x + d
    // y + f). For 6, the image's top left (0, 1) lands on (x1, y1) and its bottom left (0, 0) on
    // (x0, y1), a clockwise quarter turn. Negative terms need the far edge as origin, or the image
    // would leave its box.
    switch (bilgi.yonelim) {
        case 2: a = -dw; e = x1; break;
        case 3: a = -dw; d = -dh; e = x1; f = y1; break;
        case 4: d = -dh; f = y1; break;
        case 5: a = 0; b = -dh; c = -dw; d = 0; e = x1; f = y1; break;
        case 6: a = 0; b = -dh; c = dw; d = 0; e = x0; f = y1; break;
        case 7: a = 0; b = dh; c = dw; d = 0; e = x0; f = y0; break;
        case 8: a = 0; b = dh; c = -dw; d = 0; e = x1; f = y0; break;
        default: break;
    }
    std::string icerik = "q ";
    for (const double deger : {a, b, c, d, e, f}) sayi_ekle(icerik, deger);
    icerik += "cm /Im0 Do Q";

    QPDFObjectHandle nesneler = QPDFObjectHandle::newDictionary();
    nesneler.replaceKey("/Im0", bilgi.resim);
    QPDFObjectHandle kaynaklar = QPDFObjectHandle::newDictionary();
    kaynaklar.replaceKey("/XObject", nesneler);
    QPDFObjectHandle sayfa = QPDFObjectHandle::newDictionary();
    sayfa.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    sayfa.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle(QPDFObjectHandle::Rectangle(0, 0, pw, ph)));
    sayfa.replaceKey("/Resources", kaynaklar);
    sayfa.replaceKey("/Contents", pdf.newStream(icerik));
    QPDFPageDocumentHelper(pdf).addPage(pdf.makeIndirectObject(sayfa), false);
}

void resimden_pdf(const std::vector<std::u16string>& dosyalar, const std::u16string& cikti, KagitAyari kagit,
                  int32_t kenar, Rapor& rapor) {
    if (dosyalar.empty()) throw Hata("Resim seçilmedi.");
    const double m = kenar_payi(kenar);
    const platform::IsBellekAyari bellek(platform::buyuk_bloklari_yeniden_kullan);

    GeciciDosya gecici;
    GeciciTemizligi temizlik{gecici};
    std::string okuma_yolu;
    gecici.dosya = platform::adsiz_gecici_dosya_ac(okuma_yolu);
    if (gecici.dosya == nullptr) throw Hata("Geçici dosya oluşturulamadı.");
    gecici.yol = genislet(okuma_yolu);

    const auto pdf = std::make_unique<QPDF>();
    pdf->setSuppressWarnings(true);
    pdf->emptyPDF();
    const size_t n = dosyalar.size();
    std::vector<QPDFObjectHandle> resimler;  // page i's image, from dosyalar[i]
    resimler.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        rapor.iptal_denetle();
        const std::u16string& yol = dosyalar[i];
        if (!dosya_var_mi(yol)) throw Hata(tirnakli(yol) + " bulunamadı.");
        // A FIFO or a device would hold the job in its open for good; a folder is no image.
        // A file whose structure cannot hold what it claims is refused here for every
        // route: a PNG cut short by an interrupted download would pass the embedding
        // route and fail only in the save.
        if (!platform::duzenli_dosya_mi(daralt(yol)) ||
            platform::yapi_denetle(daralt(yol)).sonuc != platform::YapiSonucu::tutarli) {
            resim_okunamadi(yol);
        }
        ResimBilgisi bilgi;
        int32_t bilesen = 0;
        bool adobe = false;
        if (jpeg_bilgisi(yol, bilgi, bilesen, adobe)) {
            bilgi.resim = jpeg_aktar(*pdf, yol, bilgi, bilesen, adobe);
        } else {
            bilgi = ResimBilgisi{};
            if (!png_aktar(*pdf, yol, bilgi)) {
                bilgi = ResimBilgisi{};
                wic_coz(*pdf, yol, bilgi, gecici);
            }
        }
        sayfaya_yerlestir(*pdf, bilgi, kagit, m);
        resimler.push_back(bilgi.resim);
        rapor.bildir(static_cast<double>(i + 1) * 0.5 / static_cast<double>(n));
    }
    // Open until the save has read it: closed, the unnamed file would be gone.
    rapor.iptal_denetle();
    kutuphane_hatasinda([&] { kaydet(*pdf, cikti, rapor, 0.5, 0.5, false); },
                        [&](const std::exception&) { bozuk_resmi_bul(dosyalar, resimler); });
}

}  // namespace tov
