#pragma once
// Sayfa Döndür: turns pages by quarter turns and saves the document as a new PDF. Each
// page carries its own turn; the buttons turn the selected pages, or every page while
// nothing is selected, and a double-click on a thumbnail turns that page by 90°.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "araclar/tek_belge.h"

class DondurAraci : public TekBelge {
public:
    std::string_view kimlik() const override;
    std::u16string baslik() const override;
    std::u16string aciklama() const override;
    std::string_view simge() const override;
    void secenek_ciz(AracOrtami& ortam, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override;
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(AracOrtami& ortam, const std::u16string& cikti_klasoru) override;
    void tumunu_sec(AracOrtami& ortam) override;
    void ornek_ayarla(AracOrtami& ortam) override;  // every page a quarter turn clockwise
    void secimi_sifirla() override;
    void sayfa_sayisi_ayarla(int sayfa_sayisi) override;  // n zeros when the count changed
    void izgara_ciz(AracOrtami& ortam, ui::Dikd r, const BelgeBilgisi& bilgi) override;

    // Adds `aci` degrees to the selected pages, or to every page while none is selected.
    void dondur(int32_t aci);
    // Pages whose turn is not a whole number of full turns.
    int32_t donen_sayisi() const;

    // Each page's clockwise turn, summed as pressed and kept modulo 360 with the sign of
    // the sum (−90 stays −90, so its thumbnail turns back the way it went; 360 is 0).
    std::vector<int32_t> acilar;
    std::set<int32_t> secili;  // selected pages, from 0
    int32_t capa = -1;         // anchor of Shift-clicks; −1 none
};

// 0, 90, 180 or 270 for a turn in quarter turns: −90 is 270, 360 is 0.
int32_t normal_aci(int32_t aci);
