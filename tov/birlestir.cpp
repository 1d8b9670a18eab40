#include "tov/birlestir.h"

#include <qpdf/Constants.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "platform/sistem/bellek_ayari.h"
#include "platform/dosyalar/dosya_siniri.h"
#include "tov/belge.h"
#include "tov/donme.h"
#include "tov/hata.h"
#include "tov/rapor.h"

namespace tov {

namespace {

struct Kagit {
    double kisa;
    double uzun;
};

// A3, A4, A5 in points, for tur 1, 2, 3.
constexpr std::array<Kagit, 3> kKagitlar{{{841.89, 1190.55}, {595.28, 841.89}, {419.53, 595.28}}};

// An array element as a number; missing or not a number counts as 0.
double sayi(QPDFObjectHandle dizi, int sira) {
    if (!dizi.isArray() || sira >= dizi.getArrayNItems()) return 0.0;
    QPDFObjectHandle oge = dizi.getArrayItem(sira);
    return oge.isNumber() ? oge.getNumericValue() : 0.0;
}

// qpdf 11 draws anything but exactly 90, 180 or 270 as 0, so values are put into
// that form before fitting.
void donmeyi_duzelt(QPDFPageObjectHelper& sayfa) {
    QPDFObjectHandle sozluk = sayfa.getObjectHandle();
    if (!sozluk.hasKey("/Rotate")) return;
    QPDFObjectHandle donme = sozluk.getKey("/Rotate");
    const int gorunen = gorunen_donme(donme);
    if (!donme.isInteger() || donme.getIntValue() != gorunen)
        sozluk.replaceKey("/Rotate", QPDFObjectHandle::newInteger(gorunen));
}

// Replaces `eski` by a page of the chosen paper that draws it as a form, scaled to fit
// and centred.
void sayfayi_sigdir(QPDF& belge, QPDFPageDocumentHelper& sayfalar, QPDFPageObjectHelper& eski,
                    KagitAyari ayar) {
    // qpdf hands the form back as an indirect stream of the document already.
    QPDFObjectHandle form = eski.getFormXObjectForPage(true);
    QPDFObjectHandle kutu = form.getDict().getKey("/BBox");
    double genislik = std::fabs(sayi(kutu, 2) - sayi(kutu, 0));
    double yukseklik = std::fabs(sayi(kutu, 3) - sayi(kutu, 1));
    QPDFObjectHandle matris = form.getDict().getKey("/Matrix");
    // A quarter turn shows the box's height as the width.
    if (matris.isArray() && matris.getArrayNItems() == 6 &&
        std::fabs(sayi(matris, 1)) > std::fabs(sayi(matris, 0)))
        std::swap(genislik, yukseklik);

    double sayfa_genisligi = 0.0;
    double sayfa_yuksekligi = 0.0;
    kagit_boyutu(ayar, genislik, yukseklik, sayfa_genisligi, sayfa_yuksekligi);
    const QPDFObjectHandle::Rectangle alan(0.0, 0.0, sayfa_genisligi, sayfa_yuksekligi);
    const std::string icerik = eski.placeFormXObject(form, "/Fx0", alan, false, true, true);

    QPDFObjectHandle xnesneler = QPDFObjectHandle::newDictionary();
    xnesneler.replaceKey("/Fx0", form);
    QPDFObjectHandle kaynaklar = QPDFObjectHandle::newDictionary();
    kaynaklar.replaceKey("/XObject", xnesneler);
    QPDFObjectHandle yeni = QPDFObjectHandle::newDictionary();
    yeni.replaceKey("/Type", QPDFObjectHandle::newName("/Page"));
    yeni.replaceKey("/MediaBox", QPDFObjectHandle::newFromRectangle(alan));
    yeni.replaceKey("/Resources", kaynaklar);
    yeni.replaceKey("/Contents", belge.newStream(icerik));
    sayfalar.addPageAt(QPDFPageObjectHelper(belge.makeIndirectObject(yeni)), false, eski);
    sayfalar.removePage(eski);
}

// One distinct input: its pages as opened, and those of them the output holds already.
struct Kaynak {
    std::vector<QPDFPageObjectHelper> sayfalar;
    std::set<QPDFObjGen> eklenenler;
};

// Makes the first input's document the output's: its catalog holding only its page
// tree (its outlines, forms and names go, as every other input's do), a trailer
// without its /Info and /ID, so the writer gives the output an identifier of its own.
void ilk_girdiyi_hedef_yap(QPDF& belge) {
    QPDFObjectHandle katalog = belge.getRoot();
    for (const std::string& anahtar : katalog.getKeys())
        if (anahtar != "/Pages") katalog.removeKey(anahtar);
    katalog.replaceKey("/Type", QPDFObjectHandle::newName("/Catalog"));
    QPDFObjectHandle kuyruk = belge.getTrailer();
    for (const std::string& anahtar : kuyruk.getKeys())
        if (anahtar != "/Size" && anahtar != "/Root") kuyruk.removeKey(anahtar);
    // The last page taken out and put back makes the library flatten the tree as it
    // leaves copied pages: each page a kid of the root, with its inherited attributes
    // and its /Parent set, whatever the input's tree was like.
    QPDFPageDocumentHelper sayfalar(belge);
    QPDFPageObjectHelper son = sayfalar.getAllPages().back();
    sayfalar.removePage(son);
    sayfalar.addPage(son, false);
}

// Which input's damage made the library fail on the merged document: each input is
// merged alone the same way, fitted and written into nothing, until one fails. Only a
// failed merge pays for it. None failing alone gives an empty path.
std::u16string bozuk_girdi(const std::vector<std::u16string>& girdiler, KagitAyari ayar, const Rapor& rapor) {
    Rapor sessiz;
    sessiz.iptal = rapor.iptal;
    for (const std::u16string& girdi : girdiler) {
        try {
            QPDF tek;
            tek.setSuppressWarnings(true);
            tek.emptyPDF();
            QPDFPageDocumentHelper tek_sayfalari(tek);
            {
                const std::unique_ptr<QPDF> belge = belge_ac(girdi);
                for (auto& sayfa : QPDFPageDocumentHelper(*belge).getAllPages()) tek_sayfalari.addPage(sayfa, false);
            }
            kagida_sigdir(tek, ayar, sessiz, 0.0, 0.0);
            yazmayi_dene(tek, sessiz);
        } catch (const Hata&) {
            throw;
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception&) {
            return girdi;
        }
    }
    return {};
}

}  // namespace

void kagit_boyutu(KagitAyari ayar, double genislik, double yukseklik,
                  double& sayfa_genisligi, double& sayfa_yuksekligi) {
    if (ayar.tur == 0) {
        sayfa_genisligi = genislik;
        sayfa_yuksekligi = yukseklik;
        return;
    }
    const Kagit k = kKagitlar.at(static_cast<size_t>(ayar.tur) - 1);
    const bool yatay = ayar.yon == 2 || (ayar.yon == 0 && genislik > yukseklik);
    sayfa_genisligi = yatay ? k.uzun : k.kisa;
    sayfa_yuksekligi = yatay ? k.kisa : k.uzun;
}

void kagida_sigdir(QPDF& belge, KagitAyari ayar, Rapor& rapor, double taban, double aralik) {
    if (ayar.tur == 0) return;
    QPDFPageDocumentHelper sayfalar(belge);
    // Inherited /Rotate values come down to the pages, where flattening and the
    // form making read them.
    sayfalar.pushInheritedAttributesToPage();
    std::vector<QPDFPageObjectHelper> liste = sayfalar.getAllPages();
    for (auto& sayfa : liste) donmeyi_duzelt(sayfa);
    // Visible appearances become page content so that they move to the new pages.
    sayfalar.flattenAnnotations(0, an_invisible | an_hidden);
    const size_t adet = liste.size();
    for (size_t i = 0; i < adet; ++i) {
        rapor.iptal_denetle();
        sayfayi_sigdir(belge, sayfalar, liste[i], ayar);
        rapor.bildir(taban + static_cast<double>(i + 1) * aralik / static_cast<double>(adet));
    }
}

int32_t birlestir(const std::vector<std::u16string>& girdiler, const std::u16string& cikti,
                  KagitAyari ayar, Rapor& rapor) {
    if (girdiler.empty()) throw Hata("PDF seçilmedi.");
    // Pages copied from an input are read from its file while the output is written: the
    // copies keep that file open until the save, so thousands of inputs need as many files.
    platform::acik_dosya_sinirini_yukselt();
    const platform::IsBellekAyari bellek(platform::kucuk_bloklari_hemen_birlestir);
    rapor.iptal_denetle();
    // The inputs' sources stay until the save, which reads the pages from them.
    Girdiler okunan;
    // The output is built in the first input's own document, so that its pages are never
    // copied (a third of a merge's time and memory). An encrypted one would make the
    // output encrypted: then every input's pages are copied into an empty document.
    std::unique_ptr<QPDF> hedef = okunan.ac(girdiler[0], rapor);
    const bool ilkte = !hedef->isEncrypted();
    if (ilkte) {
        okurken(girdiler[0], okunan, [&] { ilk_girdiyi_hedef_yap(*hedef); });
    } else {
        hedef = std::make_unique<QPDF>();
        hedef->setSuppressWarnings(true);
        hedef->emptyPDF();
    }
    QPDFPageDocumentHelper hedef_sayfalari(*hedef);
    // One document per distinct path. The copies hold on to the inputs' files, not to
    // their parsed objects: those are freed together once every page is copied, before
    // the fitting and the save. Freed one input at a time between the copies, they made
    // the allocator's reuse cost a quarter of the merge. Declared after the target, so
    // they go first on a failure.
    std::map<std::u16string, Kaynak> kaynaklar;
    std::vector<std::unique_ptr<QPDF>> acik_girdiler;
    const double adet = static_cast<double>(girdiler.size());
    int32_t sayfa_adedi = 0;
    for (size_t i = 0; i < girdiler.size(); ++i) {
        rapor.iptal_denetle();
        okurken(girdiler[i], okunan, [&] {
            auto [yer, yeni] = kaynaklar.try_emplace(girdiler[i]);
            Kaynak& kaynak = yer->second;
            if (yeni && i == 0 && ilkte) {  // its pages are the target's already
                kaynak.sayfalar = hedef_sayfalari.getAllPages();
                for (auto& sayfa : kaynak.sayfalar) kaynak.eklenenler.insert(sayfa.getObjectHandle().getObjGen());
                sayfa_adedi += static_cast<int32_t>(kaynak.sayfalar.size());
                return;
            }
            if (yeni) {
                acik_girdiler.push_back(okunan.ac(girdiler[i], rapor));
                kaynak.sayfalar = QPDFPageDocumentHelper(*acik_girdiler.back()).getAllPages();
            }
            for (QPDFPageObjectHelper sayfa : kaynak.sayfalar) {
                rapor.iptal_denetle();  // copying a long input's pages takes a second
                // A page given again gets a page dictionary of its own, sharing the first
                // one's contents and resources: a page may stand in the tree only once.
                if (!kaynak.eklenenler.insert(sayfa.getObjectHandle().getObjGen()).second)
                    sayfa = sayfa.shallowCopyPage();
                hedef_sayfalari.addPage(sayfa, false);
                ++sayfa_adedi;
            }
        });
        rapor.bildir(static_cast<double>(i + 1) * 0.3 / adet);
    }
    acik_girdiler.clear();
    // From here on the pages of all inputs are in one document: a failure of the
    // library is a changed input's, or else blamed on the input that fails alone.
    kutuphane_hatasinda(
        [&] {
            kagida_sigdir(*hedef, ayar, rapor, 0.3, 0.1);
            rapor.iptal_denetle();
            kaydet(*hedef, cikti, rapor, 0.4, 0.6, false, okunan);
        },
        [&](const std::exception& e) {
            okunan.denetle();
            const std::u16string suclu = bozuk_girdi(girdiler, ayar, rapor);
            if (!suclu.empty()) okuma_hatasi(suclu, e);
        });
    return sayfa_adedi;
}

}  // namespace tov
