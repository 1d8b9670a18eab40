#pragma once
// "PDF Birleştir": the PDFs of the list, in list order, joined into one new PDF, on
// their own page sizes or fitted onto one paper size.

#include <string>
#include <vector>

#include "araclar/coklu_dosya.h"

class BirlestirAraci : public CokluDosya {
public:
    std::string_view kimlik() const override { return "birlestir"; }
    std::u16string baslik() const override { return u"PDF Birleştir"; }
    std::u16string aciklama() const override { return u"PDF'leri istediğin sırayla tek dosyada birleştir"; }
    std::string_view simge() const override { return "files"; }
    void secenek_ciz(AracOrtami& u, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override { return u"Birleştir ve Kaydet"; }
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(AracOrtami& u, const std::u16string& klasor) override;
    std::u16string bos_baslik() const override { return u"Birleştirilecek PDF'leri buraya bırakın"; }
    std::u16string bos_ipucu() const override {
        return u"En az 2 dosya; sırayı sonra sürükleyerek değiştirebilirsiniz";
    }
    std::vector<std::u16string> ozet(AracOrtami& u, uint64_t toplam_bayt) const override;
};

// The merge job on copies of its inputs: writes "Birlestir_<time>.pdf" into `klasor`.
IsIslevi birlestirme_isi(std::u16string klasor, std::vector<std::u16string> girdiler, tov::KagitAyari kagit);
