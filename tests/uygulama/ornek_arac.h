#pragma once
// A tool whose answers the test sets and whose calls it counts, for driving the screens.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "araclar/arac.h"

struct OrnekArac : Arac {
    std::string_view kimlik_ = "sil";
    std::u16string baslik_ = u"Sayfa Sil";
    std::u16string aciklama_ = u"Seçtiğin sayfaları sil, kalanları yeni PDF olarak kaydet";
    std::string_view simge_ = "file-minus";
    bool pdf_alir_ = true;
    bool coklu_ = false;
    std::u16string dugme_yazisi_ = u"Sayfaları Sil ve Kaydet";
    std::u16string red_;  // dogrula's reason; empty means ready

    // What the screens did with it.
    std::vector<std::vector<std::u16string>> eklenenler;
    std::vector<ui::Dikd> alanlar;     // main areas drawn
    std::vector<ui::Dikd> secenekler;  // options rectangles drawn
    int sonuc_kapandi_sayisi = 0;
    int tumunu_sec_sayisi = 0;

    std::string_view kimlik() const override { return kimlik_; }
    std::u16string baslik() const override { return baslik_; }
    std::u16string aciklama() const override { return aciklama_; }
    std::string_view simge() const override { return simge_; }
    bool pdf_alir() const override { return pdf_alir_; }
    bool coklu() const override { return coklu_; }
    void dosya_ekle(AracOrtami&, const std::vector<std::u16string>& yollar) override {
        eklenenler.push_back(yollar);
    }
    bool dosya_var() const override { return !eklenenler.empty(); }
    void alan_ciz(AracOrtami&, ui::Dikd r) override { alanlar.push_back(r); }
    void secenek_ciz(AracOrtami&, ui::Dikd& r) override { secenekler.push_back(r); }
    std::u16string dugme_yazisi() const override { return dugme_yazisi_; }
    bool dogrula(std::u16string& hata) const override {
        hata = red_;
        return red_.empty();
    }
    IsIslevi is_olustur(AracOrtami&, const std::u16string&) override {
        return [](tov::Rapor&) { return IsSonucu{}; };
    }
    void sonuc_kapandi(AracOrtami&) override { ++sonuc_kapandi_sayisi; }
    void kapat(AracOrtami&) override { eklenenler.clear(); }
    void tumunu_sec(AracOrtami&) override { ++tumunu_sec_sayisi; }
};

// The seven tools in the factory's order, with their real ids, titles and icons.
std::vector<OrnekArac*> yedi_arac_koy(std::vector<std::unique_ptr<Arac>>& araclar);
