#include "tov/sayfa_islemleri.h"

#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <set>

#include "tov/belge.h"
#include "tov/donme.h"
#include "tov/hata.h"

namespace tov {

namespace {

int32_t sayfa_adedi(QPDF& belge) { return static_cast<int32_t>(belge.getAllPages().size()); }

bool sayfa_no_gecerli(int32_t no, int32_t adet) { return no >= 0 && no < adet; }

// The last step of reorder, delete and rotate: the save is the whole job.
void tek_parca_kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, const Girdiler& okunan) {
    rapor.iptal_denetle();
    kaydet(belge, cikti, rapor, 0.0, 1.0, false, okunan);
}

// Indirect annotations of a page.
std::vector<QPDFObjGen> notlari(QPDFObjectHandle sayfa) {
    std::vector<QPDFObjGen> sonuc;
    QPDFObjectHandle notlar = sayfa.getKey("/Annots");
    if (!notlar.isArray()) return sonuc;
    for (const auto& n : notlar.aitems())
        if (n.isIndirect()) sonuc.push_back(n.getObjGen());
    return sonuc;
}

// Outlines, named destinations, links and form fields may still point at pages that
// left the page tree, and the writer writes whatever is reachable. Replacing such a
// page (and its annotations no kept page shares) by null cuts them all at once.
void birakilanlari_kes(QPDF& belge, const std::vector<QPDFPageObjectHelper>& onceki,
                       const std::vector<QPDFPageObjectHelper>& kalan) {
    std::set<QPDFObjGen> korunan;
    for (const auto& s : kalan) {
        korunan.insert(s.getObjectHandle().getObjGen());
        for (const auto& og : notlari(s.getObjectHandle())) korunan.insert(og);
    }
    std::set<QPDFObjGen> kesilecek;
    for (const auto& s : onceki) {
        const QPDFObjGen og = s.getObjectHandle().getObjGen();
        if (korunan.count(og) != 0) continue;
        kesilecek.insert(og);
        for (const auto& n : notlari(s.getObjectHandle()))
            if (korunan.count(n) == 0) kesilecek.insert(n);
    }
    for (const auto& og : kesilecek) belge.replaceObject(og, QPDFObjectHandle::newNull());
}

// The parts of bol, one by one, then all of them named.
void parcalari_kaydet(const std::vector<QPDFPageObjectHelper>& sayfalar,
                      const std::vector<std::vector<int32_t>>& gruplar, const std::vector<std::u16string>& ciktilar,
                      Rapor& rapor, TopluKayit& kayit) {
    const double g = static_cast<double>(gruplar.size());
    for (size_t i = 0; i < gruplar.size(); ++i) {
        rapor.iptal_denetle();
        QPDF parca;
        parca.setSuppressWarnings(true);
        parca.emptyPDF();
        QPDFPageDocumentHelper parca_sayfalari(parca);
        // qpdf copies each page with what it refers to, but never crosses into
        // another page (a link's target page stays behind).
        for (int32_t no : gruplar[i]) {
            rapor.iptal_denetle();  // a part may hold every page
            parca_sayfalari.addPage(sayfalar[static_cast<size_t>(no)], false);
        }
        kayit.ekle(parca, ciktilar[i], rapor, static_cast<double>(i) / g, 1.0 / g);
    }
    kayit.bitir(rapor);
}

}  // namespace

void sayfalari_diz(QPDF& belge, const std::vector<int32_t>& sira) {
    QPDFPageDocumentHelper sayfalar(belge);
    const std::vector<QPDFPageObjectHelper> onceki = sayfalar.getAllPages();
    std::vector<QPDFPageObjectHelper> yeni;
    yeni.reserve(sira.size());
    // Every index is checked before the page tree changes.
    for (int32_t no : sira) yeni.push_back(onceki.at(static_cast<size_t>(no)));
    for (auto& s : onceki) sayfalar.removePage(s);
    for (auto& s : yeni) sayfalar.addPage(s, false);
    birakilanlari_kes(belge, onceki, yeni);
}

