/*
 * Matches the names in the program's folder against the program's own name and deletes the hits.
 */
#include "uygulama/artiklar.h"

#include "platform/dosyalar/dosya.h"
#include "platform/dosyalar/program_klasoru.h"

bool artik_mi(std::string_view ad, std::string_view program_adi) {
    // The length test comes first, so the second substr never starts past the end of ad.
    return !program_adi.empty() && ad.size() >= program_adi.size() + 5 &&
           ad.substr(0, program_adi.size()) == program_adi &&
           ad.substr(program_adi.size(), 5) == ".eski";
}

void artiklari_sil(const std::string& program_yolu) {
    const std::size_t bolu = program_yolu.rfind('/');
    if (bolu == std::string::npos) return;
    const std::string klasor = program_yolu.substr(0, bolu);
    const std::string_view program_adi = std::string_view(program_yolu).substr(bolu + 1);
    // For "/pdf" klasor is empty: "/" is listed, and the path still becomes "/" plus the name.
    for (const auto& ad : platform::klasordeki_dosyalar(klasor.empty() ? "/" : klasor))
        if (artik_mi(ad, program_adi)) platform::dosya_sil(klasor + "/" + ad);
}
