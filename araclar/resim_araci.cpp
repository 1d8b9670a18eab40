#include "araclar/resim_araci.h"

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

// Until the tool's panel and job exist it refuses to start, with a sentence of its own.
constexpr std::u16string_view kHazirDegil = u"Resimden PDF oluşturma henüz kullanılamıyor.";

}  // namespace

std::string_view ResimAraci::kimlik() const { return "resim"; }
std::u16string ResimAraci::baslik() const { return u"JPG / PNG → PDF"; }
std::u16string ResimAraci::aciklama() const { return u"Resimleri kalite kaybı olmadan tek PDF'te topla"; }
std::string_view ResimAraci::simge() const { return "file-image"; }
bool ResimAraci::pdf_alir() const { return false; }
std::u16string ResimAraci::dugme_yazisi() const { return u"PDF Oluştur"; }

void ResimAraci::secenek_ciz(Uygulama&, ui::Dikd&) {}

bool ResimAraci::dogrula(std::u16string& hata) const {
    hata = kHazirDegil;
    return false;
}

IsIslevi ResimAraci::is_olustur(Uygulama&, const std::u16string&) {
    throw tov::Hata(tov::daralt(kHazirDegil));
}

std::u16string ResimAraci::bos_baslik() const { return u"Resimleri buraya bırakın"; }
std::u16string ResimAraci::bos_ipucu() const { return u"JPG, PNG, BMP, GIF, TIFF — her resim bir sayfa olur"; }
std::u16string ResimAraci::ozet(Uygulama&, std::uint64_t) const { return {}; }
