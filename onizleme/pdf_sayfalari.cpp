#include "onizleme/pdf_sayfalari.h"

#include "onizleme/sayfa_olgulari.h"
#include "tov/hata.h"
#include "tov/jpeg.h"
#include "tov/metin.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace {

int32_t yarisi(int kutu) { return kutu <= 3 ? 1 : kutu / 2; }

int32_t yuvarla(double deger) { return static_cast<int32_t>(std::lround(deger)); }

// One output position's two source samples along one axis and the weight of the second.
struct Komsu {
    int32_t ilk, ikinci;
    double kesir;
};

// Source positions along one axis for n output samples over m source samples; `ters`
// reads the axis from its far end.
std::vector<Komsu> komsular(int32_t n, int32_t m, bool ters) {
    std::vector<Komsu> sonuc(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        double kesir = (k + 0.5) / n;
        if (ters) kesir = 1 - kesir;
        const double konum = std::min<double>(m - 1, std::max(0.0, kesir * m - 0.5));
        const auto ilk = static_cast<int32_t>(konum);
        sonuc[static_cast<size_t>(k)] = {ilk, std::min(ilk + 1, m - 1), konum - ilk};
    }
    return sonuc;
}

// Bilinear sampling of the decoded JPEG, turned by `donus` degrees clockwise (0, 90,
// 180, 270); gray is copied into all three colours. A quarter turn makes the output's
// columns walk the source's rows and its rows the source's columns.
void jpeg_ornekle(const std::vector<uint8_t>& ornekler, int32_t sw, int32_t sh, int32_t bilesen,
                  int donus, SayfaGoruntusu& goruntu) {
    const int32_t gw = goruntu.genislik;
    const int32_t gh = goruntu.yukseklik;
    const bool yan = donus == 90 || donus == 270;
    const std::vector<Komsu> satirlar =
        yan ? komsular(gw, sh, donus == 90) : komsular(gh, sh, donus == 180);
    const std::vector<Komsu> sutunlar =
        yan ? komsular(gh, sw, donus == 270) : komsular(gw, sw, donus == 180);
    const size_t satir_bayti = static_cast<size_t>(sw) * bilesen;
    for (int32_t i = 0; i < gh; ++i) {
        for (int32_t j = 0; j < gw; ++j) {
            const Komsu& r = satirlar[static_cast<size_t>(yan ? j : i)];
            const Komsu& c = sutunlar[static_cast<size_t>(yan ? i : j)];
            const uint8_t* ust = &ornekler[static_cast<size_t>(r.ilk) * satir_bayti];
            const uint8_t* alt = &ornekler[static_cast<size_t>(r.ikinci) * satir_bayti];
            const size_t c0 = static_cast<size_t>(c.ilk) * bilesen, c1 = static_cast<size_t>(c.ikinci) * bilesen;
            uint8_t* p = &goruntu.piksel[(static_cast<size_t>(i) * gw + j) * 4];
            for (int k = 0; k < 3; ++k) {
                const int kb = bilesen == 1 ? 0 : 2 - k;
                const double v = ust[c0 + kb] * (1 - c.kesir) * (1 - r.kesir) + ust[c1 + kb] * c.kesir * (1 - r.kesir) +
                                 alt[c0 + kb] * (1 - c.kesir) * r.kesir + alt[c1 + kb] * c.kesir * r.kesir;
                p[k] = static_cast<uint8_t>(v + 0.5);  // v >= 0: half away from zero
            }
            p[3] = 255;
        }
    }
}

