#include "ornek_arac.h"

#include <memory>

std::vector<OrnekArac*> yedi_arac_koy(std::vector<std::unique_ptr<Arac>>& araclar) {
    struct Tanim {
        const char* kimlik;
        const char16_t* baslik;
        const char16_t* aciklama;
        const char* simge;
        bool pdf, coklu;
        const char16_t* dugme;
    };
    static const Tanim tanimlar[] = {
        {"birlestir", u"PDF Birleştir", u"PDF'leri istediğin sırayla tek dosyada birleştir",
         "files", true, true, u"Birleştir ve Kaydet"},
        {"bol", u"PDF Böl", u"Aralığa göre, her N sayfada bir veya sayfa sayfa ayır", "scissors",
         true, false, u"Böl ve Kaydet"},
        {"sil", u"Sayfa Sil", u"Seçtiğin sayfaları sil, kalanları yeni PDF olarak kaydet",
         "file-minus", true, false, u"Sayfaları Sil ve Kaydet"},
        {"dondur", u"Sayfa Döndür", u"Tüm veya seçili sayfaları 90° / 180° döndür", "rotate-cw",
         true, false, u"Döndür ve Kaydet"},
        {"sirala", u"Sayfa Sırala", u"Sayfaları sürükleyip bırakarak yeniden sırala",
         "arrow-down-up", true, false, u"Sırayı Kaydet"},
        {"sikistir", u"PDF Sıkıştır", u"Resimleri optimize ederek dosya boyutunu küçült", "shrink",
         true, false, u"Sıkıştır ve Kaydet"},
        {"resim", u"JPG / PNG → PDF", u"Resimleri kalite kaybı olmadan tek PDF'te topla",
         "file-image", false, true, u"PDF Oluştur"},
    };
    std::vector<OrnekArac*> sonuc;
    araclar.clear();
    for (const Tanim& t : tanimlar) {
        auto arac = std::make_unique<OrnekArac>();
        arac->kimlik_ = t.kimlik;
        arac->baslik_ = t.baslik;
        arac->aciklama_ = t.aciklama;
        arac->simge_ = t.simge;
        arac->pdf_alir_ = t.pdf;
        arac->coklu_ = t.coklu;
        arac->dugme_yazisi_ = t.dugme;
        sonuc.push_back(arac.get());
        araclar.push_back(std::move(arac));
    }
    return sonuc;
}
