#pragma once
// What the fast path of sayfa_ciz needs to know of a page, read with qpdf from the same
// file the renderer reads, and the rule that decides whether the page may skip the
// renderer: the page must be one JPEG covering it, so that decoding the JPEG shows what
// the render shows.

#include "platform/pdf_motoru/pdf_gorunum.h"

#include <memory>
#include <string>

class QPDF;

struct SayfaOlgulari {
    double genislik = 0, yukseklik = 0;  // page as displayed, points (the renderer's size)
    int donus = 0;                        // the page's own turn, quarter turns clockwise 0..3
    double kutu_x = 0, kutu_y = 0;        // lower-left corner of the page box
    bool notlar = false;                  // the page has annotations (they are drawn on top)
    // Painting operators (a Do, a text show, a path paint, a shading, an inline image)
    // and marks that may change how the image looks (gs, clipping, unknown operators).
    // Counting stops at 2; content too long or too deeply nested for one image counts 2.
    int nesne_sayisi = 0;
    bool resim = false;      // the first painted object is an image XObject
    int filtre_sayisi = 0;   // filters of that image
    std::string filtre;      // name of its first filter, without the slash
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;  // the matrix that draws it
    bool decode = false;     // it has a /Decode array or /DecodeParms (/ColorTransform)
    bool maske = false;      // it has /SMask, /Mask or /ImageMask true
    bool katman = false;     // it has /OC: optional content, which the viewer may hide
    int renk_bilesen = 0;    // 1 /DeviceGray, 3 /DeviceRGB, 4 /DeviceCMYK, 0 any other space
};

// True when the page is one unskewed, unmirrored DCTDecode image filling the page's own
// width and height to within 2 % (its corner within 2 % of the page's corner), with no
// annotations, no /Decode or decode parameters, no mask, no optional content and a
// device colour space.
bool hizli_yol_uygun(const SayfaOlgulari& olgu);

// qpdf over a PdfGorunum's file.
class PdfOkuyucu {
public:
    // Null when the file has no "%PDF-" in its first 1024 bytes or when qpdf cannot read
    // it without rebuilding its cross-reference table. Reads only the file (boyut, oku),
    // so it may run while the renderer loads the file.
    // Running out of memory passes through.
    static std::unique_ptr<PdfOkuyucu> ac(const platform::PdfGorunum& gorunum);
    // Whether any page of the file could be one JPEG: the file holds a stream filtered
    // /DCTDecode. Stream dictionaries never sit in compressed object streams, so a read
    // of the bytes finds every one, at a fraction of what a qpdf reader of a long
    // document costs. Stops at the first one found.
    static bool jpeg_olabilir(const platform::PdfGorunum& gorunum);
    ~PdfOkuyucu();

    int sayfa_adedi() const { return sayfa_adedi_; }  // as qpdf counts them

    // Fills `olgu` for the page and, when hizli_yol_uygun(olgu) holds, gives the image's
    // stored (still encoded) bytes in `veri`. False when the page plainly is no single
    // image (no image among its resources, a long content stream), when its size
    // disagrees with the renderer's, or when qpdf fails on it; `olgu` then means nothing.
    bool sayfa_olgulari(int sayfa, SayfaOlgulari& olgu, std::string& veri);

private:
    explicit PdfOkuyucu(const platform::PdfGorunum& gorunum);
    const platform::PdfGorunum& gorunum_;
    std::unique_ptr<QPDF> pdf_;
    int sayfa_adedi_ = 0;
};
