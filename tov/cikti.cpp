/*
 * Turns a tool's word into a path that is free to write. The folder is settled and created first,
 * the word gets the local time, the stem is cut to what the file system takes, and a counter then
 * rises until neither the path nor its ".tmp" exists. The cut comes before the counter and leaves
 * room for it, so numbered names need no second cut.
 */
#include "tov/cikti.h"

#include <array>
#include <cstdio>

#include "platform/dosyalar/dosya.h"
#include "platform/dosyalar/klasorler.h"
#include "platform/sistem/ortam.h"
#include "platform/sistem/saat.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sistem.h"

namespace tov {

namespace {

std::u16string yol_kur(const std::u16string& klasor, const std::u16string& ad) {
    return klasor + u"/" + ad;
}

// The chosen folder, or the default one, created with its missing parents. A failure
// is left for the save to report.
std::u16string hazir_klasor(const std::u16string& secilen) {
    const std::u16string klasor = secilen.empty() ? varsayilan_klasor() : secilen;
    platform::klasor_olustur(daralt(klasor));
    return klasor;
}

// A save in progress writes beside its output as ".tmp"; that name counts as taken too.
bool alinmis_mi(const std::u16string& yol) {
    return dosya_var_mi(yol) || dosya_var_mi(yol + u".tmp");
}

}  // namespace

std::u16string varsayilan_klasor() {
    const std::string indirilenler = platform::indirilenler_klasoru();
    if (!indirilenler.empty()) return genislet(indirilenler);
    // An unset and an empty HOME are treated alike; joining an empty one would give "/Downloads"
    // at the root.
    const auto ev = platform::ortam_degiskeni("HOME");
    if (ev && !ev->empty()) return genislet(*ev) + u"/Downloads";
    return u".";
}

std::u16string zaman_damgali_ad(const std::u16string& kok, const std::u16string& uzanti) {
    const platform::YerelZaman z = platform::yerel_zaman();
    std::array<char, 64> damga{};
    // Zero padding keeps each field's width, so names with the same word sort by time.
    std::snprintf(damga.data(), damga.size(), "_%04d-%02d-%02d_%02d-%02d-%02d",
                  z.yil, z.ay, z.gun, z.saat, z.dakika, z.saniye);
    return kok + genislet(damga.data()) + uzanti;
}

std::u16string sigan_ad(const std::u16string& kok, const std::u16string& son) {
    // The largest counter " (18446744073709551615)" and ".tmp".
    constexpr size_t kPay = 23 + 4;
    const size_t sinir = platform::ad_siniri();
    const size_t son_boyu = daralt(son).size();
    size_t bayt = 0;
    size_t i = 0;
    while (i < kok.size()) {
        // A surrogate pair is measured and kept whole, so the cut never leaves half a character; a
        // lone surrogate counts by itself.
        const bool cift = kok[i] >= 0xD800 && kok[i] <= 0xDBFF && i + 1 < kok.size() && kok[i + 1] >= 0xDC00 &&
                          kok[i + 1] <= 0xDFFF;
        const size_t birim = cift ? 2 : 1;
        const size_t uzunluk = daralt(std::u16string_view(kok).substr(i, birim)).size();
        // With a limit of 255 and ".pdf", 255 - 4 - 27 leaves 224 bytes for the stem.
        if (bayt + uzunluk + son_boyu + kPay > sinir) break;
        bayt += uzunluk;
        i += birim;
    }
    return kok.substr(0, i) + son;
}

std::u16string benzersiz_yol(const std::u16string& klasor, const std::u16string& verilen) {
    const size_t nokta = verilen.rfind(u'.');
    const bool uzantili = nokta != std::u16string::npos && nokta != 0;
    const std::u16string uzanti = uzantili ? verilen.substr(nokta) : std::u16string();
    const std::u16string ad = sigan_ad(uzantili ? verilen.substr(0, nokta) : verilen, uzanti);
    // The stem is taken from the shortened name, so numbered names fit too: "a.b.pdf" gives the
    // stem "a.b" and then "a.b (2).pdf".
    const std::u16string kok = ad.substr(0, ad.size() - uzanti.size());
    std::u16string aday = yol_kur(klasor, ad);
    for (unsigned long long sayac = 2; alinmis_mi(aday); ++sayac)
        aday = yol_kur(klasor, kok + u" (" + genislet(std::to_string(sayac)) + u")" + uzanti);
    return aday;
}

std::u16string cikti_yolu(const std::u16string& kelime, const std::u16string& klasor) {
    return benzersiz_yol(hazir_klasor(klasor), zaman_damgali_ad(kelime, u".pdf"));
}

std::u16string cikti_klasoru(const std::u16string& kelime, const std::u16string& klasor) {
    // The stamp holds no dot, so with a dotless word the counter lands at the very end.
    return benzersiz_yol(hazir_klasor(klasor), zaman_damgali_ad(kelime, u""));
}

}  // namespace tov
