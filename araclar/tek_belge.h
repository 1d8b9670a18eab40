#pragma once
// The base of the five tools that work on one PDF shown as a grid of page thumbnails
// (delete, rotate, reorder, split, compress): the document, its intake, and the main
// area (the drop zone, or the document's card above the tool's page grid).
//
// The document's facts are never kept: every frame asks the preview service for the
// record of `yol`, whose page count counts only when it is ready and carries no error.

#include <cstdint>
#include <string>
#include <vector>

#include "araclar/arac.h"
#include "araclar/sayfa_izgarasi.h"
#include "onizleme/belge_bilgisi.h"

class TekBelge : public Arac {
public:
    bool coklu() const override { return false; }
    // The first path, unless it is the open one; more than one path gets a toast.
    void dosya_ekle(AracOrtami& ortam, const std::vector<std::u16string>& yollar) override;
    bool dosya_var() const override;
    void alan_ciz(AracOrtami& ortam, ui::Dikd r) override;
    void sonuc_kapandi(AracOrtami& ortam) override;  // secimi_sifirla
    void kapat(AracOrtami& ortam) override;

    // Clears the page selection, its anchor, typed inputs and the per-page working lists.
    virtual void secimi_sifirla() = 0;
    // The document's page count became known or changed; default nothing.
    virtual void sayfa_sayisi_ayarla(int sayfa_sayisi);
    // Draws the page grid with the tool's marks and applies its clicks.
    virtual void izgara_ciz(AracOrtami& ortam, ui::Dikd r, const BelgeBilgisi& bilgi) = 0;

    std::u16string yol;              // the open PDF; empty: no document
    IzgaraDurumu izgara;             // the page grid's gesture state between frames
    std::vector<int32_t> sayfalar;   // the pages the grid shows, 0..n-1

protected:
    // The page count of the open document now (0 while unknown or unreadable), asked from
    // the preview service; it is also kept for dogrula, which has no application to ask.
    int32_t sayfa_adedi(AracOrtami& ortam);
    // The count as last asked; 0 while unknown. A tool refuses to start on it.
    int32_t bilinen_sayfa_adedi() const { return bilinen_sayfa_adedi_; }
    // sayfalar = 0..n-1 whenever its length is not n.
    void sayfalari_esitle(int32_t n);

private:
    int32_t bilinen_sayfa_adedi_ = 0;
};

// The page count a record vouches for: its count when ready without error, else 0.
int32_t gecerli_sayfa_adedi(const BelgeBilgisi& bilgi);
