#pragma once
// The self-test's steps and the runner that walks them, one per tick of timer 2.
//
//   Adim ........... one step: a label and a body asked again until it is finished
//   TestDurumu ..... what the run keeps between ticks; the step list's makers; the runner
//
// Every body runs on the UI thread and never blocks: what is not there yet (a preview, a
// job's end, a quiet moment) makes it answer false, and it is asked again on the next
// tick. A step may take at most kAdimSuresiMs from the moment the one before it ended;
// past that it is given up with a time-out line, and the next step starts on whatever
// state the program is in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "otomatik_test/test_raporu.h"

class Arac;
class Uygulama;

namespace oto {

inline constexpr std::uint64_t kAdimSuresiMs = 120000;
inline constexpr int32_t kTurSayisi = 10;
inline constexpr int32_t kKaydirmaAdimi = 9;       // scroll steps of a single-file tool
inline constexpr float kKaydirmaAraligi = 450;     // DIPs between two scroll targets
inline constexpr int32_t kSakinTikSiniri = 3;      // quiet ticks after which the program counts as idle

struct Adim {
    std::string etiket;           // UTF-8, for the time-out line
    std::function<bool()> isle;   // true when finished
};

struct TestDurumu {
    explicit TestDurumu(Uygulama& uygulama) : u(uygulama) {}

    Uygulama& u;
    TestRaporu rapor_dosyasi;             // "rapor.txt", open from set-up to the evaluation
    int32_t hata_sayisi = 0;              // failed checks and time-outs so far
    std::vector<Adim> adimlar;
    std::size_t adim_sirasi = 0;          // the step now running
    std::uint64_t adim_baslangici = 0;    // Uygulama::simdi_ms when it began
    std::vector<double> bellek_ornekleri; // private memory in MiB, one per pass end

    // State of the running step only; every step change clears it.
    int32_t sakin_sayaci = 0;             // quiet ticks in a row, counted by bosta_mi
    bool kaydirma_istendi = false;        // the scroll step has set its target

    // Between a tool's ": başlat" and its ": bekle": whether that start really began a
    // job, and when it was made (only toasts from then on tell why a result is missing).
    bool is_basladi = false;
    std::uint64_t baslatma_ani = 0;

    // ---- the step list -----------------------------------------------------------
    void adim_ekle(std::string etiket, std::function<bool()> isle);
    // The steps of tool `konum` in pass `tur` (from 0) with its files.
    void arac_adimlari(int32_t tur, int32_t konum, std::vector<std::u16string> dosyalar);
    void tur_sonu_ekle(int32_t tur);     // waits for quiet, samples memory, writes the pass line
    void degerlendirme_ekle();           // the memory and verdict lines; closes the report

    // ---- the runner ----------------------------------------------------------------
    // At most one step: a step past its time is given up (and not run on this tick);
    // otherwise the current one runs and, when finished, the next one is due. False when
    // no step is left.
    bool adim_at();
    // Frames one frame now; true on the fourth quiet call in a row (no queued preview
    // request, no job).
    bool bosta_mi();

private:
    void sonraki_adim();
    void simdi_ciz();
    bool sonuc_yaz(const std::string& onek);  // ": bekle" once the job is over
};

}  // namespace oto
