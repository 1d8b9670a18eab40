#pragma once
// The application object: one for the whole run, holding all the state that outlives a
// frame. Screens, the window procedure and the self-test receive it by reference (the
// window procedure through the global pointer `uygulama`) and read or set its members
// directly; the tools see only its AracOrtami side.
//
//   Bildirim ........ one toast
//   Uygulama ........ members; the job runner and opening a tool; file intake; settings
//                     and theme; the screens
//
// Threads: everything here belongs to the UI thread except the few members marked
// "job thread" below, which say how the job thread reaches them.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "araclar/arac.h"
#include "araclar/arac_ortami.h"
#include "onizleme/onizleme_servisi.h"
#include "platform/masaustu/dosya_acma.h"
#include "platform/masaustu/dosya_penceresi.h"
#include "platform/masaustu/klasorde_goster.h"
#include "platform/pencere/pencere.h"
#include "platform/masaustu/sistem_temasi.h"
#include "tov/metin.h"
#include "ui/baglam.h"

// One toast, shown at the top of the window for 5200 ms from olusma. Its kinds,
// BILDIRIM_*, are the tools' too (araclar/arac_ortami.h).
struct Bildirim {
    std::u16string metin;       // one line
    std::int32_t tur = BILDIRIM_BILGI;
    std::uint64_t olusma = 0;   // Uygulama::simdi_ms when made
};

class Uygulama : public AracOrtami {
public:
    // Every member in its initial state below: no window, no thread, no system call.
    Uygulama();
    // The job thread must have been joined by shutdown already; should it still be there,
    // it is cancelled and joined here rather than taking the process down.
    ~Uygulama() override;
    // Cancels the job, if its thread is still there, and joins it (shutdown).
    void isi_durdur();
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
    void bildirim_goster(std::u16string_view metin, std::int32_t tur) override;
    // Milliseconds on the UI context's clock (ui.saat, replaceable by tests): the time of a
    // job's start and of a toast.
    std::uint64_t simdi_ms() const;
    // What the tools see of the rest (AracOrtami): ui, *onizleme_servisi, surukleniyor.
    ::ui::Baglam& ui_baglami() override { return ui; }
    OnizlemeServisi& onizleme() override { return *onizleme_servisi; }
    bool surukleme_var() const override { return surukleniyor; }

    // -----------------------------------------------------------------------------------
    // File intake (UI thread): uygulama/dosya_alimi.cpp, uygulama/dosya_secimi.cpp; the
    // drop target is uygulama/birakma_hedefi.h
    // -----------------------------------------------------------------------------------
    // Paths dropped, passed on the command line or handed over by a second start, in the
    // order given. Refused with a toast while a job runs. With a tool open: the paths of
    // its kind go to it (a shown result closes), the rest are counted in a toast. On the
    // home screen: images alone open the images tool, several PDFs the merge tool, one PDF
    // the chooser (secim_bekleyen); a tool opened here also closes a waiting chooser.
    void dosyalari_al(const std::vector<std::u16string>& yollar);
    // The file dialog for the open tool (coklu: several files; pdf: PDFs, else images);
    // the chosen files, in natural order, go to the tool it was opened for.
    void dosya_sec(bool coklu, bool pdf) override;
    // The folder dialog for the output folder; the choice is saved. The Downloads folder
    // (tov::varsayilan_klasor, compared exactly) is stored as the empty text.
    void klasor_sec();
    // The system's dialogs once the first is needed; tests put a fake here first.
    std::unique_ptr<platform::DosyaPenceresi> dosya_penceresi;

    // -----------------------------------------------------------------------------------
    // Settings and theme (UI thread): uygulama/ayarlar.cpp, uygulama/tema.cpp
    // -----------------------------------------------------------------------------------
    // "KayitKlasoru" and "Tema" from the settings file (platform/masaustu/ayarlar.h), once at
    // start-up. A missing value, one that is not a text, a folder longer than 519 units or
    // a Tema that is not a number leaves its member as it is; a folder that no longer
    // exists reads as empty (the default folder for this run; the file keeps it); Tema is
    // limited to 0..2.
    void ayarlari_oku();
    // Both values, whenever one changed. A file that cannot be written is left as it was;
    // the running program keeps the new values.
    void ayarlari_yaz();
    // Fills ui.tema from tema_secimi (following the desktop when it is 0) and asks for a
    // frame, which also recolours the edits. On the window's sistem_temasi record the
    // window procedure calls it again while tema_secimi is 0.
    void temayi_uygula();
    // Watches the desktop's setting from the first time the theme follows it; none before.
    std::unique_ptr<platform::SistemTemasi> sistem_temasi;

    // -----------------------------------------------------------------------------------
    // The screens (UI thread). ciz draws the whole window once a frame, layer by layer:
    // the tool screen or the home screen, the chooser, the about window, the toasts and the
    // drop overlay (uygulama/kare.cpp; one file per screen).
    // -----------------------------------------------------------------------------------
    void ciz();                     // the frame: shortcuts, then every layer bottom up
    void ana_ekran();               // home screen: title, a card per tool, privacy strip
    void hakkinda();                // about window, while open or fading out
    void secim_penceresi();         // "Bu PDF ile ne yapmak istersin?", while a PDF waits or it fades
    void bildirimleri_ciz();        // drops expired toasts and draws the rest
    void birakma_katmani();         // drop overlay, while files are dragged over the window
    void arac_basligi();            // tool screen: header, the tool's main area, the panel
    void arac_ekrani(::ui::Dikd r);    // the panel: options, output folder, start; or the running job
    void bitti_ekrani(::ui::Dikd r);   // the finished screen, in the panel's inner rectangle
    std::u16string kayit_yeri_metni() const;  // the output folder's own name; "İndirilenler" by default
    // Where the toast at place `sira` (0 the top) stands at `simdi` (it slides while it
    // fades), and whether the pointer is over a toast this frame.
    ::ui::Dikd bildirim_kutusu(std::size_t sira, const Bildirim& bildirim, std::uint64_t simdi);
    bool fare_bildirimde();
    // The finished screen's desktop services; tests put recorders in their place. The
    // opener answers false when no program could be started; the shower calls `olmadi`
    // (maybe later, on the UI thread) when neither a file manager nor the folder opened.
    std::function<bool(std::u16string_view yol)> dosya_acici = [](std::u16string_view yol) {
        return platform::varsayilan_programla_ac(tov::daralt(yol));
    };
    std::function<void(std::u16string_view yol, std::function<void()> olmadi)> klasorde_gosterici =
        [](std::u16string_view yol, std::function<void()> olmadi) {
            platform::klasorde_goster(tov::daralt(yol), std::move(olmadi));
        };
};

// The application, for what is not handed it by reference (the window procedure, the drop
// target). Start-up sets it before the window exists.
extern Uygulama* uygulama;
