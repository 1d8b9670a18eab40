#pragma once
// The self-test's verdict, from the memory samples of its passes and its failures.

#include <cstdint>
#include <string>
#include <vector>

namespace oto {

// Growth of private memory from the third to the last pass at which the test fails.
inline constexpr double kBellekArtisSiniri = 30.0;  // MiB

// The report's two closing lines, each ending in "\n":
//   Bellek: 3. tur A MB → 10. tur D MB (artış D−A MB), en yüksek M MB, tepe çalışma kümesi T MB
//   SONUÇ: GEÇTİ|KALDI (N hata[, bellek artışı fazla])
// `ornekler` are the private memory of the passes in MiB, one for each pass end that came;
// A is the third (0 with fewer than three: all the memory counts as growth), D the last
// and M the largest (0 without any). A growth of kBellekArtisSiniri or more fails the test
// by itself; otherwise it passes only without failures.
std::string degerlendirme_satirlari(const std::vector<double>& ornekler, double tepe_mib,
                                    int32_t hata_sayisi);

}  // namespace oto
