/*
 * Reduces the samples to their third, last and largest values and builds both closing lines from
 * them; one growth test decides the verdict and the extra clause, so the two cannot disagree.
 */
#include "otomatik_test/degerlendirme.h"

#include <algorithm>

#include "otomatik_test/test_raporu.h"

namespace oto {

std::string degerlendirme_satirlari(const std::vector<double>& ornekler, double tepe_mib,
                                    int32_t hata_sayisi) {
    const double ucuncu = ornekler.size() >= 3 ? ornekler[2] : 0;
    const double son = ornekler.empty() ? 0 : ornekler.back();
    const double en_yuksek = ornekler.empty() ? 0 : *std::max_element(ornekler.begin(), ornekler.end());
    const double artis = son - ucuncu;
    // Samples 100, 110, 120, 150 grow by 150 − 120 = 30 and already fail; only two samples, 20 and
    // 35, count as 35 − 0.
    const bool fazla = artis >= kBellekArtisSiniri;

    std::string satirlar = "Bellek: 3. tur " + ondalik(ucuncu) + " MB → 10. tur " + ondalik(son) +
                           " MB (artış " + ondalik(artis) + " MB), en yüksek " + ondalik(en_yuksek) +
                           " MB, tepe çalışma kümesi " + ondalik(tepe_mib) + " MB\n";
    satirlar += std::string("SONUÇ: ") + (fazla || hata_sayisi != 0 ? "KALDI" : "GEÇTİ") + " (" +
                std::to_string(hata_sayisi) + " hata" + (fazla ? ", bellek artışı fazla" : "") + ")\n";
    return satirlar;
}

}  // namespace oto
