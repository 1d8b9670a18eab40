#pragma once
// PDF Birleştir: merges PDFs in the order listed into one file.

#include "araclar/coklu_dosya.h"

class BirlestirAraci : public CokluDosya {
public:
    std::string_view kimlik() const override;
    std::u16string baslik() const override;
    std::u16string aciklama() const override;
    std::string_view simge() const override;
    void secenek_ciz(Uygulama& uygulama, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override;
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(Uygulama& uygulama, const std::u16string& cikti_klasoru) override;
    std::u16string bos_baslik() const override;
    std::u16string bos_ipucu() const override;
    std::u16string ozet(Uygulama& uygulama, std::uint64_t toplam_bayt) const override;
};
