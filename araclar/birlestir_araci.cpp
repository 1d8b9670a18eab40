#include "araclar/birlestir_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Birleştirme henüz kullanılamıyor.";

}  // namespace

std::string_view BirlestirAraci::kimlik() const { return "birlestir"; }
std::u16string BirlestirAraci::baslik() const { return u"PDF Birleştir"; }
std::u16string BirlestirAraci::aciklama() const { return u"PDF'leri istediğin sırayla tek dosyada birleştir"; }
std::string_view BirlestirAraci::simge() const { return "files"; }
std::u16string BirlestirAraci::dugme_yazisi() const { return u"Birleştir ve Kaydet"; }

void BirlestirAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool BirlestirAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi BirlestirAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

std::u16string BirlestirAraci::bos_baslik() const { return u"Birleştirilecek PDF'leri buraya bırakın"; }
std::u16string BirlestirAraci::bos_ipucu() const { return u"En az 2 dosya; sırayı sonra sürükleyerek değiştirebilirsiniz"; }
std::u16string BirlestirAraci::ozet(Uygulama&, std::uint64_t) const { return {}; }
