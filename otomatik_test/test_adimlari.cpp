/*
 * Builds the self-test as one flat list of closures and runs it from the front, one call of
 * adim_at per tick. The makers only append, so the order in which they are called is the order of
 * the run, and a body first runs when adim_at reaches it. Steps hand results on through members of
 * TestDurumu: the start step leaves is_basladi and baslatma_ani for the wait step, while
 * hata_sayisi and bellek_ornekleri grow until the evaluation reads them.
 */
#include "otomatik_test/test_adimlari.h"

// Index
//   Helpers
//   The step list: a tool's steps, the pass end, the evaluation
//   The runner

#include <utility>

#include "araclar/arac.h"
#include "araclar/tek_belge.h"
#include "otomatik_test/degerlendirme.h"
#include "platform/dosyalar/dosya_bilgisi.h"
#include "tov/metin.h"
#include "tov/sistem.h"
#include "ui/kimlik.h"
#include "uygulama/uygulama.h"

namespace oto {
namespace {

constexpr double kMiB = 1048576.0;

// An output counts only as a non-empty regular file.
bool cikti_yerinde(const std::u16string& yol) {
    const std::string dar = tov::daralt(yol);
    const auto boyut = platform::boyut(dar);
    // A folder has a size too, so the kind is checked as well; boyut is empty for a missing path
    // and must be tested before it is read.
    return platform::duzenli_dosya_mi(dar) && boyut && *boyut > 0;
}

// A job that names no output wrote nothing to check: that is no success either.
bool ciktilar_yerinde(const IsSonucu& sonuc) {
    if (sonuc.ciktilar.empty()) return false;
    for (const auto& yol : sonuc.ciktilar)
        if (!cikti_yerinde(yol)) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The step list
// ---------------------------------------------------------------------------------------

void TestDurumu::adim_ekle(std::string etiket, std::function<bool()> isle) {
    adimlar.push_back({std::move(etiket), std::move(isle)});
}

// The closures run long after this call returns: they copy `dosyalar` but keep `arac` as a bare
// pointer, so the tool must stay in u.araclar until the list is done.
void TestDurumu::arac_adimlari(int32_t tur, int32_t konum, std::vector<std::u16string> dosyalar) {
    Arac* arac = u.araclar.at(static_cast<size_t>(konum)).get();
    const std::string onek = std::string(arac->kimlik()) + " (tur " + std::to_string(tur + 1) + ")";

    adim_ekle(onek + ": aç", [this, arac, dosyalar] {
        u.araci_kapat_bostaysa();
        if (arac->coklu()) arac->kapat(u);  // a list starts empty every pass
        u.araci_ac(arac);
        arac->dosya_ekle(u, dosyalar);
        return true;
    });
    // Each tick asks again from the first file and stops at the first one not ready; a file that
    // never becomes ready ends in the time-out.
    adim_ekle(onek + ": bilgi", [this, dosyalar] {
        simdi_ciz();
        for (const auto& yol : dosyalar)
            if (!u.onizleme_servisi->belge_bilgisi(yol).hazir) return false;
        return true;
    });
    // The cast gives null for a tool that is not a TekBelge, which then gets no scroll steps.
    if (const auto* tek = dynamic_cast<const TekBelge*>(arac)) {
        for (int32_t k = 0; k < kKaydirmaAdimi; ++k) {
            adim_ekle(onek + ": kaydır", [this, k, izgara = tek->izgara.kimlik] {
                // The body is asked again until the program is quiet, but the target is set once
                // per step: 0, 450, 900 and so on up to 3600 for k = 8.
                if (!kaydirma_istendi) {
                    u.ui.kaydirma_ayarla(izgara, static_cast<float>(k) * kKaydirmaAraligi);
                    kaydirma_istendi = true;
                }
                return bosta_mi();
            });
        }
    }
    adim_ekle(onek + ": başlat", [this, arac] {
        arac->ornek_ayarla(u);
        std::u16string hata;
        const bool calisiyordu = u.calisiyor;
        // Taken before dogrula and baslat, so a toast raised by either is new enough for
        // sonuc_yaz.
        baslatma_ani = u.simdi_ms();
        if (arac->dogrula(hata)) {
            u.baslat();
        } else {
            rapor_dosyasi.test_yaz("  ✗ %s hazır değil: %s\n", std::string(arac->kimlik()).c_str(),
                      tov::daralt(hata).c_str());
            ++hata_sayisi;
        }
        // Pressing start while an earlier job still runs does nothing: that job's result
        // is not this one's.
        is_basladi = !calisiyordu && u.calisiyor;
        return true;
    });
    adim_ekle(onek + ": bekle", [this, onek] {
        simdi_ciz();
        // When the start began no job, an earlier one still running is not waited for; sonuc_yaz
        // reports the missing result at once.
        if (is_basladi && u.calisiyor) return false;
        return sonuc_yaz(onek);
    });
    adim_ekle(onek + ": yeni işlem", [this] {
        u.araci_kapat_bostaysa();  // refused while a job runs: asked again every tick
        return bosta_mi();
    });
}

// Answers true on failure as well, so the wait step ends and the run goes on. A result still shown
// from an earlier job is ignored unless is_basladi is set.
bool TestDurumu::sonuc_yaz(const std::string& onek) {
    if (is_basladi && u.gosterilen_sonuc) {
        const bool tamam = ciktilar_yerinde(*u.gosterilen_sonuc);
        rapor_dosyasi.test_yaz("  %s %-28s %s\n", tamam ? "✓" : "✗", onek.c_str(),
                  tov::daralt(u.gosterilen_sonuc->mesaj).c_str());
        if (!tamam) ++hata_sayisi;
        return true;
    }
    // The newest toast made since the start tells why; an older one belongs to another run.
    std::string bildirim = "-";
    if (!u.bildirimler.empty() && u.bildirimler.back().olusma >= baslatma_ani)
        bildirim = tov::daralt(u.bildirimler.back().metin);
    rapor_dosyasi.test_yaz("  ✗ %-28s sonuç yok (hata bildirimi: %s)\n", onek.c_str(), bildirim.c_str());
    ++hata_sayisi;
    return true;
}

void TestDurumu::tur_sonu_ekle(int32_t tur) {
    adim_ekle("tur sonu", [this, tur] {
        // Sampling waits for quiet so that running jobs and queued previews do not count as
        // growth. If this step times out, the pass leaves no sample.
        if (!bosta_mi()) return false;
        const tov::BellekBilgisi bellek = tov::bellek_bilgisi();
        const double ozel = static_cast<double>(bellek.ozel_bellek) / kMiB;
        bellek_ornekleri.push_back(ozel);
        rapor_dosyasi.test_yaz("Tur %2d bitti: özel bellek %s MB, çalışma kümesi %s MB, önizleme önbelleği %s MB (%zu resim)\n\n",
                  tur + 1, ondalik(ozel).c_str(),
                  ondalik(static_cast<double>(bellek.calisma_kumesi) / kMiB).c_str(),
                  ondalik(static_cast<double>(u.onizleme_servisi->onbellek_bayti()) / kMiB).c_str(),
                  u.onizleme_servisi->onbellek_adedi());
        return true;
    });
}

void TestDurumu::degerlendirme_ekle() {
    adim_ekle("değerlendir", [this] {
        // Samples, peak and failure count are read when the step runs, not when it is added, so
        // they cover the whole run.
        const double tepe = static_cast<double>(tov::bellek_bilgisi().tepe_calisma_kumesi) / kMiB;
        rapor_dosyasi.test_yaz("%s", degerlendirme_satirlari(bellek_ornekleri, tepe, hata_sayisi).c_str());
        rapor_dosyasi.kapat();
        return true;
    });
}

// ---------------------------------------------------------------------------------------
// The runner
// ---------------------------------------------------------------------------------------

bool TestDurumu::adim_at() {
    if (adim_sirasi >= adimlar.size()) return false;
    // A step aged exactly 120000 ms still runs; at 120001 it is given up. The answer is true even
    // for the last step, and the next call then finds the list finished.
    if (u.simdi_ms() - adim_baslangici > kAdimSuresiMs) {
        rapor_dosyasi.test_yaz("  ✗ zaman aşımı: %s\n", adimlar[adim_sirasi].etiket.c_str());
        ++hata_sayisi;
        sonraki_adim();
        return true;
    }
    if (adimlar[adim_sirasi].isle()) sonraki_adim();
    return adim_sirasi < adimlar.size();
}

// Clearing both fields matters: leftover quiet ticks would end the next step early, and a leftover
// flag would skip its scroll.
void TestDurumu::sonraki_adim() {
    ++adim_sirasi;
    adim_baslangici = u.simdi_ms();
    sakin_sayaci = 0;
    kaydirma_istendi = false;
}

bool TestDurumu::bosta_mi() {
    simdi_ciz();
    if (u.onizleme_servisi->bekleyen_sayisi() > 0 || u.calisiyor) {
        sakin_sayaci = 0;
        return false;
    }
    // With a limit of 3, quiet calls one to three answer false and the fourth true. A busy call in
    // between starts the count again.
    if (++sakin_sayaci > kSakinTikSiniri) {
        sakin_sayaci = 0;
        return true;
    }
    return false;
}

void TestDurumu::simdi_ciz() { u.pencere->simdi_ciz(); }

}  // namespace oto
