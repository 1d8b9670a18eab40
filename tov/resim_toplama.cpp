#include "tov/resim_toplama.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFObjGen.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <new>
#include <set>
#include <stdexcept>

#include "tov/jpeg.h"

namespace tov {

namespace {

constexpr double kVarsayilanInc = 11.7;   // a page without a usable box: about A4's long side
constexpr int64_t kEnKucukKenar = 95;     // a side this short or shorter is not worth the effort
constexpr int64_t kEnKucukUzunluk = 20480;  // stored data below 20 KiB is not worth the effort
constexpr size_t kEnFazlaAyirma = size_t{1} << 28;  // reserved up front; a lying header gets no more

// Collects decoded bytes up to a limit and stops the decoding the moment it would
// pass it, so that a stream's excess is never held.
class SinirliToplayici : public Pipeline {
public:
    SinirliToplayici(std::vector<uint8_t>& hedef, uint64_t sinir)
        : Pipeline("sinirli", nullptr), hedef_(hedef), sinir_(sinir) {
        hedef_.clear();
        hedef_.reserve(static_cast<size_t>(std::min<uint64_t>(sinir, kEnFazlaAyirma)));
    }
    void write(unsigned char const* veri, size_t uzunluk) override {
        const uint64_t yer = sinir_ - hedef_.size();
        if (uzunluk > yer) {
            hedef_.insert(hedef_.end(), veri, veri + yer);
            asildi_ = true;
            throw std::length_error("sınır aşıldı");
        }
        hedef_.insert(hedef_.end(), veri, veri + uzunluk);
    }
    void finish() override {}
    bool asildi() const { return asildi_; }

private:
    std::vector<uint8_t>& hedef_;
    uint64_t sinir_;
    bool asildi_ = false;
};

enum class Cozum { tam, asildi, bozuk };

// Decodes `akis` at `duzey` into `veri`, keeping at most `sinir` bytes.
Cozum sinirli_coz(QPDFObjectHandle akis, qpdf_stream_decode_level_e duzey, uint64_t sinir,
                  std::vector<uint8_t>& veri) {
    SinirliToplayici toplayici(veri, sinir);
    bool suzuldu = false;
    bool basarili = false;
    try {
        basarili = akis.pipeStreamData(&toplayici, &suzuldu, 0, duzey, true);
    } catch (const std::exception&) {
        basarili = false;
    }
    if (toplayici.asildi()) return Cozum::asildi;
    // An unknown filter makes qpdf pipe the raw bytes instead: those are no samples.
    return basarili && suzuldu ? Cozum::tam : Cozum::bozuk;
}

uint64_t ornek_sayisi(int32_t genislik, int32_t yukseklik, int n) {
    return static_cast<uint64_t>(genislik) * static_cast<uint64_t>(yukseklik) * static_cast<uint64_t>(n);
}

// Size and components from the JPEG's frame header (the first SOFn marker); false
// when the data ends or breaks off before one.
bool jpeg_cercevesi(const std::string& veri, int32_t& genislik, int32_t& yukseklik, int32_t& bilesen) {
    auto bayt = [&](size_t i) { return static_cast<uint8_t>(veri[i]); };
    if (veri.size() < 4 || bayt(0) != 0xFF || bayt(1) != 0xD8) return false;
    size_t i = 2;
    while (i + 4 <= veri.size()) {
        if (bayt(i) != 0xFF) return false;
        const uint8_t m = bayt(i + 1);
        if (m == 0xFF) { ++i; continue; }                                           // fill byte
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD8)) { i += 2; continue; }            // no length
        const size_t uzunluk = (size_t{bayt(i + 2)} << 8) | bayt(i + 3);
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {       // SOFn
            if (uzunluk < 8 || i + 10 > veri.size()) return false;
            yukseklik = static_cast<int32_t>((size_t{bayt(i + 5)} << 8) | bayt(i + 6));
            genislik = static_cast<int32_t>((size_t{bayt(i + 7)} << 8) | bayt(i + 8));
            bilesen = bayt(i + 9);
            return true;
        }
        i += 2 + uzunluk;
    }
    return false;
}

