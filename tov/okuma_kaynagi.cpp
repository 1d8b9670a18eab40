/*
 * Serves the PDF library's reads from a positioned reader, keeping the current position in the
 * object so that seek and tell touch no file. Short reads and the line-end search go through one
 * cached block, while long reads bypass it and fill the caller's buffer. The size is taken once at
 * construction and bounds later reads. A path is first opened as a platform file and wrapped in an
 * adapter, then handled like any other reader.
 */
#include "tov/okuma_kaynagi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/okuma_dosyasi.h"
#include "tov/metin.h"

namespace tov {

namespace {

class DosyaOkuyucu : public KonumluOkuyucu {
public:
    explicit DosyaOkuyucu(std::unique_ptr<platform::OkumaDosyasi> dosya) : dosya_(std::move(dosya)) {}
    uint64_t boyut() const override { return dosya_->boyut(); }
    bool oku(uint64_t konum, void* hedef, size_t adet, size_t& okunan) const override {
        return dosya_->oku(konum, hedef, adet, okunan);
    }

private:
    std::unique_ptr<platform::OkumaDosyasi> dosya_;
};

class OkumaKaynagi : public InputSource {
public:
    // boyut_ is read through the member dosya_, as the parameter is already moved from; dosya_
    // must therefore stay declared before boyut_.
    OkumaKaynagi(std::unique_ptr<KonumluOkuyucu> dosya, std::string ad)
        : dosya_(std::move(dosya)), ad_(std::move(ad)), boyut_(static_cast<qpdf_offset_t>(dosya_->boyut())),
          blok_(kBlok) {}

    std::string const& getName() const override { return ad_; }
    qpdf_offset_t tell() override { return konum_; }
    void rewind() override { konum_ = 0; }
    // The character is ignored: stepping back is enough, since the next read fetches the same byte
    // again.
    void unreadCh(char) override {
        if (konum_ > 0) --konum_;
    }

    void seek(qpdf_offset_t ofset, int nereden) override {
        // A position past the end is accepted; reads there return 0.
        const qpdf_offset_t taban = nereden == SEEK_END ? boyut_ : nereden == SEEK_CUR ? konum_ : 0;
        if (taban + ofset < 0) throw std::runtime_error(ad_ + ": seek before the start of the file");
        konum_ = taban + ofset;
    }

    size_t read(char* hedef, size_t uzunluk) override {
        // Set before the position moves, so the base class knows where this read began.
        last_offset = konum_;
        size_t okunan = 0;
        while (okunan < uzunluk && konum_ < boyut_) {
            if (uzunluk - okunan >= kBlok) {  // stream data: straight into the caller's buffer
                size_t n = 0;
                if (!dosya_->oku(static_cast<uint64_t>(konum_), hedef + okunan, uzunluk - okunan, n))
                    throw std::runtime_error(ad_ + ": read error");
                // A file shorter than boyut_ gives 0 bytes here; without the break the loop would
                // never end.
                if (n == 0) break;
                okunan += n;
                konum_ += static_cast<qpdf_offset_t>(n);
                continue;
            }
            const char* blok = blok_getir(konum_);
            if (blok == nullptr) break;
            const size_t icinde = static_cast<size_t>(konum_ - blok_basi_);
            // Stops at the block's end and lets the loop fetch the next one: 100 bytes from 16350
            // are copied as 34, then 66.
            const size_t n = std::min(uzunluk - okunan, blok_uzunlugu_ - icinde);
            std::memcpy(hedef + okunan, blok + icinde, n);
            okunan += n;
            konum_ += static_cast<qpdf_offset_t>(n);
        }
        return okunan;
    }

    // Leaves the position after the end-of-line characters that follow the next line end
    // and gives the offset of that line end (the file size when there is none).
    qpdf_offset_t findAndSkipNextEOL() override {
        // -1 means no line end met yet. For "ab\r\n\nc" read from 0 the result is 2 and the
        // position ends at 5, on the 'c'.
        qpdf_offset_t sonuc = -1;
        while (konum_ < boyut_) {
            const char* blok = blok_getir(konum_);
            if (blok == nullptr) break;
            const char ch = blok[konum_ - blok_basi_];
            const bool satir_sonu = ch == '\r' || ch == '\n';
            if (sonuc >= 0 && !satir_sonu) return sonuc;
            if (satir_sonu && sonuc < 0) sonuc = konum_;
            ++konum_;
        }
        // An earlier seek may have left the position beyond the end; it is brought back to the
        // file size.
        konum_ = std::min(konum_, boyut_);
        return sonuc >= 0 ? sonuc : boyut_;
    }

private:
    static constexpr size_t kBlok = 16384;

    // The block holding `konum`, read when it is not the current one; null at the end.
    const char* blok_getir(qpdf_offset_t konum) {
        // With a length of 0 this range is empty, so the first call always reads.
        if (konum >= blok_basi_ && konum < blok_basi_ + static_cast<qpdf_offset_t>(blok_uzunlugu_))
            return blok_.data();
        // Blocks start at multiples of kBlok: position 20000 loads the one at 16384.
        blok_basi_ = konum - konum % static_cast<qpdf_offset_t>(kBlok);
        // Emptied before the read, so that if it throws, old bytes are not later taken for the new
        // block.
        blok_uzunlugu_ = 0;
        size_t n = 0;
        if (!dosya_->oku(static_cast<uint64_t>(blok_basi_), blok_.data(), kBlok, n))
            throw std::runtime_error(ad_ + ": read error");
        blok_uzunlugu_ = n;
        // A file that shrank since it was opened ends early.
        return konum < blok_basi_ + static_cast<qpdf_offset_t>(n) ? blok_.data() : nullptr;
    }

    std::unique_ptr<KonumluOkuyucu> dosya_;
    std::string ad_;
    qpdf_offset_t boyut_;
    qpdf_offset_t konum_ = 0;
    std::vector<char> blok_;
    qpdf_offset_t blok_basi_ = 0;
    size_t blok_uzunlugu_ = 0;
};

}  // namespace

KonumluOkuyucu::~KonumluOkuyucu() = default;

std::shared_ptr<InputSource> okuma_kaynagi(std::unique_ptr<KonumluOkuyucu> okuyucu, std::string ad) {
    return std::make_shared<OkumaKaynagi>(std::move(okuyucu), std::move(ad));
}

std::shared_ptr<InputSource> okuma_kaynagi(const std::u16string& yol) {
    // The converted path both opens the file and names the source, so it is moved away only after
    // opening.
    std::string ad = daralt(yol);
    auto dosya = platform::OkumaDosyasi::ac(ad);
    if (!dosya) return nullptr;
    return okuma_kaynagi(std::make_unique<DosyaOkuyucu>(std::move(dosya)), std::move(ad));
}

}  // namespace tov
