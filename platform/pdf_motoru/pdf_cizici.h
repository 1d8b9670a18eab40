#pragma once
// Inside the platform layer: the PDF helper processes behind PdfGorunum. A PdfCizici is
// one running helper and its channel; PdfMotoruDurumu is a motor's shared state: its
// settings, the helper of each thread, and the process ids that durdur may kill.
//
// Lock order: PdfCizici::cagri before PdfMotoruDurumu::kilit, never the other way.

#include "platform/pdf_motoru/pdf_gorunum.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace platform {

class PdfCizici {
public:
    // Starts a helper for the calling thread; null when it cannot be started. Called with
    // the motor's lock held (by PdfMotoruDurumu::cizici_al).
    static std::shared_ptr<PdfCizici> baslat(std::shared_ptr<PdfMotoruDurumu> motor);
    ~PdfCizici();  // kills and reaps the helper
    PdfCizici(const PdfCizici&) = delete;
    PdfCizici& operator=(const PdfCizici&) = delete;

    // Alive and owing no answer: nothing waits on its channel, not even its end. Exact
    // only under `cagri`, since a call under way owes its answer.
    bool hazir() const;
    bool bitti() const { return bitti_; }  // killed (by bitir or durdur's reaping owner)
    // Kills and reaps the helper at once; its channel then fails every read and write.
    void bitir();

    std::mutex cagri;  // held for the whole of one request and its answer
    int kanal() const { return kanal_; }
    uint32_t yeni_belge_no() { return ++son_belge_no_; }  // under `cagri`

private:
    PdfCizici(std::shared_ptr<PdfMotoruDurumu> motor, pid_t pid, int kanal);
    std::shared_ptr<PdfMotoruDurumu> motor_;
    pid_t pid_;
    int kanal_;
    std::atomic<bool> bitti_{false};
    std::once_flag bitis_;
    uint32_t son_belge_no_ = 0;
};

struct PdfMotoruDurumu {
    std::string cizici_yolu;
    PdfSureleri sureler;

    // The calling thread's helper, started when it has none or its helper died; null
    // after durdur or when no helper starts.
    std::shared_ptr<PdfCizici> cizici_al(const std::shared_ptr<PdfMotoruDurumu>& kendisi);
    // A helper of its own for one document's first load, shared with no thread: a file
    // the engine stalls on then holds up no other document. Null as cizici_al.
    std::shared_ptr<PdfCizici> yeni_cizici(const std::shared_ptr<PdfMotoruDurumu>& kendisi);

    std::mutex kilit;
    // Guarded by kilit:
    bool durduruldu = false;
    std::vector<pid_t> canlilar;  // started and not yet reaped: only these may be killed
    std::map<std::thread::id, std::weak_ptr<PdfCizici>> is_parcacigi_cizicisi;
};

}  // namespace platform
