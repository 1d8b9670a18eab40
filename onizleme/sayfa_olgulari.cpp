#include "onizleme/sayfa_olgulari.h"

#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <set>
#include <string_view>
#include <vector>

#include "tov/donme.h"
#include "tov/okuma_kaynagi.h"

namespace {

// A page that is one image has a content stream of a few dozen bytes; anything this
// long is something else and is not worth parsing.
constexpr int64_t kEnUzunIcerik = 65536;

// Its content has a handful of operators with at most six operands each and a shallow
// q nesting. A short stream can still inflate to megabytes: past these limits the
// walk stops, so it never holds more than a few tokens nor reads much of the stream.
constexpr size_t kEnCokIslenen = 8;
constexpr int kEnCokIslec = 256;
constexpr size_t kEnDerinYigin = 32;

// qpdf reads the renderer's file through the same positioned reads, block by block.
class GorunumOkuyucusu : public tov::KonumluOkuyucu {
public:
    explicit GorunumOkuyucusu(const platform::PdfGorunum& gorunum) : gorunum_(gorunum) {}
    uint64_t boyut() const override { return gorunum_.boyut(); }
    // The view answers a failed read with 0 bytes, as at the end of the file.
    bool oku(uint64_t konum, void* hedef, size_t adet, size_t& okunan) const override {
        okunan = gorunum_.oku(konum, hedef, adet);
        return true;
    }

private:
    const platform::PdfGorunum& gorunum_;
};

struct Matris {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

// m applied first, then n: the matrix a `cm` with m sets when n is the current one.
Matris carp(const Matris& m, const Matris& n) {
    return {m.a * n.a + m.b * n.c,       m.a * n.b + m.b * n.d,       m.c * n.a + m.d * n.c,
            m.c * n.b + m.d * n.d,       m.e * n.a + m.f * n.c + n.e, m.e * n.b + m.f * n.d + n.f};
}

bool resim_mi(QPDFObjectHandle nesne) {
    return nesne.isStream() && nesne.getDict().getKey("/Subtype").isNameAndEquals("/Image");
}

// Walks the page's content: counts what is painted, follows the current matrix, and
// keeps the first image drawn with the matrix that draws it.
class IcerikSayaci : public QPDFObjectHandle::ParserCallbacks {
public:
    explicit IcerikSayaci(QPDFObjectHandle xobjeler) : xobjeler_(xobjeler) {}

    int nesne_sayisi = 0;
    QPDFObjectHandle resim;  // uninitialised unless the first painted object is an image
    Matris resim_matrisi;

    void handleObject(QPDFObjectHandle nesne) override {
        if (nesne.isInlineImage()) {
            ++nesne_sayisi;
        } else if (!nesne.isOperator()) {
            if (isleclenenler_.size() == kEnCokIslenen) vazgec();
            isleclenenler_.push_back(nesne);
            return;
        } else {
            islec(nesne.getOperatorValue());
        }
        isleclenenler_.clear();
        // Once two things are painted the page cannot qualify; the rest need not be read.
        if (nesne_sayisi > 1 || ++islec_sayisi_ > kEnCokIslec) vazgec();
    }
    void handleEOF() override {}

private:
    void islec(const std::string& ad) {
        // Operators that neither paint nor change how an image already painted looks.
        static const std::set<std::string> zararsiz = {
            "w", "J", "j", "M", "d", "ri", "i", "BMC", "BDC", "EMC", "MP", "DP", "BX", "EX",
            "CS", "cs", "SC", "SCN", "sc", "scn", "G", "g", "RG", "rg", "K", "k",
            "m", "l", "c", "v", "y", "h", "re", "n",
            "BT", "ET", "Tc", "Tw", "Tz", "TL", "Tf", "Tr", "Ts", "Td", "TD", "Tm", "T*"};
        if (ad == "q") {
            if (yigin_.size() == kEnDerinYigin) vazgec();
            yigin_.push_back(ctm_);
        } else if (ad == "Q") {
            if (!yigin_.empty()) { ctm_ = yigin_.back(); yigin_.pop_back(); }
        } else if (ad == "cm") {
            cm();
        } else if (ad == "Do") {
            ++nesne_sayisi;
            if (nesne_sayisi == 1 && isleclenenler_.size() == 1 && isleclenenler_[0].isName() &&
                xobjeler_.isDictionary()) {
                QPDFObjectHandle x = xobjeler_.getKey(isleclenenler_[0].getName());
                if (resim_mi(x)) {
                    resim = x;
                    resim_matrisi = ctm_;
                }
            }
        } else if (ad == "BDC" && !isleclenenler_.empty() && isleclenenler_[0].isNameAndEquals("/OC")) {
            ++nesne_sayisi;  // optional content: the viewer may hide what follows
        } else if (zararsiz.count(ad) == 0) {
            ++nesne_sayisi;  // painting, gs, clipping, or an operator we do not know
        }
    }

