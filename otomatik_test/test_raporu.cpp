/*
 * Formats the report's lines and pushes each through the checked writer to the disk before
 * returning. The first failure sets bozuk_ and its sentence; from then on test_yaz does nothing
 * and kapat answers false.
 */
#include "otomatik_test/test_raporu.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>

#include "tov/kayit_hatasi.h"
#include "tov/metin.h"

namespace oto {

std::string ondalik(double deger) {
    char metin[64];
    const auto sonuc = std::to_chars(metin, metin + sizeof metin, deger, std::chars_format::fixed, 1);
    // to_chars writes no terminating zero, so the end comes from its result; 12.34 gives "12.3".
    return std::string(metin, sonuc.ptr);
}

bool TestRaporu::ac(const std::u16string& yol) {
    yol_ = tov::daralt(yol);
    // The writer never replaces a name: the old report goes first.
    platform::dosya_sil(yol_);
    acik_ = dosya_.ac(yol_);
    if (!acik_) {
        bozuldu(dosya_.hata());
        return false;
    }
    // Every line is synced as it is written; the folder once, so the report's name
    // survives a power cut too.
    platform::SistemHatasi hata;
    if (!platform::klasoru_esitle(platform::ust_klasor(yol_), hata)) {
        bozuldu(hata);
        acik_ = false;
    }
    return acik_;
}

void TestRaporu::test_yaz(const char* bicim, ...) {
    if (!acik_ || bozuk_) return;
    std::va_list argumanlar;
    va_start(argumanlar, bicim);
    std::va_list kopya;
    // Measuring uses up an argument list, so it works on a copy and the original serves the real
    // formatting.
    va_copy(kopya, argumanlar);
    const int uzunluk = std::vsnprintf(nullptr, 0, bicim, kopya);
    va_end(kopya);
    std::string metin(static_cast<size_t>(uzunluk > 0 ? uzunluk : 0), '\0');
    // The extra byte is the string's own terminator, where vsnprintf puts its zero.
    std::vsnprintf(metin.data(), metin.size() + 1, bicim, argumanlar);
    va_end(argumanlar);

    std::string satirlar;
    satirlar.reserve(metin.size() + 8);
    for (const char c : metin) {
        if (c == '\n') satirlar.push_back('\r');
        satirlar.push_back(c);
    }
    if (!dosya_.yaz(satirlar.data(), satirlar.size()) || !dosya_.esitle()) bozuldu(dosya_.hata());
}

bool TestRaporu::kapat() {
    // A second call closes nothing and repeats the outcome.
    if (!acik_) return !bozuk_;
    acik_ = false;
    // An earlier failure keeps its sentence.
    if (!dosya_.kapat() && !bozuk_) bozuldu(dosya_.hata());
    return !bozuk_;
}

void TestRaporu::bozuldu(const platform::SistemHatasi& hata) {
    bozuk_ = true;
    hata_cumlesi_ = "Test raporu “" + yol_ + "” yazılamadı: " + tov::sistem_hatasi_cumlesi(hata);
}

}  // namespace oto
