#include "araclar/bol_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Bölme henüz kullanılamıyor.";

}  // namespace

std::string_view BolAraci::kimlik() const { return "bol"; }
std::u16string BolAraci::baslik() const { return u"PDF Böl"; }
std::u16string BolAraci::aciklama() const { return u"Aralığa göre, her N sayfada bir veya sayfa sayfa ayır"; }
std::string_view BolAraci::simge() const { return "scissors"; }
std::u16string BolAraci::dugme_yazisi() const { return u"Böl ve Kaydet"; }

void BolAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool BolAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi BolAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

void BolAraci::secimi_sifirla() {}
void BolAraci::izgara_ciz(Uygulama&, ui::Dikd, const BelgeBilgisi&) {}