double sayi_ya_da_sifir(QPDFObjectHandle nesne) {
    return nesne.isNumber() ? nesne.getNumericValue() : 0.0;
}

// The integer value of a dictionary key that is an integer in 1 .. INT32_MAX, else 0.
int32_t pozitif_tamsayi(QPDFObjectHandle sozluk, const std::string& anahtar) {
    QPDFObjectHandle deger = sozluk.getKey(anahtar);
    if (!deger.isInteger()) return 0;
    const long long v = deger.getIntValue();
    if (v <= 0 || v > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(v);
}

bool filtre_yasak(QPDFObjectHandle sozluk) {
    for (const std::string& ad : filtre_listesi(sozluk)) {
        if (ad == "/JBIG2Decode" || ad == "/CCITTFaxDecode" || ad == "/JPXDecode") return true;
    }
    return false;
}

// The pixels' look depends on exact values at this very size: a colour-key mask
// compares samples exactly, and /Matte means the colours are pre-blended with a
// soft mask of the same dimensions. Re-encoding or resampling would break either.
bool tam_degerlere_bagli(QPDFObjectHandle sozluk) {
    if (sozluk.getKey("/Mask").isArray()) return true;
    QPDFObjectHandle yumusak = sozluk.getKey("/SMask");
    return yumusak.isStream() && yumusak.getDict().hasKey("/Matte");
}

bool atla(QPDFObjectHandle sozluk) {
    QPDFObjectHandle maske = sozluk.getKey("/ImageMask");
    if (maske.isBool() && maske.getBoolValue()) return true;
    QPDFObjectHandle bit = sozluk.getKey("/BitsPerComponent");
    if (!bit.isInteger() || bit.getIntValue() != 8) return true;
    if (filtre_yasak(sozluk)) return true;
    QPDFObjectHandle en = sozluk.getKey("/Width");
    QPDFObjectHandle boy = sozluk.getKey("/Height");
    if (!en.isInteger() || !boy.isInteger()) return true;
    if (std::min(en.getIntValue(), boy.getIntValue()) <= kEnKucukKenar) return true;
    QPDFObjectHandle uzunluk = sozluk.getKey("/Length");
    if (uzunluk.isInteger() && uzunluk.getIntValue() < kEnKucukUzunluk) return true;
    return tam_degerlere_bagli(sozluk);
}

}  // namespace

double sayfa_inc(QPDFPageObjectHelper sayfa) {
    // Never copy-if-shared: reading must not change the document.
    QPDFObjectHandle kutu = sayfa.getMediaBox(false);
    if (!kutu.isArray() || kutu.getArrayNItems() != 4) return kVarsayilanInc;
    const double en = sayi_ya_da_sifir(kutu.getArrayItem(2)) - sayi_ya_da_sifir(kutu.getArrayItem(0));
    const double boy = sayi_ya_da_sifir(kutu.getArrayItem(3)) - sayi_ya_da_sifir(kutu.getArrayItem(1));
    return std::max(std::fabs(en), std::fabs(boy)) / 72.0;
}

int bilesen_sayisi(QPDFObjectHandle renk_uzayi) {
    if (renk_uzayi.isNameAndEquals("/DeviceGray") || renk_uzayi.isNameAndEquals("/CalGray")) return 1;
    if (renk_uzayi.isNameAndEquals("/DeviceRGB") || renk_uzayi.isNameAndEquals("/CalRGB")) return 3;
    if (!renk_uzayi.isArray() || renk_uzayi.getArrayNItems() < 2) return 0;
    QPDFObjectHandle tur = renk_uzayi.getArrayItem(0);
    if (tur.isNameAndEquals("/ICCBased")) {
        QPDFObjectHandle profil = renk_uzayi.getArrayItem(1);
        if (!profil.isStream()) return 0;
        QPDFObjectHandle n = profil.getDict().getKey("/N");
        if (n.isInteger() && (n.getIntValue() == 1 || n.getIntValue() == 3))
            return static_cast<int>(n.getIntValue());
        return 0;
    }
    if (tur.isNameAndEquals("/CalRGB")) return 3;
    if (tur.isNameAndEquals("/CalGray")) return 1;
    return 0;
}

