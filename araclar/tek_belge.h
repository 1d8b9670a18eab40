#pragma once
// The base of the five tools that work on one PDF shown as a grid of page thumbnails
// (delete, rotate, reorder, split, compress).

#include "araclar/arac.h"
#include "onizleme/belge_bilgisi.h"

class TekBelge : public Arac {
public:
    bool coklu() const override { return false; }
    void dosya_ekle(Uygulama& uygulama, const std::vector<std::u16string>& yollar) override;
    bool dosya_var() const override;
    void alan_ciz(Uygulama& uygulama, ui::Dikd r) override;
    void sonuc_kapandi(Uygulama& uygulama) override;  // secimi_sifirla
    void kapat(Uygulama& uygulama) override;

    // Clears the page selection, its anchor, typed inputs and the per-page working lists.
    virtual void secimi_sifirla() = 0;
    // The document's page count became known or changed; default nothing.
    virtual void sayfa_sayisi_ayarla(int sayfa_sayisi);
    // Draws the page grid with the tool's marks and applies its clicks.
    virtual void izgara_ciz(Uygulama& uygulama, ui::Dikd r, const BelgeBilgisi& bilgi) = 0;
};
