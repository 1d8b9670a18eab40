#pragma once
// A PDF opened for previews: page count, page sizes and page pictures, drawn by the PDF
// engine. The engine reads the file only through positioned reads on a descriptor of our
// own, so the file stays free for other programs to write, rename or delete, and the
// same reads serve a second reader of the file (see oku). The engine starts with the
// first document and ends with the last; there is nothing to start or end by hand.
// One thread at a time may use a PdfGorunum.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class PdfAcmaSonucu {
    acildi,
    acilamadi,  // missing, no access, or not a regular file (folder, FIFO, device)
    cok_buyuk,  // larger than 4294967295 bytes
    sifreli,    // needs a password (an empty user password opens)
    bozuk,      // anything else the engine refuses; the file stays open for another reader
};

class PdfGorunum {
public:
    // Opens the file at the UTF-8 path. Never blocks, whatever the path names. Null
    // unless `sonuc` is acildi or bozuk; after bozuk the view has no pages and draws
    // nothing, but oku still reads the file (the engine refuses a PDF without pages,
    // which another reader may tell apart from a damaged file).
    static std::unique_ptr<PdfGorunum> ac(const std::string& yol, PdfAcmaSonucu& sonuc);
    ~PdfGorunum();
    PdfGorunum(const PdfGorunum&) = delete;
    PdfGorunum& operator=(const PdfGorunum&) = delete;

    int sayfa_sayisi() const;  // 0 for a document without pages

    // Width and height in points of the page as displayed (its /Rotate applied);
    // 0 x 0 for a page the engine cannot measure or an index out of range.
    void sayfa_boyutu(int sayfa, double& genislik, double& yukseklik) const;

    // Draws the page with its annotations, stretched over genislik x yukseklik pixels
    // and turned by `ceyrek` further quarter turns clockwise (0..3), composited over
    // white, into `bgra`: genislik x yukseklik pixels of blue, green, red, alpha 255, rows
    // packed. False, with `bgra` untouched, when the page cannot be drawn (bad index,
    // page the engine cannot load, no memory for the engine's picture). The page is
    // loaded and closed inside this call.
    bool ciz(int sayfa, int genislik, int yukseklik, int ceyrek, uint8_t* bgra) const;

    // The same file, for another reader: size in bytes, and up to `adet` bytes from
    // `konum` (fewer at the end; 0 on failure).
    uint64_t boyut() const;
    size_t oku(uint64_t konum, void* hedef, size_t adet) const;

private:
    PdfGorunum();
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

}  // namespace platform
