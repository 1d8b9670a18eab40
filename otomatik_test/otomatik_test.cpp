#include "otomatik_test/otomatik_test.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "otomatik_test/ornek_dosyalar.h"
#include "otomatik_test/test_adimlari.h"
#include "platform/dosyalar/dosya.h"
#include "tov/metin.h"
#include "uygulama/uygulama.h"

namespace {

// The run's state, from set-up to the program's end.
std::unique_ptr<oto::TestDurumu> durum;
int cikis_kodu = 0;

// The files of each tool in pass p: merge three documents, split, delete, rotate and
// reorder one each, compress the two photo documents in turn, images to PDF four pictures.
std::vector<std::u16string> arac_dosyalari(const oto::OrnekDosyalar& d, int32_t p, int32_t konum) {
    const auto belge = [&d](int32_t i) { return d.belgeler.at(static_cast<size_t>(i % 10)); };
    const auto resim = [&d](int32_t i) { return d.resimler.at(static_cast<size_t>(i % 6)); };
    switch (konum) {
        case 0: return {belge(p), belge(p + 1), belge(p + 2)};
        case 5: return {belge(p % 2 == 0 ? 3 : 7)};
        case 6: return {resim(p), resim(p + 1), resim(p + 2), resim(p + 3)};
        default: return {belge(p + konum)};
    }
}

void rapor_bozuldu(const oto::TestRaporu& rapor) {
    std::fprintf(stderr, "%s\n", rapor.hata_cumlesi().c_str());
    cikis_kodu = 1;
}

}  // namespace

bool otomatik_test_baslat(Uygulama& u, const std::u16string& klasor) {
    cikis_kodu = 0;
    durum = std::make_unique<oto::TestDurumu>(u);
    oto::test_klasoru = klasor;
    platform::klasor_olustur(tov::daralt(klasor));  // a failure shows as the report's
    // With no report the test cannot tell anything: the program ends at the first step
    // rather than stay open with nobody at it.
    if (!durum->rapor_dosyasi.ac(oto::test_yolu(u"rapor.txt"))) {
        rapor_bozuldu(durum->rapor_dosyasi);
        return true;
    }
    durum->rapor_dosyasi.test_yaz("PDF Tovuske otomatik arayüz testi\n\n");

    oto::OrnekDosyalar dosyalar;
    try {
        dosyalar = oto::ornek_dosyalari_yaz();
    } catch (const std::exception& e) {
        durum->rapor_dosyasi.test_yaz("  ✗ örnek dosyalar yazılamadı: %s\n", e.what());
        durum->rapor_dosyasi.test_yaz("SONUÇ: KALDI (1 hata)\n");
        if (!durum->rapor_dosyasi.kapat()) rapor_bozuldu(durum->rapor_dosyasi);
        return true;
    }

    const std::u16string cikti = oto::test_yolu(u"cikti");
    platform::klasor_olustur(tov::daralt(cikti));
    u.kayit_klasoru = cikti;

    for (int32_t p = 0; p < oto::kTurSayisi; ++p) {
        for (int32_t konum = 0; konum < static_cast<int32_t>(u.araclar.size()); ++konum)
            durum->arac_adimlari(p, konum, arac_dosyalari(dosyalar, p, konum));
        durum->tur_sonu_ekle(p);
    }
    durum->degerlendirme_ekle();
    durum->adim_baslangici = u.simdi_ms();
    return true;
}

bool test_adimi(Uygulama&) {
    if (!durum) return false;
    const bool devam = durum->adim_at();
    if (durum->rapor_dosyasi.bozuk()) {
        if (cikis_kodu == 0) rapor_bozuldu(durum->rapor_dosyasi);
        return false;
    }
    return devam;
}

int otomatik_test_cikis_kodu() { return cikis_kodu; }
