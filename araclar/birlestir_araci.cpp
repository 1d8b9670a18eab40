// "PDF Birleştir": its panel, its validation sentence, its job and its result sentence.
#include "araclar/birlestir_araci.h"

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/cikti.h"
#include "tov/metin.h"

// ---- panel ----------------------------------------------------------------------------

void BirlestirAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    sayfa_boyutu_ciz(u, r, u"Orijinal");
    if (sayfa_boyutu == 0) return;
    u.ui_baglami().yazi_yaz({r.x, r.y, r.w, 52},
                  u"Her sayfa seçilen kağıda orantılı sığdırılır; yazılar vektörel kalır, kalite kaybı olmaz.",
                  11.5f, u.ui_baglami().tema.renkler[6], 400, 0, true, false);
    asagi_kaydir(r, 60);
}

// The page total counts the files whose information has arrived; asking queues the rest.
std::vector<std::u16string> BirlestirAraci::ozet(AracOrtami& u, uint64_t toplam_bayt) const {
    int32_t sayfalar = 0;
    for (const DosyaOgesi& oge : dosyalar) sayfalar += u.onizleme().belge_bilgisi(oge.yol).sayfa_adedi;
    return {sayi_yazisi(static_cast<int64_t>(dosyalar.size())) + u" dosya", sayfa_yazisi(sayfalar),
            tov::genislet(tov::boyut_metni(toplam_bayt))};
}

// ---- validation -----------------------------------------------------------------------

bool BirlestirAraci::dogrula(std::u16string& hata) const {
    if (dosyalar.size() >= 2) return true;
    hata = u"En az 2 PDF ekleyin.";
    return false;
}

// ---- job ------------------------------------------------------------------------------

IsIslevi BirlestirAraci::is_olustur(AracOrtami&, const std::u16string& klasor) {
    return birlestirme_isi(klasor, yollar(), kagit_ayari());
}

IsIslevi birlestirme_isi(std::u16string klasor, std::vector<std::u16string> girdiler, tov::KagitAyari kagit) {
    return [klasor = std::move(klasor), girdiler = std::move(girdiler), kagit](tov::Rapor& rapor) {
        IsSonucu sonuc;
        const std::u16string cikti = tov::cikti_yolu(u"Birlestir", klasor);
        // The count of the pages written, not read back from the moved file: a read-back
        // failing there (open files used up, the file taken away) would report a
        // failure with the output already written, and costs a sixth of the job.
        const int32_t sayfalar = tov::birlestir(girdiler, cikti, kagit, rapor);
        sonuc.ciktilar.push_back(cikti);
        // ---- result sentence ----
        sonuc.mesaj = sayi_yazisi(static_cast<int64_t>(girdiler.size())) + u" PDF birleştirildi (" +
                      sayfa_yazisi(sayfalar) + u").";
        return sonuc;
    };
}
