#pragma once
// Opening and safe saving of PDF documents. Every operation of the core opens its
// inputs with belge_ac (through Girdiler) and writes every output with kaydet;
// inputs are only read.
//
// A save writes the whole document into a file of the output's own folder that has
// no name yet, checks that every byte reached the disk, and only then names it. So
// the output path holds either the complete new document or what it held before, and
// nothing is left behind, not even by a killed process.

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "tov/hata.h"
#include "tov/rapor.h"

namespace platform {
class KayitDosyasi;
}

namespace tov {

// Opens a PDF without a password (an encrypted file whose user password is empty
// opens), warnings off. Throws tov::Hata, the file named by its last component:
//   needs a password             “name” şifreli olduğu için açılamadı.
//   not a PDF, damaged, missing  “name” okunamadı. Dosya bozuk veya PDF değil.
//   no permission to read it     “name” okunamadı. Dosyayı okuma izniniz yok.
//   no descriptor left           “name” açılamadı. + the cause's sentence (kayit_hatasi.h)
//   no pages                     “name” içinde sayfa yok.
// A root /Pages /Count that is missing, not an integer or not the number of pages
// found is set to that number (in memory; the file is never written).
// std::bad_alloc passes through unchanged. The document belongs to the caller and
// is used from one thread only.
std::unique_ptr<QPDF> belge_ac(const std::u16string& yol);

// Number of pages of the document at `yol`, opened and closed again by belge_ac
// (throws what it throws).
int32_t sayfa_sayisi(const std::u16string& yol);

class OkumaKaynagi;

// The inputs one operation reads from while it works, each with the source it was
// opened through. A file cut or rewritten by another program meanwhile must not pass
// for the file that was opened: the operation asks before an output gets its name,
// and when the library fails reading, whether one of them changed.
class Girdiler {
public:
    Girdiler();
    ~Girdiler();
    Girdiler(const Girdiler&) = delete;
    Girdiler& operator=(const Girdiler&) = delete;

    // belge_ac of `yol`, which also says, in place of its other sentences, when the
    // file changed while it was being opened. The source stays here. The cancel flag
    // of `rapor` is checked while the page tree is read, which on a long document is
    // most of the opening (tov::Iptal).
    std::unique_ptr<QPDF> ac(const std::u16string& yol, const Rapor& rapor);
    // Throws tov::Hata “name” işlem sırasında değişti. Dosyayı kaydeden program
    // kapandıktan sonra yeniden deneyin. for the first input whose source read short
    // of the size seen at open, or whose open file has another size or modification
    // time now. A file renamed over an input's path meanwhile does not count: the
    // input reads its own file to the end, unchanged.
    void denetle() const;

private:
    std::vector<std::shared_ptr<OkumaKaynagi>> kaynaklar_;
};

// The one place where a failure of the PDF library while a document is read or
// changed becomes the user's sentence for the file at `yol`: “name” şifreli olduğu
// için açılamadı. for a password, std::bad_alloc when the library's text says memory
// ran out, else “name” okunamadı. Dosya bozuk veya PDF değil.
[[noreturn]] void okuma_hatasi(const std::u16string& yol, const std::exception& e);

// Runs `is` and gives its result. A failure of the PDF library inside it (a save's
// writer included: kaydet lets those through) is handed to `suclu`, which throws the
// sentence of the file to blame, or returns to let the failure go on unchanged.
// tov::Hata (tov::Iptal and kaydet's sentences included), std::bad_alloc and
// std::system_error (threads, the system: not a file's fault) pass unchanged.
template <typename Is, typename Suclu>
auto kutuphane_hatasinda(Is&& is, Suclu&& suclu) -> decltype(is()) {
    try {
        return is();
    } catch (const Hata&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::system_error&) {
        throw;
    } catch (const std::exception& e) {
        suclu(e);
        throw;
    }
}

// kutuphane_hatasinda for work on documents opened from `yol` through `girdiler`: a
// failure of the library becomes the change sentence of Girdiler::denetle when an
// input changed, else okuma_hatasi's sentence for `yol`. Every operation runs its work
// inside one of these two, so that no text of the library reaches the user.
template <typename Is>
auto okurken(const std::u16string& yol, const Girdiler& girdiler, Is&& is) -> decltype(is()) {
    return kutuphane_hatasinda(std::forward<Is>(is), [&](const std::exception& e) {
        girdiler.denetle();
        okuma_hatasi(yol, e);
    });
}

// Writes `belge` to `cikti` through a platform::KayitDosyasi: unnamed in the output's
// folder where its file system allows, linked to `cikti` once written, on the disk and
// checked, never replacing a file there; elsewhere through `cikti` + ".tmp" and a
// replacing move. Then the folder is synced, so a save that returned survives a power
// cut, and a killed process leaves nothing (on the ".tmp" way: that file). Progress
// goes to `rapor` as fractions from `taban` to `taban` + `aralik` (a completed save
// reports exactly `taban` + `aralik`); a set cancel flag stops the writer at the next
// block it writes, and is looked at again before the sync, the check and the name. Object
// streams are generated, the file identifier is fresh, streams are decoded with the
// generalized filters, and an encrypted document is written encrypted the same way.
// `en_iyi` (the compressor only) adds deflate level 9 and recompression of deflated
// streams, under kaydetme_kilidi. A trailer without an integer /Size (a repaired
// file's) is given one first, in memory, since the writer leaves out what is missing.
// Before the name is given the written file is opened again without repair and must
// pass yazilani_denetle. Throws, leaving no file of its own behind and the output
// path untouched:
//   tov::Iptal                   cancelled
//   "Dosya kaydedilemedi: " + the cause's sentence (tov/kayit_hatasi.h)
//                                the file cannot be created (also when a ".tmp" file
//                                of that name exists: it is left alone), a write,
//                                flush or close fails (a full disk), the folder
//                                cannot be synced (the new name is taken back)
//   "Dosya kaydedilemedi: yazılan dosya yeniden açılamadı."
//                                the written file fails the check
//   "Dosya kaydedilemedi (" + name + ")."
//                                the name cannot be given: a file, folder or link of
//                                that name appeared meanwhile
//   the library's own exception  the writer failed on the document (its input's
//                                damage): the caller's okurken names the file
// std::bad_alloc passes through unchanged. Afterwards the deflate level is the
// library default and kaydetme_kilidi is free.
void kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik,
            bool en_iyi);

