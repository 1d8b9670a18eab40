#pragma once
// Typed page ranges such as "2, 5, 7-10" (delete and split tools). Numbers are typed
// from 1 and returned from 0.
//
// Grammar, after every ';' became ',': entries between commas, each trimmed of spaces
// and tabs (kirp); empty entries are skipped. An entry is a number, or two numbers
// joined by '-' (split at the first '-', each side trimmed again). A number is 1 to 6
// ASCII digits, leading zeros allowed. Entries are checked in order; the first fault
// throws tov::Hata naming the trimmed entry between “ and ”:
//   not a number or range:   “e” geçerli bir sayfa aralığı değil.
//   a page outside 1..n:     “e”: sayfalar 1 ile n arasında olmalı.
//   no entry at all:         Sayfa numarası girilmedi.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tov {

// True and the value stored when `metin` is 1 to 6 ASCII digits; else false, nothing stored.
bool sayi_oku(std::string_view metin, int32_t& deger);

// One group per entry, in the order typed; "5-3" runs downward (4, 3, 2). Repeats stay.
std::vector<std::vector<int32_t>> sayfa_araliklari(std::string_view metin, int32_t sayfa_adedi);

// Every page of every group, ascending, without repeats. Throws what sayfa_araliklari throws.
std::vector<int32_t> sayfa_kumesi(std::string_view metin, int32_t sayfa_adedi);

}  // namespace tov
