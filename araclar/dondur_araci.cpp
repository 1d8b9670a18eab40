#include "araclar/dondur_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Sayfa döndürme henüz kullanılamıyor.";

}  // namespace

std::string_view DondurAraci::kimlik() const { return "dondur"; }
std::u16string DondurAraci::baslik() const { return u"Sayfa Döndür"; }
std::u16string DondurAraci::aciklama() const { return u"Tüm veya seçili sayfaları 90° / 180° döndür"; }
std::string_view DondurAraci::simge() const { return "rotate-cw"; }
std::u16string DondurAraci::dugme_yazisi() const { return u"Döndür ve Kaydet"; }

void DondurAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool DondurAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi DondurAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

void DondurAraci::secimi_sifirla() {}
void DondurAraci::izgara_ciz(Uygulama&, ui::Dikd, const BelgeBilgisi&) {}
