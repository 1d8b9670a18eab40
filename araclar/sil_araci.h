#pragma once
// Sayfa Sil: deletes the marked pages and saves the rest as a new PDF. Pages are marked
// by clicking their thumbnails (Shift for a range), by a typed list of pages and ranges,
// or all odd or all even pages at once; at least one page must stay.

#include <cstdint>
#include <set>
#include <string>

#include "araclar/tek_belge.h"

class SilAraci : public TekBelge {
public:
    std::string_view kimlik() const override;
    std::u16string baslik() const override;
    std::u16string aciklama() const override;
    std::string_view simge() const override;
    void secenek_ciz(AracOrtami& ortam, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override;
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(AracOrtami& ortam, const std::u16string& cikti_klasoru) override;
    void ornek_ayarla(AracOrtami& ortam) override;  // every third page from the second
    void secimi_sifirla() override;
    void izgara_ciz(AracOrtami& ortam, ui::Dikd r, const BelgeBilgisi& bilgi) override;

    std::set<int32_t> silinecek;  // pages to delete, from 0: the tool's selection
    int32_t capa = -1;            // anchor of Shift-clicks; −1 none
    std::u16string aralik_metni;  // the page list typed in the panel
    std::u16string aralik_hatasi; // the sentence under the box; empty for none

private:
    // The typed list against n pages: its pages join the marks and the box empties, or
    // its sentence goes under the box and the text stays for correcting.
    void araligi_uygula(int32_t n);
};
