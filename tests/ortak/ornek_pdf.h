#pragma once
// Small PDFs for the tests, made with qpdf. Each page tells which it is twice over:
// its MediaBox width is the one asked for, and its content shows the line
// sayfa_yazisi(i) (i from 0), written uncompressed into the fixture.

#include <qpdf/QPDF.hh>

#include <memory>
#include <string>
#include <vector>

namespace ortak {

// The text line on page i of an ornek_belge: "ORNEK-SAYFA-<i>".
std::string sayfa_yazisi(int i);

// A new document in memory, one page per width (height 800 points).
std::unique_ptr<QPDF> ornek_belge(const std::vector<double>& genislikler);

// Writes a document as it is: no object streams, streams uncompressed, fixed id.
void belge_yaz(QPDF& belge, const std::string& yol);

// ornek_belge written to `yol`.
void ornek_pdf(const std::string& yol, const std::vector<double>& genislikler);

// Pages whose image streams hold `bayt` bytes of noise each: the writer's deflate
// cannot shrink them, so a save of it is at least that large.
void gurultulu_pdf(const std::string& yol, size_t bayt, size_t sayfa_adedi = 1);

// The same, encrypted with AES-256 and the given user password (the empty one opens
// without asking); the owner password is "sahip". Extraction and other changes are
// not allowed, printing in low resolution only.
void sifreli_ornek_pdf(const std::string& yol, const std::vector<double>& genislikler,
                       const std::string& kullanici_sifresi);

// MediaBox widths of the pages of the PDF at `yol`, in page order (password "" only).
std::vector<double> sayfa_genislikleri(const std::string& yol);

// /Rotate of each page as written (0 when absent), in page order.
std::vector<int> sayfa_acilari(const std::string& yol);

// Every object of the file as text, stream data decoded, concatenated: a page's line
// or an image's bytes that appear nowhere in it were not written.
std::string cozulmus_icerik(const std::string& yol);

// True when `qpdf --check` finds the file sound, without warnings.
bool qpdf_denetimi(const std::string& yol);

// A fresh folder under the temp folder, removed with everything in it at the end.
class GeciciKlasor {
public:
    GeciciKlasor();
    ~GeciciKlasor();
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;
    const std::string& yol() const { return yol_; }
    std::string operator/(const std::string& ad) const { return yol_ + "/" + ad; }

private:
    std::string yol_;
};

}  // namespace ortak
