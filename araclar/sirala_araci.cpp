#include "araclar/sirala_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Sayfa sıralama henüz kullanılamıyor.";

}  // namespace

std::string_view SiralaAraci::kimlik() const { return "sirala"; }
std::u16string SiralaAraci::baslik() const { return u"Sayfa Sırala"; }
std::u16string SiralaAraci::aciklama() const { return u"Sayfaları sürükleyip bırakarak yeniden sırala"; }
std::string_view SiralaAraci::simge() const { return "arrow-down-up"; }
std::u16string SiralaAraci::dugme_yazisi() const { return u"Sırayı Kaydet"; }

void SiralaAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool SiralaAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi SiralaAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

void SiralaAraci::secimi_sifirla() {}
void SiralaAraci::izgara_ciz(Uygulama&, ui::Dikd, const BelgeBilgisi&) {}
