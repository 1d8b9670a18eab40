#pragma once
// The base of the two tools that take a list of files (merge, images to PDF).

#include <cstdint>

#include "araclar/arac.h"

class CokluDosya : public Arac {
public:
    bool coklu() const override { return true; }
    void dosya_ekle(Uygulama& uygulama, const std::vector<std::u16string>& yollar) override;
    bool dosya_var() const override;
    void alan_ciz(Uygulama& uygulama, ui::Dikd r) override;
    void kapat(Uygulama& uygulama) override;

    virtual std::u16string bos_baslik() const = 0;  // title of the empty drop zone
    virtual std::u16string bos_ipucu() const = 0;   // hint line of the empty drop zone
    // Summary line above the file list; toplam_bayt is the listed files' total size.
    virtual std::u16string ozet(Uygulama& uygulama, std::uint64_t toplam_bayt) const = 0;
};
