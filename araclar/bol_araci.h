#pragma once
// PDF Böl: splits one PDF into parts, by typed page-range groups, every N pages, every
// page on its own, or the selected pages as one new document. The grid colours each
// page with the part it goes to. One part is an ordinary output file; several go into a
// new folder, one file per part, named after the input.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "araclar/tek_belge.h"

// Parts, each the pages (from 0) in the order they go into its file.
using BolmePlani = std::vector<std::vector<int32_t>>;

class BolAraci : public TekBelge {
public:
    std::string_view kimlik() const override;
    std::u16string baslik() const override;
    std::u16string aciklama() const override;
    std::string_view simge() const override;
    void secenek_ciz(AracOrtami& ortam, ui::Dikd& r) override;
    std::u16string dugme_yazisi() const override;
    bool dogrula(std::u16string& hata) const override;
    IsIslevi is_olustur(AracOrtami& ortam, const std::u16string& cikti_klasoru) override;
    void tumunu_sec(AracOrtami& ortam) override;    // mode 3 only
    void ornek_ayarla(AracOrtami& ortam) override;  // every 4 pages
    void secimi_sifirla() override;                  // the mode and N stay
    void izgara_ciz(AracOrtami& ortam, ui::Dikd r, const BelgeBilgisi& bilgi) override;

    // The parts for n pages by the current mode; empty, with hata emptied, for n ≤ 0.
    // Empty with a sentence in hata for a range text or an N that does not read; empty
    // without one while nothing is typed or selected.
    BolmePlani bolme_plani(int32_t n, std::u16string& hata) const;

    int32_t kip = 0;               // 0 range groups, 1 every N pages, 2 every page, 3 selected
    std::u16string aralik_metni;   // mode 0's groups
    std::u16string n_metni = u"1";  // mode 1's N
    std::set<int32_t> secili;      // mode 3's pages, from 0
    int32_t capa = -1;             // anchor of Shift-clicks; −1 none
};

// N as typed: blanks, a sign and decimal digits, whatever follows ignored. false when
// no digit is there or the number does not fit in 32 bits.
bool n_oku(std::u16string_view metin, int32_t& n);

// The files of `adet` parts in `klasor`: kok + " - Parça " + k + ".pdf" for k from 1,
// k filled with zeros to 1 digit below 10 parts, 2 below 100, else 3 (a longer number
// stays whole); a stem too long for the file system is shortened (tov::sigan_ad).
std::vector<std::u16string> parca_yollari(const std::u16string& klasor, const std::u16string& kok, size_t adet);

// The split job for `plan` of the PDF `girdi` into `cikti_klasoru` (empty: the default
// folder): one part is an output file of its own, several go into a new folder.
IsIslevi bolme_isi(const std::u16string& cikti_klasoru, const std::u16string& girdi, BolmePlani plan);
