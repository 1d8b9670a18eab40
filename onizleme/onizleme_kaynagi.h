#pragma once
// What the preview workers ask of the PDF and image readers. The service owns one
// source and calls it only from its worker threads, as many at once as the source says
// it serves; tests stand a fake in its place.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "onizleme/sayfa_goruntusu.h"
#include "platform/pdf_motoru/pdf_gorunum.h"

// One PDF kept open by the workers across requests, called by several of them at once;
// closed by destroying it, which throws nothing.
class OnizlemeBelgesi {
public:
    virtual ~OnizlemeBelgesi() = default;
    virtual int32_t sayfa_sayisi() = 0;
    virtual std::pair<double, double> sayfa_boyutu(int32_t sayfa) = 0;  // points, as displayed; 0 x 0 when unknown
    virtual SayfaGoruntusu sayfa_ciz(int32_t sayfa, int32_t kutu) = 0;  // fitted into a kutu x kutu square
};

class OnizlemeKaynagi {
public:
    virtual ~OnizlemeKaynagi() = default;
    // Throws tov::Hata with the sentence for the user when the file cannot be opened.
    virtual std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string& yol) = 0;
    // The displayed pixel size; false when the image cannot be read. Throws nothing.
    virtual bool resim_bilgisi(const std::u16string& yol, int32_t& genislik, int32_t& yukseklik) = 0;
    // A thumbnail fitting a kutu x kutu square; throws tov::Hata when it cannot be made.
    virtual SayfaGoruntusu resim_onizleme(const std::u16string& yol, int32_t kutu) = 0;
    // How many workers may call it at the same time (and the documents it opened); 1:
    // calls come from one worker at a time (pdf_ac also from the threads that open).
    virtual size_t es_zamanli_cagri() const { return 1; }
    // From the UI thread while workers may be inside calls: those calls and every later
    // one end at once (failing), so that quitting never waits on a reader.
    virtual void durdur() {}
};

// The program's own readers: PDF pages (drawn by the helper processes of `motor`, a
// motor of its own when null) and image thumbnails.
std::unique_ptr<OnizlemeKaynagi> gercek_kaynak(std::unique_ptr<platform::PdfMotoru> motor = nullptr);
