#pragma once
// The PDF library's view of an input: positioned reads through a block of 16 KiB, in
// place of the library's own stdio reader, whose every seek and tell is a system call
// (a merge of 100,000 objects made millions of them).

#include <qpdf/InputSource.hh>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sistem/sistem_hatasi.h"

namespace tov {

// What a source reads from: a size and positioned reads.
class KonumluOkuyucu {
public:
    virtual ~KonumluOkuyucu();
    virtual uint64_t boyut() const = 0;
    // Up to `adet` bytes from `konum`; `okunan` says how many (fewer at the end, 0 past
    // it). False when the read failed.
    virtual bool oku(uint64_t konum, void* hedef, size_t adet, size_t& okunan) const = 0;
    // False when what is read has changed since it was opened (a file's size or
    // modification time). Bytes in memory never change.
    virtual bool degismedi() const;
};

// A source over `okuyucu`, named `ad` (a UTF-8 path) in the library's messages and in
// the change sentence below. The view ends at the size seen at open. Every read before
// it makes progress or throws: a read that comes back short there means that the file
// was cut or rewritten, and throws tov::Hata “name” işlem sırasında değişti. Dosyayı
// kaydeden program kapandıktan sonra yeniden deneyin. (the library may turn that into
// a warning and go on, so the source remembers it); another failed read throws
// std::runtime_error, which the library reports as a damaged file. The block is made
// here: reading allocates nothing, since stream data is read while the library writes,
// where it does not survive running out of memory.
class OkumaKaynagi : public InputSource {
public:
    OkumaKaynagi(std::unique_ptr<KonumluOkuyucu> okuyucu, std::string ad);
    ~OkumaKaynagi() override;

    // A read came back short, or the file's size or modification time differ from
    // those seen at open. Reads nothing.
    bool degisti() const;
    // Throws the change sentence when degisti().
    void degismedigini_denetle() const;

    std::string const& getName() const override { return ad_; }
    qpdf_offset_t tell() override { return konum_; }
    void rewind() override { konum_ = 0; }
    void unreadCh(char) override;
    void seek(qpdf_offset_t ofset, int nereden) override;
    size_t read(char* hedef, size_t uzunluk) override;
    // Leaves the position after the end-of-line characters that follow the next line
    // end and gives the offset of that line end (the size when there is none).
    qpdf_offset_t findAndSkipNextEOL() override;

private:
    static constexpr size_t kBlok = 16384;
    const char* blok_getir(qpdf_offset_t konum);  // the block holding `konum` < boyut_
    // `adet` bytes from `konum`, all of them inside the view, or it throws.
    void tam_oku(qpdf_offset_t konum, char* hedef, size_t adet);
    [[noreturn]] void degisti_firlat();

    std::unique_ptr<KonumluOkuyucu> dosya_;
    std::string ad_;
    qpdf_offset_t boyut_;
    qpdf_offset_t konum_ = 0;
    std::vector<char> blok_;
    qpdf_offset_t blok_basi_ = 0;
    size_t blok_uzunlugu_ = 0;
    bool kisa_okundu_ = false;
};

std::shared_ptr<OkumaKaynagi> okuma_kaynagi(std::unique_ptr<KonumluOkuyucu> okuyucu, std::string ad);

// The file at `yol` (UTF-16); null when it cannot be opened for reading or is not a
// regular file (opened without waiting, so a FIFO is refused, not waited on), with
// the system's error in `neden` if given.
std::shared_ptr<OkumaKaynagi> okuma_kaynagi(const std::u16string& yol, platform::SistemHatasi* neden = nullptr);

}  // namespace tov
