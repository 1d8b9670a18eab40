#pragma once
// A tool for the shell's tests: it draws nothing, refuses when told to, and hands out the
// job the test gives it, counting what the application asked of it.

#include <functional>
#include <string>
#include <vector>

#include "araclar/arac.h"

class Uygulama;

struct SahteArac : Arac {
    std::u16string red;                  // non-empty: dogrula refuses with it
    std::function<IsIslevi()> is_yapici; // is_olustur's answer (it may throw)
    int is_olustur_sayisi = 0;
    int sonuc_kapandi_sayisi = 0;
    bool pdf = true;                     // pdf_alir's answer
    bool cok = false;                    // coklu's answer
    std::vector<std::vector<std::u16string>> eklenenler;  // every dosya_ekle's paths

    std::string_view kimlik() const override { return "sahte"; }
    std::u16string baslik() const override { return u"Sahte"; }
    std::u16string aciklama() const override { return u"Sınama aracı"; }
    std::string_view simge() const override { return "files"; }
    bool pdf_alir() const override { return pdf; }
    bool coklu() const override { return cok; }
    void dosya_ekle(AracOrtami&, const std::vector<std::u16string>& yollar) override {
        eklenenler.push_back(yollar);
    }
    bool dosya_var() const override { return true; }
    void alan_ciz(AracOrtami&, ui::Dikd) override {}
    void secenek_ciz(AracOrtami&, ui::Dikd&) override {}
    std::u16string dugme_yazisi() const override { return u"Başlat"; }
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(AracOrtami&, const std::u16string& cikti_klasoru) override;
    void sonuc_kapandi(AracOrtami&) override { ++sonuc_kapandi_sayisi; }
    void kapat(AracOrtami&) override {}
};

// Seven of them in the factory's order, shaped as the real ones: merge takes several
// PDFs, images to PDF several images, the rest one PDF.
void sahte_araclari_kur(Uygulama& uygulama);
SahteArac& sahte_arac(Uygulama& uygulama, int konum);
