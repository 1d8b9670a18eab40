#pragma once
// PDF Böl: splits a PDF by ranges, every N pages or page by page.

#include "araclar/tek_belge.h"

class BolAraci : public TekBelge {
public:
    std::string_view kimlik() const override;
    std::u16string baslik() const override;
    std::u16string aciklama() const override;
    std::string_view simge() const override;
    void secenek_ciz(Uygulama& uygulama, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override;
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(Uygulama& uygulama, const std::u16string& cikti_klasoru) override;
    void secimi_sifirla() override;
    void izgara_ciz(Uygulama& uygulama, ui::Dikd r, const BelgeBilgisi& bilgi) override;
};