std::vector<std::string> filtre_listesi(QPDFObjectHandle sozluk) {
    QPDFObjectHandle filtre = sozluk.getKey("/Filter");
    if (filtre.isName()) return {filtre.getName()};
    std::vector<std::string> adlar;
    if (!filtre.isArray()) return adlar;
    for (int i = 0; i < filtre.getArrayNItems(); ++i) {
        QPDFObjectHandle oge = filtre.getArrayItem(i);
        if (oge.isName()) adlar.push_back(oge.getName());
    }
    return adlar;
}

bool resim_ornekleri(QPDFObjectHandle resim, std::vector<uint8_t>& ornekler, int32_t& genislik,
                     int32_t& yukseklik, int32_t& bilesen) {
    QPDFObjectHandle sozluk = resim.getDict();
    if (sozluk.hasKey("/Decode")) return false;
    const std::vector<std::string> filtreler = filtre_listesi(sozluk);
    if (std::find(filtreler.begin(), filtreler.end(), "/DCTDecode") != filtreler.end()) {
        std::string jpeg;
        return dct_verisi(resim, jpeg, genislik, yukseklik, bilesen) &&
               dct_coz(jpeg, genislik, yukseklik, bilesen, ornekler);
    }
    genislik = pozitif_tamsayi(sozluk, "/Width");
    yukseklik = pozitif_tamsayi(sozluk, "/Height");
    if (genislik == 0 || yukseklik == 0) return false;

    QPDFObjectHandle renk_uzayi = sozluk.getKey("/ColorSpace");
    int n = 0;
    int taban = 0;  // components of an indexed image's base; 0 for direct colour
    std::vector<uint8_t> tablo;
    if (renk_uzayi.isArray() && renk_uzayi.getArrayNItems() == 4 &&
        renk_uzayi.getArrayItem(0).isNameAndEquals("/Indexed")) {
        taban = bilesen_sayisi(renk_uzayi.getArrayItem(1));
        if (taban == 0) return false;
        QPDFObjectHandle arama = renk_uzayi.getArrayItem(3);
        if (arama.isString()) {
            const std::string baytlar = arama.getStringValue();
            tablo.assign(baytlar.begin(), baytlar.end());
        } else if (arama.isStream()) {
            // An index is one byte, so entries past 256 are never read: a longer
            // table is cut there, whatever it claims to decode to.
            if (sinirli_coz(arama, qpdf_dl_generalized, 256u * static_cast<unsigned>(taban), tablo) ==
                Cozum::bozuk)
                return false;
        } else {
            return false;
        }
        n = 1;
    } else {
        n = bilesen_sayisi(renk_uzayi);
        if (n == 0) return false;
    }

    const uint64_t gereken = ornek_sayisi(genislik, yukseklik, n);
    // Exactly the size the dictionary promises; more is a lying header or a bomb. The
    // lossy level is never asked for: DCT data (also under its short name /DCT) is
    // only ever decoded by dct_coz above.
    std::vector<uint8_t> veri;
    if (sinirli_coz(resim, qpdf_dl_specialized, gereken, veri) != Cozum::tam || veri.size() != gereken)
        return false;

    if (taban == 0) {
        ornekler = std::move(veri);
        bilesen = n;
        return true;
    }
    const size_t adim = static_cast<size_t>(taban);
    const size_t girdi_sayisi = tablo.size() / adim;
    ornekler.assign(veri.size() * adim, 0);
    if (girdi_sayisi > 0) {
        for (size_t i = 0; i < veri.size(); ++i) {
            const size_t k = std::min<size_t>(veri[i], girdi_sayisi - 1);
            std::copy_n(tablo.begin() + static_cast<std::ptrdiff_t>(k * adim), adim,
                        ornekler.begin() + static_cast<std::ptrdiff_t>(i * adim));
        }
    }
    bilesen = taban;
    return true;
}

