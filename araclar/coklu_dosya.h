#pragma once
// The base of the two tools that take a list of files: merge (PDFs) and images to PDF.
//
//   CokluDosya ....... the list, its intake, the main area, the paper selector
//   Sorting .......... by name (natural order) and by date, both stable
//
// The list holds at most kEnCokDosya entries and never two with the same path; paths
// are compared exactly, letter case included, as the file system tells them apart.
// Sizes and times are read once, when an entry is added.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "araclar/arac.h"
#include "araclar/dosya_listesi.h"
#include "tov/birlestir.h"

class CokluDosya : public Arac {
public:
    static constexpr size_t kEnCokDosya = 500;

    bool coklu() const override { return true; }
    // Appends the paths not listed yet, in order; past the limit the rest are dropped
    // with one info toast. Every added file's information is asked for at once.
    void dosya_ekle(AracOrtami& u, const std::vector<std::u16string>& yollar) override;
    bool dosya_var() const override { return !dosyalar.empty(); }
    // The empty drop zone, or the toolbar, the summary line and the list.
    void alan_ciz(AracOrtami& u, ui::Dikd r) override;
    void kapat(AracOrtami& u) override;  // forgets every file's previews, empties the list

    virtual std::u16string bos_baslik() const = 0;  // the empty drop zone's title
    virtual std::u16string bos_ipucu() const = 0;   // and its hint line
    // The summary beside the toolbar, its parts most telling first.
    virtual std::vector<std::u16string> ozet(AracOrtami& u, uint64_t toplam_bayt) const = 0;

    // Paper size and, once a size is chosen, orientation: edits sayfa_boyutu and yon,
    // consuming r from the top. ilk_secim names the first choice (the content's own size).
    void sayfa_boyutu_ciz(AracOrtami& u, ui::Dikd& r, std::u16string_view ilk_secim);
    // The choices as the core takes them; the strip shows A4 before A3.
    tov::KagitAyari kagit_ayari() const;
    std::vector<std::u16string> yollar() const;  // the listed paths, in list order

    std::vector<DosyaOgesi> dosyalar;
    ListeDurumu liste_durumu;
    int32_t sayfa_boyutu = 0;  // 0 first choice, 1 A4, 2 A3, 3 A5
    int32_t yon = 0;           // 0 automatic, 1 upright, 2 across
};

// ---------------------------------------------------------------------------------------
// Sorting: stable, ascending, in place; entries that compare equal keep their order.
// ---------------------------------------------------------------------------------------
void ada_gore_sirala(std::vector<DosyaOgesi>& dosyalar);     // last path component, natural order
void tarihe_gore_sirala(std::vector<DosyaOgesi>& dosyalar);  // oldest first; unreadable (0) before all
