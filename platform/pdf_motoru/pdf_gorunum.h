#pragma once
// A PDF opened for previews: page count, page sizes and page pictures, drawn by the PDF
// engine. The engine runs in helper processes (pdf-tovuske-cizici): a document is first
// loaded in a helper of its own, so that a file the engine stalls on holds up nothing
// else, and is loaded into the helper of each further thread that draws it while the
// helpers holding it are busy (up to four); a thread's helper starts with its first such
// document and ends with its last. There is nothing to start or end by hand. The helpers
// read the file only through positioned reads on a descriptor of our own, so the file
// stays free for other programs to write, rename or delete, and the same reads serve a
// second reader of the file (see oku). Every call to a helper has a deadline: a helper
// that is late, crashes or answers nonsense is killed, the call fails as a refused file
// or page does, the view fails every later call, and other documents of the killed
// helper are served by their other helpers or loaded again, unnoticed.
// Several threads may use a PdfGorunum at once, except ac_baslat and ac_bitir.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// How long one call to the helper may take. Here a helper starts and loads a document in
// under 50 ms; the slowest real pages at hand draw in 35 ms at the largest thumbnail
// size, a scanned page rendered in full in 160 ms, and a page of 300,000 curves in
// 4.7 s. About twice the worst, for a busy machine.
struct PdfSureleri {
    std::chrono::milliseconds acma{10000};   // start of a helper and the load of a document
    std::chrono::milliseconds cizim{10000};  // one page picture
};

struct PdfMotoruDurumu;

// The helper processes of the views opened through it.
class PdfMotoru {
public:
    // `cizici` is the helper's path; empty: $TOVUSKE_CIZICI, else pdf-tovuske-cizici
    // beside the running executable, else the one in the build tree.
    explicit PdfMotoru(std::string cizici = {}, PdfSureleri sureler = {});
    ~PdfMotoru();  // views opened through it keep their helpers
    PdfMotoru(const PdfMotoru&) = delete;
    PdfMotoru& operator=(const PdfMotoru&) = delete;

    // From any thread: kills every helper at once; every call of a view opened through
    // this motor, running or later, fails, and no helper starts again. For quitting
    // without waiting on the engine.
    void durdur();

    static PdfMotoru& ortak();  // the program's own, never stopped

private:
    friend class PdfGorunum;
    std::shared_ptr<PdfMotoruDurumu> durum_;
};

enum class PdfAcmaSonucu {
    acildi,
    acilamadi,  // missing, no access, or not a regular file (folder, FIFO, device)
    cok_buyuk,  // larger than 4294967295 bytes
    sifreli,    // needs a password (an empty user password opens)
    bozuk,      // anything else the engine refuses; the file stays open for another reader
    yuklenemedi,  // the engine gave up on it: not loaded in time, or its helper crashed on it
};

class PdfGorunum {
public:
    // Opens the file at the UTF-8 path. Never blocks, whatever the path names. Null
    // unless `sonuc` is acildi or bozuk; after bozuk the view has no pages and draws
    // nothing, but oku still reads the file (the engine refuses a PDF without pages,
    // which another reader may tell apart from a damaged file). A helper that does not
    // load the file in time (or crashes on it) gives yuklenemedi.
    static std::unique_ptr<PdfGorunum> ac(const std::string& yol, PdfAcmaSonucu& sonuc,
                                          PdfMotoru& motor = PdfMotoru::ortak());
    // ac in two steps, so that another reader can read the file (boyut, oku) while the
    // engine loads it: ac_baslat checks the file and hands it to the helper, null unless
    // `sonuc` is acildi (meaning only handed over); ac_bitir then waits for the engine
    // and gives what ac would have. Nothing else may be called in between. After a
    // result of ac_bitir other than acildi or bozuk the view is of no use.
    static std::unique_ptr<PdfGorunum> ac_baslat(const std::string& yol, PdfAcmaSonucu& sonuc,
                                                 PdfMotoru& motor = PdfMotoru::ortak());
    PdfAcmaSonucu ac_bitir();
    ~PdfGorunum();
    PdfGorunum(const PdfGorunum&) = delete;
    PdfGorunum& operator=(const PdfGorunum&) = delete;

    int sayfa_sayisi() const;  // 0 for a document without pages; known since ac

    // Width and height in points of the page as displayed (its /Rotate applied);
    // 0 x 0 for a page the engine cannot measure or an index out of range.
    void sayfa_boyutu(int sayfa, double& genislik, double& yukseklik) const;

    // Draws the page with its annotations, stretched over genislik x yukseklik pixels
    // and turned by `ceyrek` further quarter turns clockwise (0..3), composited over
    // white, into `bgra`: genislik x yukseklik pixels of blue, green, red, alpha 255, rows
    // packed. False, with `bgra` untouched, when the page cannot be drawn (bad index,
    // page the engine cannot load, no memory for the engine's picture). The page is
    // loaded and closed inside this call. A helper that is late with the picture (or
    // crashes) is killed, and the view draws nothing from then on.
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
