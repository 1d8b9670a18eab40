#pragma once
// Merge several PDFs into one, and fit pages onto a paper size.

#include <cstdint>
#include <string>
#include <vector>

class QPDF;

namespace tov {

struct Rapor;

// The paper choice, made by the option panels of the merge and images-to-PDF tools.
struct KagitAyari {
    int32_t tur = 0;  // 0 the content's own size, 1 A3, 2 A4, 3 A5
    int32_t yon = 0;  // 0 automatic (across when the content is wider than tall), 1 upright, 2 across
};

// The page size for content of `genislik` x `yukseklik` points. tur 0 gives the content's
// size whatever yon says. Otherwise the paper's sides (A3 841.89 x 1190.55, A4 595.28 x
// 841.89, A5 419.53 x 595.28): yon 2 across; yon 0 across only when the content is wider
// than tall (square or NaN content gets an upright sheet); yon 1 and any other value
// upright. A tur outside 0..3 is misuse: std::out_of_range.
void kagit_boyutu(KagitAyari ayar, double genislik, double yukseklik,
                  double& sayfa_genisligi, double& sayfa_yuksekligi);

// Puts every page of `belge` onto a new page of the chosen paper, drawn scaled to fit and
// centred, turned as a viewer shows it; the new pages carry no /Rotate. Visible
// annotations with an appearance are flattened into the content first; the rest (links)
// are dropped. tur 0 changes nothing at all. Reports taban .. taban + aralik of the job,
// one step per page, and checks for cancel before each page (throws tov::Iptal).
void kagida_sigdir(QPDF& belge, KagitAyari ayar, Rapor& rapor, double taban, double aralik);

// Writes the pages of `girdiler`, in that order, into one new PDF at `cikti`, fitted to
// paper as `ayar` says. Progress: (i+1) * 0.3 / n after input i; fitting 0.3 .. 0.4;
// saving 0.4 .. 1. Throws tov::Hata "PDF seçilmedi." for an empty list, the opening
// sentence of an input that cannot be read or whose damage makes the fitting or the
// save fail (the input that fails when merged alone), the change sentence of an input
// cut or rewritten before the output is named (Girdiler), the save's sentences, and
// tov::Iptal. Nothing is written on failure. The output is built in the first input's
// document (its catalog holding only its page tree) unless that one is encrypted; each
// distinct path is opened once, and a path given again gives its pages again, sharing
// the first copies' contents and resources.
// Returns the number of pages written.
int32_t birlestir(const std::vector<std::u16string>& girdiler, const std::u16string& cikti,
               KagitAyari ayar, Rapor& rapor);

}  // namespace tov
