#include "araclar/sil_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Sayfa silme henüz kullanılamıyor.";

}  // namespace

std::string_view SilAraci::kimlik() const { return "sil"; }
std::u16string SilAraci::baslik() const { return u"Sayfa Sil"; }
std::u16string SilAraci::aciklama() const { return u"Seçtiğin sayfaları sil, kalanları yeni PDF olarak kaydet"; }
std::string_view SilAraci::simge() const { return "file-minus"; }
std::u16string SilAraci::dugme_yazisi() const { return u"Sayfaları Sil ve Kaydet"; }

void SilAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool SilAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi SilAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

void SilAraci::secimi_sifirla() {}
void SilAraci::izgara_ciz(Uygulama&, ui::Dikd, const BelgeBilgisi&) {}
