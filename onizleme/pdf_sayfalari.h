#pragma once
// PDF pages for previews: opening a file, page counts, page sizes and page pictures.
// Everything here runs on the preview workers, which share an open document: its calls
// may come from several of them at once. The engine starts with the first open document
// and ends with the last, so there is no start or end call; a document is closed by
// destroying its PdfiumBelge.

#include "onizleme/sayfa_goruntusu.h"
#include "platform/pdf_motoru/pdf_gorunum.h"

#include <memory>
#include <mutex>
#include <string>

class PdfOkuyucu;

// One PDF opened for previews, owned by the worker's list of open documents.
struct PdfiumBelge {
    std::unique_ptr<platform::PdfGorunum> gorunum;  // the renderer's view of the file
    // qpdf on the same file, for the fast path, opened with the first page drawn and only
    // when the file holds a JPEG; null when it cannot read it or counts other pages. Under
    // okuyucu_kilidi, one thread at a time.
    std::unique_ptr<PdfOkuyucu> okuyucu;
    bool okuyucu_denendi = false;
    std::mutex okuyucu_kilidi;
    PdfiumBelge();
    ~PdfiumBelge();
};

// Opens the file for previews, or throws tov::Hata with “name” and one of:
//   "” açılamadı."                              missing, no access, folder, FIFO, device
//   "” önizleme için çok büyük (4 GB üstü)."    more than 4294967295 bytes
//   "” şifreli olduğu için açılamadı."          needs a password (an empty one opens)
//   "” okunamadı. Dosya bozuk veya PDF değil."  anything else
// Never blocks on the path itself, whatever it names; the engine's load waits up to its
// deadline. A PDF without pages opens (count 0): the engine refuses it, and qpdf, reading
// the same file, tells it from a damaged one. The pages are drawn by the helper
// processes of `motor`; a file that stalls or crashes the engine gets the last sentence.
std::unique_ptr<PdfiumBelge> pdf_ac(const std::u16string& yol,
                                    platform::PdfMotoru& motor = platform::PdfMotoru::ortak());

int pdf_sayfa_sayisi(const PdfiumBelge& belge);

// Page size in points as displayed (the page's own turn applied); 0 x 0 for a page the
// engine cannot measure or an index out of range.
void pdf_sayfa_boyutu(const PdfiumBelge& belge, int sayfa, double& genislik, double& yukseklik);

// The page fitted into a kutu_genisligi x kutu_yuksekligi box and turned by `ek_donus`
// degrees clockwise on top of its own turn (rounded down to quarter turns), every
// alpha 255. An index out of range gives a white picture of half the box (each side 1
// when the box side is 3 or less); a page the renderer cannot draw stays white. A page
// that is one JPEG covering it is decoded at a reduced scale instead of rendered, when
// that shows what the render shows (see hizli_yol_uygun).
// Throws nothing of its own; running out of memory passes through.
SayfaGoruntusu sayfa_ciz(PdfiumBelge& belge, int sayfa, int kutu_genisligi, int kutu_yuksekligi,
                         int ek_donus);
