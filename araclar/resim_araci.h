#pragma once
// "JPG / PNG → PDF": one new PDF with a page per image of the list, in list order, on
// the images' own size or on a paper size, with an optional margin.

#include <string>
#include <vector>

#include "araclar/coklu_dosya.h"

class ResimAraci : public CokluDosya {
public:
    std::string_view kimlik() const override { return "resim"; }
    std::u16string baslik() const override { return u"JPG / PNG → PDF"; }
    std::u16string aciklama() const override { return u"Resimleri kalite kaybı olmadan tek PDF'te topla"; }
    std::string_view simge() const override { return "file-image"; }
    bool pdf_alir() const override { return false; }
    void secenek_ciz(AracOrtami& u, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override { return u"PDF Oluştur"; }
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(AracOrtami& u, const std::u16string& klasor) override;
    std::u16string bos_baslik() const override { return u"Resimleri buraya bırakın"; }
    std::u16string bos_ipucu() const override { return u"JPG, PNG, BMP, GIF, TIFF — her resim bir sayfa olur"; }
    std::vector<std::u16string> ozet(AracOrtami& u, uint64_t toplam_bayt) const override;

    int32_t kenar = 0;  // margin as shown: 0 none, 1 "5 mm", 2 "10 mm"
};

// The images job on copies of its inputs: writes "ResimdenPDF_<time>.pdf" into `klasor`.
// kenar 1 is 5 mm, 2 is 10 mm, anything else none.
IsIslevi resim_isi(std::u16string klasor, std::vector<std::u16string> resimler, tov::KagitAyari kagit, int32_t kenar);
