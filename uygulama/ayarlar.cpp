// The two settings: the output folder and the theme choice.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/masaustu/ayarlar.h"
#include "tov/metin.h"
#include "tov/sistem.h"
#include "uygulama/uygulama.h"

namespace {

constexpr const char* KLASOR = "KayitKlasoru";
constexpr const char* TEMA = "Tema";
// Longer than any folder the program stores: such a value is treated as damaged.
constexpr std::size_t KLASOR_SINIRI = 519;

}  // namespace

void Uygulama::ayarlari_oku() {
    if (std::optional<std::u16string> klasor = platform::ayar_oku(KLASOR);
        klasor && klasor->size() <= KLASOR_SINIRI) {
        kayit_klasoru = klasor->substr(0, klasor->find(u'\0'));
        // A folder that has gone since means the default for this run; the file keeps it.
        if (!kayit_klasoru.empty() && !tov::dosya_var_mi(kayit_klasoru)) kayit_klasoru.clear();
    }
    if (const std::optional<std::u16string> tema = platform::ayar_oku(TEMA)) {
        const std::string metin = tov::daralt(*tema);
        std::int64_t sayi = 0;
        const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), sayi);
        if (hata == std::errc() && son == metin.data() + metin.size())
            tema_secimi = static_cast<std::int32_t>(std::clamp<std::int64_t>(sayi, 0, 2));
    }
}

void Uygulama::ayarlari_yaz() {
    // A failed write is not the user's concern: the running program keeps the new values.
    platform::ayarlari_kaydet({{KLASOR, kayit_klasoru}, {TEMA, tov::genislet(std::to_string(tema_secimi))}});
}
