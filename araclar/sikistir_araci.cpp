#include "araclar/sikistir_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Sıkıştırma henüz kullanılamıyor.";

}  // namespace

std::string_view SikistirAraci::kimlik() const { return "sikistir"; }
std::u16string SikistirAraci::baslik() const { return u"PDF Sıkıştır"; }
std::u16string SikistirAraci::aciklama() const { return u"Resimleri optimize ederek dosya boyutunu küçült"; }
std::string_view SikistirAraci::simge() const { return "shrink"; }
std::u16string SikistirAraci::dugme_yazisi() const { return u"Sıkıştır ve Kaydet"; }

void SikistirAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool SikistirAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi SikistirAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

void SikistirAraci::secimi_sifirla() {}
void SikistirAraci::izgara_ciz(Uygulama&, ui::Dikd, const BelgeBilgisi&) {}
