#pragma once
// The seven tools as the user sees them, in the factory's order: what the tools' own
// tests expect of the real ones and what the shell's tests give their stand-ins.

#include <iterator>

struct AracTanimi {
    const char* kimlik;
    const char16_t* baslik;
    const char16_t* aciklama;
    const char* simge;
    bool pdf_alir;
    bool coklu;
    const char16_t* dugme;
};

inline constexpr AracTanimi kAracTanimlari[] = {
    {"birlestir", u"PDF Birleştir", u"PDF'leri istediğin sırayla tek dosyada birleştir", "files",
     true, true, u"Birleştir ve Kaydet"},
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
