/*
 * Intake and the drop target share these name tests, so what the overlay welcomes is what a drop
 * then takes.
 */
#include "uygulama/dosya_turleri.h"

#include "tov/metin.h"
#include "uygulama/uygulama.h"

bool pdf_yolu_mu(std::u16string_view yol) {
    constexpr std::u16string_view uzanti = u".pdf";
    // Keeps the subtraction below from wrapping and refuses a bare ".pdf", which is 4 units long.
    if (yol.size() < 5) return false;
    const std::u16string_view son = yol.substr(yol.size() - uzanti.size());
    for (std::size_t i = 0; i < uzanti.size(); ++i) {
        char16_t c = son[i];
        // Folds only A to Z, independent of locale: "RAPOR.PDF" passes.
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != uzanti[i]) return false;
    }
    return true;
}

bool resim_yolu_mu(std::u16string_view yol) {
    return !pdf_yolu_mu(yol) && tov::resim_uzantisi_mi(yol);
}

bool alinir_mi(const Uygulama& uygulama, std::u16string_view yol) {
    if (uygulama.gecerli_arac)
        return uygulama.gecerli_arac->pdf_alir() ? pdf_yolu_mu(yol) : resim_yolu_mu(yol);
    return pdf_yolu_mu(yol) || resim_yolu_mu(yol);
}