void sayfalari_sirala(const std::u16string& girdi, const std::vector<int32_t>& sira,
                      const std::u16string& cikti, Rapor& rapor) {
    Girdiler okunan;
    okurken(girdi, okunan, [&] {
        auto belge = okunan.ac(girdi, rapor);
        const int32_t n = sayfa_adedi(*belge);
        std::vector<int32_t> sirali = sira;
        std::sort(sirali.begin(), sirali.end());
        bool gecerli = static_cast<int32_t>(sirali.size()) == n;
        for (int32_t i = 0; gecerli && i < n; ++i) gecerli = sirali[static_cast<size_t>(i)] == i;
        if (!gecerli) throw Hata("Sayfa sırası geçersiz.");
        sayfalari_diz(*belge, sira);
        tek_parca_kaydet(*belge, cikti, rapor, okunan);
    });
}

void sayfalari_sil(const std::u16string& girdi, const std::vector<int32_t>& silinecek,
                   const std::u16string& cikti, Rapor& rapor) {
    Girdiler okunan;
    okurken(girdi, okunan, [&] {
        auto belge = okunan.ac(girdi, rapor);
        const int32_t n = sayfa_adedi(*belge);
        const std::set<int32_t> kume(silinecek.begin(), silinecek.end());
        if (kume.empty()) throw Hata("Silinecek sayfa seçilmedi.");
        if (!sayfa_no_gecerli(*kume.begin(), n) || !sayfa_no_gecerli(*kume.rbegin(), n))
            throw Hata("Sayfa numarası geçersiz.");
        if (static_cast<int32_t>(kume.size()) >= n)
            throw Hata("Tüm sayfalar silinemez; en az 1 sayfa kalmalı.");
        std::vector<int32_t> kalan;
        for (int32_t i = 0; i < n; ++i)
            if (kume.count(i) == 0) kalan.push_back(i);
        sayfalari_diz(*belge, kalan);
        tek_parca_kaydet(*belge, cikti, rapor, okunan);
    });
}

void sayfalari_dondur(const std::u16string& girdi, const std::vector<int32_t>& acilar,
                      const std::u16string& cikti, Rapor& rapor) {
    Girdiler okunan;
    okurken(girdi, okunan, [&] {
        auto belge = okunan.ac(girdi, rapor);
        std::vector<QPDFPageObjectHelper> sayfalar = QPDFPageDocumentHelper(*belge).getAllPages();
        if (acilar.size() != sayfalar.size()) throw Hata("Döndürme bilgisi sayfa sayısıyla uyuşmuyor.");
        bool donen_var = false;
        for (size_t i = 0; i < sayfalar.size(); ++i) {
            const int32_t a = ((acilar[i] % 360) + 360) % 360;
            if (a % 90 != 0) throw Hata("Döndürme açısı 90'ın katı olmalı.");
            if (a == 0) continue;
            // The present rotation, inherited or not, as the viewer shows it: qpdf 11
            // keeps a negative, oversized or fractional /Rotate as it is.
            const int eski = gorunen_donme(sayfalar[i].getAttribute("/Rotate", false));
            sayfalar[i].rotatePage((eski + a) % 360, false);
            donen_var = true;
        }
        if (!donen_var) throw Hata("Döndürülecek sayfa seçilmedi.");
        tek_parca_kaydet(*belge, cikti, rapor, okunan);
    });
}

void bol(const std::u16string& girdi, const std::vector<std::vector<int32_t>>& gruplar,
         const std::vector<std::u16string>& ciktilar, Rapor& rapor, const std::u16string& yeni_klasor) {
    if (gruplar.empty() || gruplar.size() != ciktilar.size()) throw Hata("Bölme bilgisi geçersiz.");
    Girdiler okunan;
    okurken(girdi, okunan, [&] {
        auto belge = okunan.ac(girdi, rapor);
        const std::vector<QPDFPageObjectHelper> sayfalar = QPDFPageDocumentHelper(*belge).getAllPages();
        const auto n = static_cast<int32_t>(sayfalar.size());
        for (const auto& grup : gruplar) {
            if (grup.empty()) throw Hata("Boş sayfa grubu.");
            for (int32_t no : grup)
                if (!sayfa_no_gecerli(no, n)) throw Hata("Sayfa numarası geçersiz.");
        }
        // The parts are new files: they reach the disk together, not one sync each.
        TopluKayit kayit(okunan, yeni_klasor);
        try {
            parcalari_kaydet(sayfalar, gruplar, ciktilar, rapor, kayit);
        } catch (...) {
            // A new folder holds all the parts or nothing.
            if (!yeni_klasor.empty()) kayit.geri_al();
            throw;
        }
    });
}

}  // namespace tov
