#pragma once
// Sayfa Sırala: puts the pages in a new order and saves them so as a new PDF. Pages are
// dragged, one or the whole selection, or the selection is moved by the panel's buttons;
// each thumbnail keeps its number in the input, so the user sees where it came from.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "araclar/tek_belge.h"

class SiralaAraci : public TekBelge {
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
    void ornek_ayarla(AracOrtami& ortam) override;  // the order reversed
    void secimi_sifirla() override;
    void sayfa_sayisi_ayarla(int sayfa_sayisi) override;  // 0..n-1 when the count changed
    void izgara_ciz(AracOrtami& ortam, ui::Dikd r, const BelgeBilgisi& bilgi) override;

    // Moves the selected positions, as one block in ascending order, so that the block
    // starts after the first `hedef` unselected entries; the block stays selected.
    void secilenleri_tasi(int32_t hedef);
    bool degisti() const;  // sira is not 0, 1, ..., n-1

    std::vector<int32_t> sira;  // for each position, the input page (from 0) shown there
    std::set<int32_t> secili;   // selected positions (not pages)
    int32_t capa = -1;          // anchor of Shift-clicks; −1 none
};
