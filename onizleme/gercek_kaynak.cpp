#include "onizleme/onizleme_kaynagi.h"

#include "onizleme/pdf_sayfalari.h"
#include "onizleme/resim_onizleme.h"
#include "platform/sistem/sistem.h"

#include <algorithm>

namespace {

class GercekBelge : public OnizlemeBelgesi {
public:
    explicit GercekBelge(std::unique_ptr<PdfiumBelge> belge) : belge_(std::move(belge)) {}
    int32_t sayfa_sayisi() override { return pdf_sayfa_sayisi(*belge_); }
    std::pair<double, double> sayfa_boyutu(int32_t sayfa) override {
        std::pair<double, double> boyut{0, 0};
        pdf_sayfa_boyutu(*belge_, sayfa, boyut.first, boyut.second);
        return boyut;
    }
    SayfaGoruntusu sayfa_ciz(int32_t sayfa, int32_t kutu) override {
        return ::sayfa_ciz(*belge_, sayfa, kutu, kutu, 0);
    }

private:
    std::unique_ptr<PdfiumBelge> belge_;
};

class GercekKaynak : public OnizlemeKaynagi {
public:
    explicit GercekKaynak(std::unique_ptr<platform::PdfMotoru> motor) : motor_(std::move(motor)) {}
    std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string& yol) override {
        return std::make_unique<GercekBelge>(::pdf_ac(yol, *motor_));
    }
    bool resim_bilgisi(const std::u16string& yol, int32_t& genislik, int32_t& yukseklik) override {
        return ::resim_bilgisi(yol, genislik, yukseklik);
    }
    SayfaGoruntusu resim_onizleme(const std::u16string& yol, int32_t kutu) override {
        return ::resim_onizleme(yol, kutu);
    }
    // Each worker draws in a helper process of its own (and reads images on its own), so
    // the pages of a screen are drawn side by side; two to four of them leave processors
    // for the window and the jobs.
    size_t es_zamanli_cagri() const override {
        return std::clamp<size_t>(platform::kullanilabilir_islemci_sayisi() / 2, 2, 4);
    }
    void durdur() override { motor_->durdur(); }

private:
    std::unique_ptr<platform::PdfMotoru> motor_;
};

}  // namespace

std::unique_ptr<OnizlemeKaynagi> gercek_kaynak(std::unique_ptr<platform::PdfMotoru> motor) {
    if (!motor) motor = std::make_unique<platform::PdfMotoru>();
    return std::make_unique<GercekKaynak>(std::move(motor));
}
