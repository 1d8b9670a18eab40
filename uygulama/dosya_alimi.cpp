// Paths meet the application here: sorted into PDFs, images and the rest, and routed to
// the open tool or, from the home screen, to merge, images to PDF or the tool chooser.
#include <string>

#include "araclar/araclar.h"
#include "tov/metin.h"
#include "uygulama/dosya_turleri.h"
#include "uygulama/uygulama.h"

void Uygulama::dosyalari_al(const std::vector<std::u16string>& yollar) {
    std::vector<std::u16string> pdfler, resimler;
    for (const std::u16string& yol : yollar) {
        if (pdf_yolu_mu(yol)) pdfler.push_back(yol);
        else if (resim_yolu_mu(yol)) resimler.push_back(yol);
    }

    if (calisiyor) {
        bildirim_goster(u"İşlem sürerken dosya eklenemez.", BILDIRIM_BILGI);
        return;
    }

    if (gecerli_arac) {
        const bool pdf = gecerli_arac->pdf_alir();
        const std::vector<std::u16string>& alinan = pdf ? pdfler : resimler;
        if (alinan.empty()) {
            bildirim_goster(pdf ? u"Bu araç PDF dosyalarıyla çalışır."
                                : u"Bu araç resimlerle (JPG, PNG…) çalışır.",
                            BILDIRIM_HATA);
            return;
        }
        gosterilen_sonuc.reset();  // the tool is not told: it keeps going with more files
        gecerli_arac->dosya_ekle(*this, alinan);
        if (const std::size_t atlanan = yollar.size() - alinan.size(); atlanan > 0)
            bildirim_goster(u"Desteklenmeyen " + tov::genislet(std::to_string(atlanan)) +
                                u" dosya atlandı.",
                            BILDIRIM_BILGI);
        return;
    }

    // Home screen. Unsupported paths, and images that come with PDFs, go without a word.
    // What the chooser waits for is replaced: by the new PDF, or by nothing when a tool
    // opens, so that no tool is ever left under the chooser.
    const auto ac = [this](int konum, const std::vector<std::u16string>& liste) {
        secim_bekleyen.clear();
        Arac* arac = araclar.at(static_cast<std::size_t>(konum)).get();
        araci_ac(arac);
        arac->dosya_ekle(*this, liste);
    };
    if (!resimler.empty() && pdfler.empty()) {
        ac(ARAC_RESIM, resimler);
    } else if (pdfler.size() > 1) {
        ac(ARAC_BIRLESTIR, pdfler);
    } else if (pdfler.size() == 1) {
        secim_bekleyen = pdfler;
        ui.yeniden_ciz = true;
    } else {
        bildirim_goster(u"Bu dosyalar desteklenmiyor. PDF veya resim (JPG, PNG…) bırakın.",
                        BILDIRIM_HATA);
    }
}
