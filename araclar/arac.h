#pragma once
// The interface every tool offers the application, and what a tool's job hands back.
//
//   IsSonucu ...... the result of one job
//   IsIslevi ...... the job: a function object run on the job thread
//   Arac .......... the tool interface, in dispatch-table order
//
// The application never knows which tool it holds: it draws, validates, starts and feeds
// a tool only through these operations, and names a tool by its position in the list of
// araclari_olustur (araclar/araclar.h). A tool sees the application only as the
// AracOrtami (araclar/arac_ortami.h) these operations are handed. Tools live on the UI
// thread; only their job runs on the job thread.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "araclar/arac_ortami.h"
#include "tov/rapor.h"
#include "ui/baglam.h"

// The result of one job. The job thread fills it; the job runner moves it to the UI
// thread under its lock; the finished screen shows it. A new one is empty.
struct IsSonucu {
    std::vector<std::u16string> ciktilar;  // every file the job wrote, in order; may be empty
    std::u16string klasor;                 // folder to show; only the split job's folder of parts
    std::u16string mesaj;                  // the sentence under "Tamamlandı"
    bool boyut_var = false;                // once/sonra are shown (the compress job only)
    std::uint64_t once = 0;                // input size in bytes
    std::uint64_t sonra = 0;               // output size in bytes
};

// The job: copies of every input and setting, never a reference into the tool, the UI
// context or the preview service, so the tool may change (or be left) while it runs.
// It reports failure only by throwing: tov::Hata with its sentence, tov::Iptal when
// cancelled, or a standard exception.
using IsIslevi = std::function<IsSonucu(tov::Rapor&)>;

class Arac {
public:
    virtual ~Arac();

    virtual std::string_view kimlik() const = 0;       // short ASCII id ("sil", ...)
    virtual std::u16string baslik() const = 0;         // header, home card and chooser title
    virtual std::u16string aciklama() const = 0;       // one line on the home card
    virtual std::string_view simge() const = 0;        // icon name in the icon table
    virtual bool pdf_alir() const { return true; }     // takes PDFs; otherwise images
    virtual bool coklu() const { return false; }       // takes several files
    // Paths dropped, picked, passed on the command line or handed over by a second start.
    virtual void dosya_ekle(AracOrtami& ortam, const std::vector<std::u16string>& yollar) = 0;
    virtual bool dosya_var() const = 0;                // has its input (a document, a non-empty list)
    virtual void alan_ciz(AracOrtami& ortam, ui::Dikd r) = 0;  // the main area, every frame
    // The options panel, consuming r from the top: r is moved down and shortened by what
    // was used.
    virtual void secenek_ciz(AracOrtami& ortam, ui::Dikd& r) = 0;
    virtual std::u16string dugme_yazisi() const = 0;   // start-button text
    // true when the job can start; otherwise hata becomes one sentence saying why. Never throws.
    virtual bool dogrula(std::u16string& hata) const = 0;
    // A new job with copies of every input and setting; may throw tov::Hata.
    virtual IsIslevi is_olustur(AracOrtami& ortam, const std::u16string& cikti_klasoru) = 0;
    virtual void sonuc_kapandi(AracOrtami& ortam);    // the finished screen was left; default nothing
    virtual void kapat(AracOrtami& ortam) = 0;        // forget the files (also in the preview service)
    virtual void tumunu_sec(AracOrtami& ortam);       // Ctrl+A; default nothing
    virtual void ornek_ayarla(AracOrtami& ortam);     // the self-test's sample settings; default nothing
};