bool dct_verisi(QPDFObjectHandle resim, std::string& jpeg, int32_t& genislik, int32_t& yukseklik,
                int32_t& bilesen) {
    QPDFObjectHandle sozluk = resim.getDict();
    if (sozluk.hasKey("/Decode") || !sozluk.getKey("/DecodeParms").isNull()) return false;
    if (filtre_listesi(sozluk) != std::vector<std::string>{"/DCTDecode"}) return false;
    genislik = pozitif_tamsayi(sozluk, "/Width");
    yukseklik = pozitif_tamsayi(sozluk, "/Height");
    bilesen = bilesen_sayisi(sozluk.getKey("/ColorSpace"));
    if (genislik == 0 || yukseklik == 0 || bilesen == 0) return false;
    std::shared_ptr<Buffer> ham = resim.getRawStreamData();
    jpeg.assign(reinterpret_cast<const char*>(ham->getBuffer()), ham->getSize());
    return true;
}

bool dct_coz(const std::string& jpeg, int32_t genislik, int32_t yukseklik, int32_t bilesen,
             std::vector<uint8_t>& ornekler) {
    int32_t en = 0, boy = 0, n = 0;
    if (!jpeg_cercevesi(jpeg, en, boy, n) || en != genislik || boy != yukseklik || n != bilesen)
        return false;
    // Our own decoder, never the PDF library's: that one leaves its error path by a
    // jump over a thrown exception and leaks it on every damaged image. Damaged data
    // or no memory for the samples: refused alike.
    try {
        const auto* veri = reinterpret_cast<const uint8_t*>(jpeg.data());
        return jpeg_coz(veri, jpeg.size(), 0, 0, ornekler, en, boy, n) && en == genislik &&
               boy == yukseklik && n == bilesen;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::vector<ResimAdayi> resimleri_topla(QPDF& belge) {
    std::map<QPDFObjGen, double> sayfa_boyu;
    double en_buyuk = 0;
    for (QPDFPageObjectHelper& sayfa : QPDFPageDocumentHelper(belge).getAllPages()) {
        const std::map<std::string, QPDFObjectHandle> resimler = sayfa.getImages();
        if (resimler.empty()) continue;
        const double s = sayfa_inc(sayfa);
        for (const auto& [ad, resim] : resimler) {
            double& boy = sayfa_boyu[resim.getObjGen()];
            boy = std::max(boy, s);
        }
        en_buyuk = std::max(en_buyuk, s);
    }
    if (en_buyuk == 0) en_buyuk = kVarsayilanInc;

    std::set<QPDFObjGen> maskeler;
    std::vector<QPDFObjectHandle> resimler;
    for (QPDFObjectHandle& nesne : belge.getAllObjects()) {
        if (!nesne.isStream() || !nesne.getDict().getKey("/Subtype").isNameAndEquals("/Image")) continue;
        for (const char* anahtar : {"/SMask", "/Mask"}) {
            QPDFObjectHandle maske = nesne.getDict().getKey(anahtar);
            if (maske.isStream()) maskeler.insert(maske.getObjGen());
        }
        resimler.push_back(nesne);
    }

    std::vector<ResimAdayi> adaylar;
    for (QPDFObjectHandle& resim : resimler) {
        if (maskeler.count(resim.getObjGen()) > 0 || atla(resim.getDict())) continue;
        const auto bulunan = sayfa_boyu.find(resim.getObjGen());
        adaylar.push_back({resim, bulunan == sayfa_boyu.end() ? en_buyuk : bulunan->second});
    }
    return adaylar;
}

}  // namespace tov
