#pragma once
// PDF Sıkıştır: writes a smaller copy of one PDF at one of three levels, its colour
// images optionally turned gray. The grid only shows the pages.

#include <cstdint>
#include <string>

#include "araclar/tek_belge.h"
#include "tov/sikistir.h"

class SikistirAraci : public TekBelge {
public:
    std::string_view kimlik() const override;
    std::u16string baslik() const override;
    std::u16string aciklama() const override;
    std::string_view simge() const override;
    void secenek_ciz(AracOrtami& ortam, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override;
    bool dogrula(std::u16string& hata) const override;  // only asks for a document
    IsIslevi is_olustur(AracOrtami& ortam, const std::u16string& cikti_klasoru) override;
    void secimi_sifirla() override;  // nothing: the level and gray outlive documents and jobs
    void izgara_ciz(AracOrtami& ortam, ui::Dikd r, const BelgeBilgisi& bilgi) override;

    int32_t duzey = 1;  // 0 "Hafif", 1 "Önerilen", 2 "Güçlü"
    bool gri = false;   // "Gri tonlamaya çevir"
};

// The core's settings for a level (any level but 0 and 1 is 2) and the gray switch.
tov::SikistirmaAyari sikistirma_ayari(int32_t duzey, bool gri);
