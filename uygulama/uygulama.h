#pragma once
// The application object: one for the whole run, holding all the state that outlives a
// frame. Screens, tools, the window procedure and the self-test receive it by reference
// (the window procedure through the global pointer `uygulama`) and read or set its
// members directly.
//
//   Bildirim ........ one toast
//   Uygulama ........ members; the job runner and opening a tool
//
// Threads: everything here belongs to the UI thread except the few members marked
// "job thread" below, which say how the job thread reaches them.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "araclar/arac.h"
#include "onizleme/onizleme_servisi.h"
#include "platform/pencere.h"
#include "ui/baglam.h"

// Toast kinds.
inline constexpr std::int32_t BILDIRIM_BILGI = 0;
inline constexpr std::int32_t BILDIRIM_BASARI = 1;  // no caller makes it
inline constexpr std::int32_t BILDIRIM_HATA = 2;

// One toast, shown at the top of the window for 5200 ms from olusma.
struct Bildirim {
    std::u16string metin;       // one line
    std::int32_t tur = BILDIRIM_BILGI;
    std::uint64_t olusma = 0;   // Uygulama::simdi_ms when made
};

class Uygulama {
public:
    // Every member in its initial state below: no window, no thread, no system call.
    Uygulama();
    // The job thread must have been joined by shutdown already; should it still be there,
    // it is cancelled and joined here rather than taking the process down.
    ~Uygulama();
    Uygulama(const Uygulama&) = delete;
    Uygulama& operator=(const Uygulama&) = delete;

    // How the last job ended in hata_metni, when it was cancelled.
    static constexpr std::string_view kIptalIsareti = "\x01";
    static constexpr std::size_t kBildirimSiniri = 3;  // toasts on screen at most

    // -----------------------------------------------------------------------------------
    // Members
    // -----------------------------------------------------------------------------------
    std::unique_ptr<platform::Pencere> pencere;         // the main window; made at start-up
    ::ui::Baglam ui;                                    // the UI context
    std::unique_ptr<OnizlemeServisi> onizleme_servisi;  // made at start-up
    std::vector<std::unique_ptr<Arac>> araclar;         // araclari_olustur's order; filled at start-up
    Arac* gecerli_arac = nullptr;                       // the open tool, into araclar; none: home screen
    std::int32_t tema_secimi = 0;                       // 0 follow the system, 1 light, 2 dark
    std::u16string kayit_klasoru;                       // output folder; empty: the default folder

    // The job. The job thread writes only: iptal_istendi (read), yuzde (exchange), and at
    // its end gelen_sonuc, hata_metni and bitti under sonuc_kilidi.
    std::thread is_parcacigi;                // the running or finished job's thread; joined on the UI thread
    std::atomic<bool> iptal_istendi{false};  // UI thread sets, job thread reads
    std::atomic<std::int32_t> yuzde{0};      // job thread writes, UI thread reads: last whole percent
    bool calisiyor = false;                  // a job was started and its end not yet handled
    std::optional<IsSonucu> gosterilen_sonuc;  // present: the finished screen is up
    std::string hata_metni;                  // sonuc_kilidi. Empty: success; kIptalIsareti; else the sentence
    std::mutex sonuc_kilidi;                 // guards hata_metni, gelen_sonuc and bitti
    IsSonucu gelen_sonuc;                    // sonuc_kilidi. Written by the job thread at its end
    bool bitti = false;                      // sonuc_kilidi. The job thread has stored result and text
    std::uint64_t baslama_ani = 0;           // simdi_ms when the job started

    bool surukleniyor = false;                   // files are dragged over the window
    bool birakma_uygun = false;                  // the dragged files include one that is taken
    bool hakkinda_acik = false;                  // the about window is open
    std::vector<std::u16string> secim_bekleyen;  // the dropped PDF waiting for the chooser
    std::vector<std::u16string> gelen_dosyalar;  // command line / second start, taken by timer 3
    std::vector<Bildirim> bildirimler;           // toasts on screen, oldest first, at most 3

    // -----------------------------------------------------------------------------------
    // The job runner and opening a tool (UI thread)
    // -----------------------------------------------------------------------------------
    // Starts the open tool's job on a thread of its own: nothing without an open tool or
    // while a job runs; a refusal of dogrula becomes an info toast, a failure of is_olustur
    // or of starting the thread an error toast, and then nothing else changes.
    void baslat();
    // On every WM_IS: a repaint request while the job runs; once the job thread has
    // finished, joins it and shows the finished screen, or the cancel or error toast.
    void is_bitti();
    void araci_ac(Arac* arac);    // opens it; drops a shown result without telling its tool
    void araci_kapat();           // to the home screen; a shown result is closed through sonuc_kapandi
    void araci_kapat_bostaysa();  // araci_kapat, unless a job runs
    // Adds a toast; beyond three the oldest goes.
    void bildirim_goster(std::u16string_view metin, std::int32_t tur);
    // Milliseconds on the UI context's clock (ui.saat, replaceable by tests): the time of a
    // job's start and of a toast.
    std::uint64_t simdi_ms() const;
};

// The application, for what is not handed it by reference (the window procedure, the drop
// target). Start-up sets it before the window exists.
extern Uygulama* uygulama;
