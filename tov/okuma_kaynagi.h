#pragma once
// The PDF library's view of an input: positioned reads through a block of 16 KiB, in
// place of the library's own stdio reader, whose every seek and tell is a system call
// (a merge of 100,000 objects made millions of them).

#include <qpdf/InputSource.hh>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace tov {

// What a source reads from: a size and positioned reads.
class KonumluOkuyucu {
public:
    virtual ~KonumluOkuyucu();
    virtual uint64_t boyut() const = 0;
    // Up to `adet` bytes from `konum`; `okunan` says how many (fewer at the end, 0 past
    // it). False when the read failed.
    virtual bool oku(uint64_t konum, void* hedef, size_t adet, size_t& okunan) const = 0;
};

// A source over `okuyucu`, named `ad` in the library's messages. A failed read throws
// std::runtime_error, which the library reports as a damaged file. The block is made
// here: reading allocates nothing, since stream data is read while the library writes,
// where it does not survive running out of memory.
std::shared_ptr<InputSource> okuma_kaynagi(std::unique_ptr<KonumluOkuyucu> okuyucu, std::string ad);

// The file at `yol` (UTF-16); null when it cannot be opened for reading or is not a
// regular file (opened without waiting, so a FIFO is refused, not waited on).
std::shared_ptr<InputSource> okuma_kaynagi(const std::u16string& yol);

}  // namespace tov