    // Ends the walk with the page counted as more than one object.
    void vazgec() {
        nesne_sayisi = std::max(nesne_sayisi, 2);
        terminateParsing();
    }

    void cm() {
        std::array<double, 6> s{};
        if (isleclenenler_.size() != 6) { ++nesne_sayisi; return; }
        for (size_t i = 0; i < 6; ++i) {
            if (!isleclenenler_[i].getValueAsNumber(s[i])) { ++nesne_sayisi; return; }
        }
        ctm_ = carp({s[0], s[1], s[2], s[3], s[4], s[5]}, ctm_);
    }

    QPDFObjectHandle xobjeler_;
    std::vector<QPDFObjectHandle> isleclenenler_;
    Matris ctm_;
    std::vector<Matris> yigin_;
    int islec_sayisi_ = 0;
};

struct Kutu {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool bos() const { return x1 <= x0 || y1 <= y0; }
};

Kutu kutu_oku(QPDFObjectHandle dizi) {
    if (!dizi.isRectangle()) return {};
    const QPDFObjectHandle::Rectangle r = dizi.getArrayAsRectangle();
    return {std::min(r.llx, r.urx), std::min(r.lly, r.ury), std::max(r.llx, r.urx), std::max(r.lly, r.ury)};
}

// The page box as the renderer takes it: the crop box within the media box, the media
// box when there is no usable crop box, US Letter when neither is usable.
Kutu sayfa_kutusu(QPDFPageObjectHelper& sayfa) {
    Kutu medya = kutu_oku(sayfa.getAttribute("/MediaBox", false));
    if (medya.bos()) medya = {0, 0, 612, 792};
    Kutu kirpma = kutu_oku(sayfa.getAttribute("/CropBox", false));
    if (kirpma.bos()) return medya;
    kirpma = {std::max(kirpma.x0, medya.x0), std::max(kirpma.y0, medya.y0), std::min(kirpma.x1, medya.x1),
              std::min(kirpma.y1, medya.y1)};
    return kirpma.bos() ? medya : kirpma;
}

int64_t icerik_uzunlugu(QPDFObjectHandle icerik) {
    std::vector<QPDFObjectHandle> akislar;
    if (icerik.isArray()) akislar = icerik.getArrayAsVector();
    else akislar.push_back(icerik);
    int64_t toplam = 0;
    for (auto& akis : akislar) {
        long long n = 0;
        if (!akis.isStream() || !akis.getDict().getKey("/Length").getValueAsInt(n)) return -1;
        toplam += n;
    }
    return toplam;
}

bool resim_var(QPDFObjectHandle xobjeler) {
    if (!xobjeler.isDictionary()) return false;
    for (const auto& anahtar : xobjeler.getKeys()) {
        if (resim_mi(xobjeler.getKey(anahtar))) return true;
    }
    return false;
}

void resim_olgulari(QPDFObjectHandle resim, SayfaOlgulari& olgu) {
    QPDFObjectHandle sozluk = resim.getDict();
    QPDFObjectHandle filtre = sozluk.getKey("/Filter");
    if (filtre.isName()) {
        olgu.filtre_sayisi = 1;
        olgu.filtre = filtre.getName().substr(1);
    } else if (filtre.isArray()) {
        olgu.filtre_sayisi = filtre.getArrayNItems();
        QPDFObjectHandle ilk = filtre.getArrayItem(0);
        if (ilk.isName()) olgu.filtre = ilk.getName().substr(1);
    }
    // /ColorTransform changes how the renderer converts the JPEG's colours.
    olgu.decode = !sozluk.getKey("/Decode").isNull() || !sozluk.getKey("/DecodeParms").isNull();
    olgu.katman = !sozluk.getKey("/OC").isNull();
    bool resim_maskesi = false;
    olgu.maske = !sozluk.getKey("/SMask").isNull() || !sozluk.getKey("/Mask").isNull() ||
                 (sozluk.getKey("/ImageMask").getValueAsBool(resim_maskesi) && resim_maskesi);
    QPDFObjectHandle uzay = sozluk.getKey("/ColorSpace");
    if (uzay.isNameAndEquals("/DeviceGray")) olgu.renk_bilesen = 1;
    else if (uzay.isNameAndEquals("/DeviceRGB")) olgu.renk_bilesen = 3;
    else if (uzay.isNameAndEquals("/DeviceCMYK")) olgu.renk_bilesen = 4;
}

}  // namespace

bool hizli_yol_uygun(const SayfaOlgulari& olgu) {
    if (olgu.notlar || olgu.nesne_sayisi != 1 || !olgu.resim || olgu.filtre_sayisi != 1) return false;
    if (!(olgu.b == 0 && olgu.c == 0 && olgu.a > 0 && olgu.d > 0)) return false;
    if (olgu.filtre != "DCTDecode") return false;
    const bool yan = olgu.donus == 1 || olgu.donus == 3;
    const double x = yan ? olgu.yukseklik : olgu.genislik;
    const double y = yan ? olgu.genislik : olgu.yukseklik;
    if (!(std::abs(olgu.a - x) < 0.02 * x && std::abs(olgu.d - y) < 0.02 * y)) return false;
    // Off by a translation, the image would leave part of the page white.
    if (!(std::abs(olgu.e - olgu.kutu_x) < 0.02 * x && std::abs(olgu.f - olgu.kutu_y) < 0.02 * y)) return false;
    if (olgu.decode || olgu.maske || olgu.katman) return false;
    return olgu.renk_bilesen == 1 || olgu.renk_bilesen == 3 || olgu.renk_bilesen == 4;
}

PdfOkuyucu::PdfOkuyucu(const platform::PdfGorunum& gorunum) : gorunum_(gorunum) {}
PdfOkuyucu::~PdfOkuyucu() = default;

std::unique_ptr<PdfOkuyucu> PdfOkuyucu::ac(const platform::PdfGorunum& gorunum) {
    // Without a header near the start qpdf would look for one through the whole file.
    std::string bas(1024, '\0');
    bas.resize(gorunum.oku(0, bas.data(), bas.size()));
    if (bas.find("%PDF-") == std::string::npos) return nullptr;
    std::unique_ptr<PdfOkuyucu> okuyucu(new PdfOkuyucu(gorunum));
    try {
        okuyucu->pdf_ = std::make_unique<QPDF>();
        okuyucu->pdf_->setSuppressWarnings(true);
        // Rebuilding a damaged cross-reference table reads the whole file; such a file
        // only loses the fast path.
        okuyucu->pdf_->setAttemptRecovery(false);
        okuyucu->pdf_->processInputSource(tov::okuma_kaynagi(std::make_unique<GorunumOkuyucusu>(gorunum), "PDF"));
        okuyucu->sayfa_adedi_ = static_cast<int>(okuyucu->pdf_->getAllPages().size());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
    return okuyucu;
}

bool PdfOkuyucu::jpeg_olabilir(const platform::PdfGorunum& gorunum) {
    static constexpr std::string_view kAd = "/DCTDecode";
    constexpr size_t kBlok = size_t{1} << 20;
    std::string blok(kBlok + kAd.size(), '\0');
    size_t tasinan = 0;  // the end of the last block, kept so that a name across two blocks counts
    for (uint64_t konum = 0; konum < gorunum.boyut(); konum += kBlok) {
        const size_t okunan = gorunum.oku(konum, blok.data() + tasinan, kBlok);
        if (okunan == 0) break;
        const std::string_view bakilan(blok.data(), tasinan + okunan);
        if (bakilan.find(kAd) != std::string_view::npos) return true;
        tasinan = std::min(bakilan.size(), kAd.size() - 1);
        std::memmove(blok.data(), bakilan.data() + bakilan.size() - tasinan, tasinan);
    }
    return false;
}

bool PdfOkuyucu::sayfa_olgulari(int sayfa_no, SayfaOlgulari& olgu, std::string& veri) {
    olgu = SayfaOlgulari();
    try {
        const std::vector<QPDFObjectHandle>& sayfalar = pdf_->getAllPages();
        if (sayfa_no < 0 || static_cast<size_t>(sayfa_no) >= sayfalar.size()) return false;
        QPDFPageObjectHelper sayfa(sayfalar[static_cast<size_t>(sayfa_no)]);
        QPDFObjectHandle sozluk = sayfa.getObjectHandle();
        QPDFObjectHandle kaynaklar = sayfa.getAttribute("/Resources", false);
        QPDFObjectHandle xobjeler = kaynaklar.isDictionary() ? kaynaklar.getKey("/XObject") : QPDFObjectHandle::newNull();
        if (!resim_var(xobjeler)) return false;  // a text page ends here, before anything costly
        const int64_t uzunluk = icerik_uzunlugu(sozluk.getKey("/Contents"));
        if (uzunluk < 0 || uzunluk > kEnUzunIcerik) return false;

        gorunum_.sayfa_boyutu(sayfa_no, olgu.genislik, olgu.yukseklik);
        olgu.donus = tov::gorunen_donme(sayfa.getAttribute("/Rotate", false)) / 90;
        const Kutu kutu = sayfa_kutusu(sayfa);
        const bool yan = olgu.donus % 2 == 1;
        const double w = yan ? kutu.y1 - kutu.y0 : kutu.x1 - kutu.x0;
        const double h = yan ? kutu.x1 - kutu.x0 : kutu.y1 - kutu.y0;
        if (std::abs(w - olgu.genislik) > 0.01 || std::abs(h - olgu.yukseklik) > 0.01) return false;
        olgu.kutu_x = kutu.x0;
        olgu.kutu_y = kutu.y0;
        QPDFObjectHandle notlar = sozluk.getKey("/Annots");
        olgu.notlar = notlar.isArray() && notlar.getArrayNItems() > 0;

        IcerikSayaci sayac(xobjeler);
        sayfa.parseContents(&sayac);
        olgu.nesne_sayisi = sayac.nesne_sayisi;
        if (!sayac.resim.isInitialized()) return true;
        olgu.resim = true;
        const Matris& m = sayac.resim_matrisi;
        olgu.a = m.a; olgu.b = m.b; olgu.c = m.c; olgu.d = m.d; olgu.e = m.e; olgu.f = m.f;
        resim_olgulari(sayac.resim, olgu);
        if (!hizli_yol_uygun(olgu)) return true;
        // Straight into `veri`: the stored bytes of a scanned page run to megabytes.
        veri.clear();
        long long uzunluk_ipucu = 0;
        if (sayac.resim.getDict().getKey("/Length").getValueAsInt(uzunluk_ipucu) && uzunluk_ipucu > 0 &&
            static_cast<uint64_t>(uzunluk_ipucu) <= gorunum_.boyut()) {
            veri.reserve(static_cast<size_t>(uzunluk_ipucu));
        }
        Pl_String boru("ham", nullptr, veri);
        return sayac.resim.pipeStreamData(&boru, nullptr, 0, qpdf_dl_none, true);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}
