#include "tov/sikistir.h"

#include <qpdf/Pl_Count.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include "platform/sistem/bellek_ayari.h"
#include "platform/dosyalar/dosya.h"
#include "tov/belge.h"
#include "tov/hata.h"
#include "tov/isci_havuzu.h"
#include "tov/metin.h"
#include "tov/resim_toplama.h"
#include "tov/sistem.h"

namespace tov {

namespace {

constexpr double kResimPayi = 0.7;  // images 0..0.7, save 0.7..1
// Samples in flight: decoded images waiting for or in the workers, plus the next one.
constexpr uint64_t kBellekButcesi = uint64_t{96} << 20;

// The job thread runs below normal priority for the whole operation, however it ends.
class DusukOncelik {
public:
    DusukOncelik() { onceligi_dusur(eski_); }
    ~DusukOncelik() { onceligi_geri_al(eski_); }
    DusukOncelik(const DusukOncelik&) = delete;
    DusukOncelik& operator=(const DusukOncelik&) = delete;

private:
    int eski_ = 0;
};

// The stream's data as stored (decrypted, still encoded), counted without holding it.
uint64_t ham_boyut(QPDFObjectHandle akis) {
    Pl_Discard cop;
    Pl_Count sayac("ham", &cop);
    akis.pipeStreamData(&sayac, 0, qpdf_dl_none);
    return static_cast<uint64_t>(sayac.getCount());
}

void jpeg_yaz(QPDFObjectHandle akis, const ResimSonucu& sonuc) {
    akis.replaceStreamData(sonuc.jpeg, QPDFObjectHandle::newName("/DCTDecode"),
                           QPDFObjectHandle::newNull());
    QPDFObjectHandle sozluk = akis.getDict();
    sozluk.replaceKey("/Width", QPDFObjectHandle::newInteger(sonuc.genislik));
    sozluk.replaceKey("/Height", QPDFObjectHandle::newInteger(sonuc.yukseklik));
    sozluk.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    sozluk.replaceKey("/ColorSpace",
                      QPDFObjectHandle::newName(sonuc.bilesen == 1 ? "/DeviceGray" : "/DeviceRGB"));
    sozluk.removeKey("/DecodeParms");
    sozluk.removeKey("/Decode");
}

// Re-encodes the candidates on the pool; progress runs to kResimPayi.
void resimleri_isle(const std::vector<ResimAdayi>& adaylar, const SikistirmaAyari& ayar,
                    Rapor& rapor, const HavuzAyari& havuz_ayari, SikistirmaSonucu& sonuc) {
    Havuz havuz(havuz_ayari.isci_adedi, ayar, havuz_ayari.isleyici);
    const size_t isci = static_cast<size_t>(havuz.isci_adedi());
    uint64_t bekleyen_bayt = 0;  // samples of queued jobs whose results are not taken yet

    auto sonuclari_uygula = [&](bool bekle) {
        for (ResimSonucu& s : havuz.sonuclari_al(bekle)) {
            bekleyen_bayt -= s.bayt;
            if (s.hata) std::rethrow_exception(s.hata);
            if (!s.kabul) continue;
            jpeg_yaz(adaylar.at(s.sira).nesne, s);
            ++sonuc.kucultulen;
        }
    };

    const size_t n = adaylar.size();
    for (size_t i = 0; i < n; ++i) {
        rapor.iptal_denetle();
        QPDFObjectHandle resim = adaylar[i].nesne;
        QPDFObjectHandle sozluk = resim.getDict();
        const uint64_t tahmin = static_cast<uint64_t>(sozluk.getKey("/Width").getIntValue()) *
                                static_cast<uint64_t>(sozluk.getKey("/Height").getIntValue()) * 3;
        while (!kabul_edilir(havuz.bekleyen_sayisi(), isci, bekleyen_bayt, tahmin, kBellekButcesi))
            sonuclari_uygula(true);
        rapor.iptal_denetle();  // the wait may have lasted one image's work

        ResimIsi is;
        if (dct_verisi(resim, is.jpeg, is.genislik, is.yukseklik, is.bilesen)) {
            is.ham_boyut = is.jpeg.size();
        } else if (resim_ornekleri(resim, is.ornekler, is.genislik, is.yukseklik, is.bilesen)) {
            is.ham_boyut = ham_boyut(resim);
        } else {
            continue;
        }
        is.sira = i;
        is.hedef = ayar.dpi != 0 ? ayar.dpi * adaylar[i].inc : 0;
        bekleyen_bayt += ornek_bayti(is);
        havuz.ekle(std::move(is));
        sonuclari_uygula(false);
        rapor.bildir(static_cast<double>(i + 1) * kResimPayi / static_cast<double>(n));
    }
    while (havuz.bekleyen_sayisi() != 0) {
        rapor.iptal_denetle();  // each result arrives within one image's work
        sonuclari_uygula(true);
    }
    sonuclari_uygula(false);
}

}  // namespace

SikistirmaSonucu sikistir(const std::u16string& giris, const std::u16string& cikis,
                          SikistirmaAyari ayar, Rapor& rapor, const HavuzAyari& havuz) {
    DusukOncelik oncelik;
    // Sample buffers pass between threads: the normal setting keeps freed ones from
    // piling up per thread, whatever a job before this one left.
    const platform::IsBellekAyari bellek(platform::olagan_bellek_ayari);
    SikistirmaSonucu sonuc;
    sonuc.giris_boyutu = dosya_boyutu(giris);
    Girdiler okunan;
    okurken(giris, okunan, [&] {
        std::unique_ptr<QPDF> belge = okunan.ac(giris, rapor);
        QPDFPageDocumentHelper sayfalar(*belge);
        for (QPDFPageObjectHelper& sayfa : sayfalar.getAllPages()) sayfa.getObjectHandle().removeKey("/Thumb");

        if (ayar.dpi > 0 || ayar.gri) {
            const std::vector<ResimAdayi> adaylar = resimleri_topla(*belge);
            if (!adaylar.empty()) resimleri_isle(adaylar, ayar, rapor, havuz, sonuc);
        }
        // Page by page, as the library does it, with the cancel check between: parsing
        // every page's content takes seconds on a long document.
        for (QPDFPageObjectHelper& sayfa : sayfalar.getAllPages()) {
            rapor.iptal_denetle();
            sayfa.removeUnreferencedResources();
        }
        kaydet(*belge, cikis, rapor, kResimPayi, 1.0 - kResimPayi, true, okunan);
    });

    sonuc.cikis_boyutu = dosya_boyutu(cikis);
    if (sonuc.cikis_boyutu >= sonuc.giris_boyutu) {
        platform::dosya_sil(daralt(cikis));
        throw Hata("Dosya zaten optimize edilmiş, daha fazla küçültülemedi. Kayıt yapılmadı.");
    }
    return sonuc;
}

SikistirmaSonucu sikistir(const std::u16string& giris, const std::u16string& cikis,
                          SikistirmaAyari ayar, Rapor& rapor) {
    return sikistir(giris, cikis, ayar, rapor, HavuzAyari{isci_sayisi(), resim_isle});
}

}  // namespace tov