// kaydet of a document that reads from `okunanlar` while it is written (its own input,
// or the inputs its pages were copied from). Before the name is given, and when the
// write fails, Girdiler::denetle: a changed input throws its sentence, and nothing is
// left of the output.
void kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik,
            bool en_iyi, const Girdiler& okunanlar);

// Saves of many new files at once (the parts of a split). Each ekle writes and checks
// one document as kaydet does, but leaves it unnamed and unsynced; then one sync of the
// file system covers a whole batch, the batch is named, and bitir syncs the outputs'
// folders once. A thousand small files cost a few syncs, not one each. A batch holds
// at most TOPLU_KAYIT_SINIRI files (each keeps a descriptor open); a fuller one is
// synced and named when the next is added. ekle and bitir throw what kaydet throws;
// files not yet named when the object goes (a failure, a cancel) leave nothing, those
// named in earlier batches stay. The documents read from `okunanlar`, checked as
// kaydet checks them, before each batch is named.
//
// `yeni_klasor` (UTF-16, may be empty) is the outputs' folder when it is to be new: it
// does not exist yet, and is made (never one that exists: "Çıktı klasörü
// oluşturulamadı.") just before the first batch is named, the files waiting unnamed in
// the folder above it until then; where they cannot wait there (a file system without
// unnamed files), it is made before the first file is written. So a job killed before
// leaves no empty folder.
// geri_al takes back what a job that did not finish named: its files, and the folder
// when it made it.
inline constexpr size_t TOPLU_KAYIT_SINIRI = 256;
class TopluKayit {
public:
    TopluKayit(const Girdiler& okunanlar, const std::u16string& yeni_klasor);
    ~TopluKayit();
    TopluKayit(const TopluKayit&) = delete;
    TopluKayit& operator=(const TopluKayit&) = delete;

    void ekle(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik);
    void bitir(const Rapor& rapor);  // every file added is named, on the disk, its folder synced
    void geri_al();

private:
    // One sync of the file system, then every waiting file named; a set cancel flag
    // throws tov::Iptal before either.
    void grubu_adlandir(const Rapor& rapor);
    void klasoru_yap();  // yeni_klasor, once

    const Girdiler& okunanlar_;
    std::string yeni_klasor_;  // UTF-8; empty when there is none
    bool klasor_yapildi_ = false;
    std::vector<std::unique_ptr<platform::KayitDosyasi>> bekleyenler_;
    std::vector<std::u16string> bekleyen_adlar_;
    std::vector<std::u16string> adlandirilanlar_;
};

// Syncs the folder of each output and the folder above that (a folder made for the
// outputs is itself new there), each folder once. Throws "Dosya kaydedilemedi: " and
// the cause's sentence.
void klasorleri_esitle(const std::vector<std::u16string>& ciktilar);

// Runs kaydet's writer over `belge` with kaydet's settings (not the strongest), into
// nothing: no file, no check. A document that fails here fails a save the same way;
// the merge asks each input so to find the damaged one. Throws what the library
// throws, and tov::Iptal through `rapor`.
void yazmayi_dene(QPDF& belge, Rapor& rapor);

// Test seam: kaydet with a pipeline of the caller's between the writer and the file
// (given the file's end, it gives the writer's), to play a writer that writes a
// broken file.
using AraBoru = std::function<std::unique_ptr<Pipeline>(Pipeline& dosya)>;
void kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik,
            bool en_iyi, const AraBoru& ara_boru);

// The check kaydet makes before its move: the file at `yol` (UTF-8), opened again as
// a reader opens it, without reconstructing the cross-reference data, has a catalog
// whose page tree's root counts `sayfa_adedi` pages, and every kid of the root is an
// object its cross-reference data lists. Warnings do not count (an input's own odd
// name is written back as it came). Only the cross-reference data, the catalog and
// the root of the page tree are read, each alone (not the object stream around it),
// never a page. Throws std::runtime_error "yazılan dosya yeniden açılamadı."
// (std::bad_alloc when memory ran out). Declared for its benchmark.
void yazilani_denetle(const std::string& yol, size_t sayfa_adedi);

// Serialises the saves that raise qpdf's process-wide deflate level; held by a
// strong save from before the level is raised until after the final move.
extern std::mutex kaydetme_kilidi;

// Carries the writer's percent of one save into the job's Rapor: first the cancel
// check (tov::Iptal leaves the writer), then bildir(taban + percent * aralik / 100).
// The fraction is nudged up by a hair before truncation, so that the writer's 100
// gives exactly (taban + aralik) * 100 even when the sum rounds just below it.
class Ilerleme : public QPDFWriter::ProgressReporter {
public:
    Ilerleme(Rapor& rapor, double taban, double aralik)
        : rapor(&rapor), taban(taban), aralik(aralik) {}
    ~Ilerleme() override;
    void reportProgress(int yuzde) override;

private:
    Rapor* rapor;  // not owned, never null
    double taban;
    double aralik;
};

}  // namespace tov
