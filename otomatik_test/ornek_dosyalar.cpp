/*
 * Builds each path from a prefix and a number, writes the file with the matching sample writer and
 * records the path only after that succeeds. test_yolu reads the shared test_klasoru at every
 * call, so changing the folder midway would scatter the set. The first failure throws and leaves
 * the earlier files on disk.
 */
#include "otomatik_test/ornek_dosyalar.h"

#include "otomatik_test/ornek_belgeler.h"
#include "otomatik_test/ornek_resimler.h"
#include "tov/hata.h"
#include "tov/jpeg.h"
#include "tov/metin.h"

namespace oto {

std::u16string test_klasoru;

std::u16string test_yolu(const std::u16string& ad) { return test_klasoru + u"/" + ad; }

namespace {

std::u16string numarali(const char16_t* on, int32_t numara, const char16_t* uzanti) {
    return on + tov::genislet(std::to_string(numara)) + uzanti;
}

// A picture the test cannot write would leave a tool without its input.
void yazildi_mi(bool yazildi, const std::u16string& yol) {
    if (!yazildi) throw tov::Hata("Örnek dosya “" + tov::daralt(yol) + "” yazılamadı.");
}

}  // namespace

OrnekDosyalar ornek_dosyalari_yaz() {
    OrnekDosyalar dosyalar;
    for (int32_t i = 0; i < 10; ++i) {
        const std::u16string yol = test_yolu(numarali(u"belge", i, u".pdf"));
        // Document 3 gets 9 pages with seeds 33 to 41, document 7 gets 13 with seeds 77 to 89.
        if (i == 3 || i == 7)
            test_resimli_pdf_yaz(yol, i + 6, static_cast<uint32_t>(11 * i));
        else
            test_pdf_yaz(yol, 7 * i + 12, i, i == 5);
        dosyalar.belgeler.push_back(yol);
    }
    for (int32_t j = 0; j < 4; ++j) {
        const std::u16string yol = test_yolu(numarali(u"foto", j, u".jpg"));
        const std::string jpeg =
            tov::jpeg_kodla(test_deseni(1600, 1200, static_cast<uint32_t>(7 * j)), 1600, 1200, 3, 88);
        yazildi_mi(test_dosyasi_yaz(yol, jpeg), yol);
        dosyalar.resimler.push_back(yol);
    }
    // With the four photos these make the six entries that arac_dosyalari indexes modulo 6.
    for (int32_t k = 0; k < 2; ++k) {
        const std::u16string yol = test_yolu(numarali(u"logo", k, u".png"));
        yazildi_mi(test_png_yaz(yol), yol);
        dosyalar.resimler.push_back(yol);
    }
    return dosyalar;
}

}  // namespace oto
