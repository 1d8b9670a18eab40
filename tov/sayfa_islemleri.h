#pragma once
// The page operations behind the single-document tools: reorder, delete, rotate and
// split. Page numbers are counted from 0. Each operation opens its input with
// belge_ac, checks what it is asked for against the real page count, rebuilds the
// page list and saves with kaydet (progress: the save covers 0..1; part i of g is
// saved over i/g..(i+1)/g). Besides the sentences below they throw tov::Iptal when
// cancelled and whatever belge_ac and kaydet throw; a failure of the PDF library on a
// damaged input becomes the input's "okunamadı" sentence (okurken), and an input cut
// or rewritten while it is read gives its change sentence (Girdiler). Nothing is
// written when a check fails.

#include <qpdf/QPDF.hh>

#include <cstdint>
#include <string>
#include <vector>

#include "tov/rapor.h"

namespace tov {

// Makes the document's pages exactly the listed pages, in list order (an index may
// repeat). A page left out is removed from the file altogether: outlines, named
// destinations and links that point at it then point at nothing, and its contents,
// images and annotations are no longer written. An index outside the pages throws
// std::out_of_range.
void sayfalari_diz(QPDF& belge, const std::vector<int32_t>& sira);

// `sira` must be a permutation of 0..n-1, else "Sayfa sırası geçersiz.".
void sayfalari_sirala(const std::u16string& girdi, const std::vector<int32_t>& sira,
                      const std::u16string& cikti, Rapor& rapor);

// Repeated entries count once. Refusals, in this order:
//   nothing to delete          "Silinecek sayfa seçilmedi."
//   an index below 0 or >= n   "Sayfa numarası geçersiz."
//   every page would go        "Tüm sayfalar silinemez; en az 1 sayfa kalmalı."
void sayfalari_sil(const std::u16string& girdi, const std::vector<int32_t>& silinecek,
                   const std::u16string& cikti, Rapor& rapor);

// One clockwise turn in degrees per page, relative to the page's rotation (-90 is
// 270, 450 is 90). Refusals:
//   not one turn per page      "Döndürme bilgisi sayfa sayısıyla uyuşmuyor."
//   a turn not a multiple of 90  "Döndürme açısı 90'ın katı olmalı."
//   every turn is 0 (mod 360)  "Döndürülecek sayfa seçilmedi."
void sayfalari_dondur(const std::u16string& girdi, const std::vector<int32_t>& acilar,
                      const std::u16string& cikti, Rapor& rapor);

// Writes one file per group, group i to ciktilar[i], each holding the group's pages
// in the group's order (pages may repeat or be shared between groups) and nothing of
// the other pages. Every group is checked before anything is written:
//   no group, or groups and outputs differ in number   "Bölme bilgisi geçersiz."
//                                                       (before the input is opened)
//   an empty group                                      "Boş sayfa grubu."
//   an index below 0 or beyond the last page            "Sayfa numarası geçersiz."
// The parts are saved together (TopluKayit): written and checked one by one, synced
// to the disk a batch at a time, then named; the parts' folder and the folder above
// it are synced once, after the last part. When a part fails or the split is
// cancelled, the parts of earlier batches stay and those of the unfinished one leave
// nothing.
// `yeni_klasor`, when not empty, is the outputs' folder, not yet made: TopluKayit makes
// it as the first parts are named, so that a split stopped before leaves none; and a
// split into it that fails or is cancelled takes back every part and the folder. A
// killed one keeps the parts of the batches named and loses those of the batch in
// progress, which had no name yet.
void bol(const std::u16string& girdi, const std::vector<std::vector<int32_t>>& gruplar,
         const std::vector<std::u16string>& ciktilar, Rapor& rapor, const std::u16string& yeni_klasor = {});

}  // namespace tov
