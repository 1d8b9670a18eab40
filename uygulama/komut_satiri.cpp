#include "uygulama/komut_satiri.h"

#include <filesystem>
#include <system_error>

#include "tov/metin.h"

namespace {

// The options, one row each: its name, whether it takes the next argument, what it does.
// An option that lacks its argument is read as a path.
struct Secenek {
    std::string_view ad;
    bool deger_alir;
    bool okumayi_bitirir;
    void (*uygula)(KomutSatiri& k, std::string_view deger);
};

constexpr Secenek kSecenekler[] = {
    {"--kaldir", false, true,
     [](KomutSatiri& k, std::string_view) {
         // Clears what earlier arguments set: after a.pdf --oto-test t --kaldir only kaldir holds
         // a value.
         k = KomutSatiri{};
         k.kaldir = true;
     }},
    {"--oto-test", true, false,
     [](KomutSatiri& k, std::string_view deger) { k.test_klasoru = tov::genislet(deger); }},
};

const Secenek* secenek_bul(std::string_view arguman, bool deger_var) {
    for (const Secenek& s : kSecenekler)
        if (s.ad == arguman && (deger_var || !s.deger_alir)) return &s;
    return nullptr;
}

}  // namespace

KomutSatiri komut_satirini_oku(const std::vector<std::string>& argumanlar,
                               const std::function<std::u16string(std::string_view)>& mutlak_yap) {
    KomutSatiri k;
    for (std::size_t i = 0; i < argumanlar.size(); ++i) {
        const bool deger_var = i + 1 < argumanlar.size();
        const Secenek* s = secenek_bul(argumanlar[i], deger_var);
        if (s == nullptr) {
            k.dosyalar.push_back(mutlak_yap(argumanlar[i]));
            continue;
        }
        // Stepping i here stays in range, since secenek_bul returns a value-taking row only when
        // another argument follows. The value is not looked up itself: --oto-test --kaldir makes
        // --kaldir the test folder.
        s->uygula(k, s->deger_alir ? std::string_view(argumanlar[++i]) : std::string_view());
        if (s->okumayi_bitirir) break;
    }
    return k;
}

std::u16string mutlak_yol(std::string_view arguman) {
    if (arguman.empty()) return {};
    std::error_code hata;
    const std::filesystem::path yol = std::filesystem::absolute(std::filesystem::path(arguman), hata);
    if (hata) return tov::genislet(arguman);
    // "." and empty components go (they never change what a path names); ".." stays for
    // the system to resolve, since after a link it leads somewhere else than by name.
    std::filesystem::path sade;
    for (const std::filesystem::path& parca : yol)
        if (parca != "." && !parca.empty()) sade /= parca;
    return tov::genislet(sade.native());
}