// The fast path: the page is one JPEG covering it, decoded reduced and sampled. False
// (nothing drawn) when the page does not qualify or the JPEG does not decode as the
// page's colour space says.
bool hizli_ciz(PdfiumBelge& belge, int sayfa, int rot, SayfaGoruntusu& goruntu) {
    SayfaOlgulari olgu;
    std::string veri;
    {
        // qpdf is not to be used from two threads at once; the decoding below may be.
        std::lock_guard<std::mutex> tutan(belge.okuyucu_kilidi);
        if (!belge.okuyucu_denendi) {
            belge.okuyucu_denendi = true;
            if (PdfOkuyucu::jpeg_olabilir(*belge.gorunum)) belge.okuyucu = PdfOkuyucu::ac(*belge.gorunum);
            // Page facts by index hold only when both count the same pages.
            if (belge.okuyucu && belge.okuyucu->sayfa_adedi() != belge.gorunum->sayfa_sayisi()) {
                belge.okuyucu.reset();
            }
        }
        if (!belge.okuyucu) return false;
        if (!belge.okuyucu->sayfa_olgulari(sayfa, olgu, veri) || !hizli_yol_uygun(olgu)) return false;
    }

    const int donus = (olgu.donus * 90 + rot) % 360;
    const bool yan = donus == 90 || donus == 270;
    const int32_t gw = goruntu.genislik, gh = goruntu.yukseklik;
    std::vector<uint8_t> ornekler;
    int32_t sw = 0, sh = 0, bilesen = 0;
    if (!tov::jpeg_coz(reinterpret_cast<const uint8_t*>(veri.data()), veri.size(), yan ? gh : gw,
                       yan ? gw : gh, ornekler, sw, sh, bilesen) ||
        bilesen != olgu.renk_bilesen || sw < 1 || sh < 1) {
        return false;
    }
    veri = std::string();
    jpeg_ornekle(ornekler, sw, sh, bilesen, donus, goruntu);
    return true;
}

}  // namespace

PdfiumBelge::PdfiumBelge() = default;
PdfiumBelge::~PdfiumBelge() = default;

std::unique_ptr<PdfiumBelge> pdf_ac(const std::u16string& yol, platform::PdfMotoru& motor) {
    const std::string ad = tov::tirnakli(yol);
    platform::PdfAcmaSonucu sonuc = platform::PdfAcmaSonucu::acilamadi;
    auto belge = std::make_unique<PdfiumBelge>();
    belge->gorunum = platform::PdfGorunum::ac_baslat(tov::daralt(yol), sonuc, motor);
    if (belge->gorunum) sonuc = belge->gorunum->ac_bitir();
    switch (sonuc) {
        case platform::PdfAcmaSonucu::acildi: return belge;
        case platform::PdfAcmaSonucu::acilamadi: throw tov::Hata(ad + " açılamadı.");
        case platform::PdfAcmaSonucu::cok_buyuk: throw tov::Hata(ad + " önizleme için çok büyük (4 GB üstü).");
        case platform::PdfAcmaSonucu::sifreli: throw tov::Hata(ad + " şifreli olduğu için açılamadı.");
        case platform::PdfAcmaSonucu::bozuk:
            // The engine refuses a PDF without pages; qpdf tells it from a damaged file.
            if (const auto okuyucu = PdfOkuyucu::ac(*belge->gorunum); okuyucu && okuyucu->sayfa_adedi() == 0) {
                belge->okuyucu_denendi = true;  // no pages: nothing to draw
                return belge;
            }
            break;
        case platform::PdfAcmaSonucu::yuklenemedi: break;  // the engine gave up on the file
    }
    throw tov::Hata(ad + " okunamadı. Dosya bozuk veya PDF değil.");
}

int pdf_sayfa_sayisi(const PdfiumBelge& belge) { return belge.gorunum->sayfa_sayisi(); }

void pdf_sayfa_boyutu(const PdfiumBelge& belge, int sayfa, double& genislik, double& yukseklik) {
    belge.gorunum->sayfa_boyutu(sayfa, genislik, yukseklik);
}

SayfaGoruntusu sayfa_ciz(PdfiumBelge& belge, int sayfa, int kutu_genisligi, int kutu_yuksekligi,
                         int ek_donus) {
    SayfaGoruntusu goruntu;
    const int rot = ((ek_donus % 360) + 360) % 360;
    if (sayfa < 0 || sayfa >= pdf_sayfa_sayisi(belge)) {
        goruntu.hazirla(yarisi(kutu_genisligi), yarisi(kutu_yuksekligi));
        return goruntu;
    }
    double w = 0, h = 0;
    pdf_sayfa_boyutu(belge, sayfa, w, h);
    const bool yan = rot == 90 || rot == 270;
    const double wd = yan ? h : w, hd = yan ? w : h;
    const double s = std::min(kutu_genisligi / std::max(1.0, wd), kutu_yuksekligi / std::max(1.0, hd));
    goruntu.hazirla(std::max(1, yuvarla(wd * s)), std::max(1, yuvarla(hd * s)));

    if (hizli_ciz(belge, sayfa, rot, goruntu)) return goruntu;
    // A page the renderer cannot draw stays white.
    belge.gorunum->ciz(sayfa, goruntu.genislik, goruntu.yukseklik, rot / 90, goruntu.piksel.data());
    return goruntu;
}
