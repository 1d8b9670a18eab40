// "JPG / PNG → PDF": its panel, its validation sentence, its job and its result sentence.
#include "araclar/resim_araci.h"

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_yazisi.h"
#include "tov/cikti.h"
#include "tov/metin.h"
#include "tov/resimden_pdf.h"

// ---- panel ----------------------------------------------------------------------------

void ResimAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    sayfa_boyutu_ciz(u, r, u"Resim");
    bolum_basligi_ciz(u, r, u"Kenar boşluğu", u"");
    // kenar is the position in this strip, 0 to 2, and not a length in millimetres; reordering the
    // labels would change what a stored value means.
    u.ui_baglami().secenek_seridi(ui::kimlik_uret("r_bosluk"), {r.x, r.y, r.w, 36}, {u"Yok", u"5 mm", u"10 mm"}, kenar);
    // The strip's 36 plus a gap of 10.
    asagi_kaydir(r, 46);
    u.ui_baglami().yazi_yaz({r.x, r.y, r.w, 52},
                  u"JPEG fotoğraflar yeniden kodlanmadan, birebir aynı kaliteyle eklenir. Telefon "
                  u"fotoğraflarının yönü korunur.",
                  11.5f, u.ui_baglami().tema.renkler[6], 400, 0, true, false);
    asagi_kaydir(r, 60);
}

// The number of images comes from the list itself, while the byte total is the caller's.
std::vector<std::u16string> ResimAraci::ozet(AracOrtami&, uint64_t toplam_bayt) const {
    return {sayi_yazisi(static_cast<int64_t>(dosyalar.size())) + u" resim", tov::genislet(tov::boyut_metni(toplam_bayt))};
}

// ---- validation -----------------------------------------------------------------------

bool ResimAraci::dogrula(std::u16string& hata) const {
    // hata is written only on failure; on success it keeps whatever the caller had in it.
    if (!dosyalar.empty()) return true;
    hata = u"Resim ekleyin.";
    return false;
}

// ---- job ------------------------------------------------------------------------------

IsIslevi ResimAraci::is_olustur(AracOrtami&, const std::u16string& klasor) {
    // Only 1 and 2 pass through; any other value, such as −1 or 3, becomes 0, the choice without a
    // margin.
    return resim_isi(klasor, yollar(), kagit_ayari(), kenar == 1 || kenar == 2 ? kenar : 0);
}

// Takes its inputs by value and moves the strings into the closure, so the job depends on no
// ResimAraci and later changes to the file list do not reach it.
IsIslevi resim_isi(std::u16string klasor, std::vector<std::u16string> resimler, tov::KagitAyari kagit, int32_t kenar) {
    return [klasor = std::move(klasor), resimler = std::move(resimler), kagit, kenar](tov::Rapor& rapor) {
        IsSonucu sonuc;
        const std::u16string cikti = tov::cikti_yolu(u"ResimdenPDF", klasor);
        tov::resimden_pdf(resimler, cikti, kagit, kenar, rapor);
        // Reached only once resimden_pdf() has returned, so an exception from it would leave no
        // result naming this path.
        sonuc.ciktilar.push_back(cikti);
        // ---- result sentence: every image is one page ----
        const auto adet = static_cast<int32_t>(resimler.size());
        // The count is that of the captured list and serves as both image and page count.
        sonuc.mesaj = sayi_yazisi(adet) + u" resim, " + sayfa_yazisi(adet) + u"lık PDF oldu.";
        return sonuc;
    };
}
