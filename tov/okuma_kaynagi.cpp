/*
 * Lets the PDF library read from a positioned reader, such as an open file. Small reads and the
 * line-end search go through one cached block, large reads go around it, and both reach the reader
 * through tam_oku, where a short read is recognised as a changed file. Position and block are
 * shared by the reading methods without a lock, so one source must not be read from two threads at
 * once.
 */
#include "tov/okuma_kaynagi.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "platform/dosyalar/okuma_dosyasi.h"
#include "tov/hata.h"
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
    bool degismedi() const override { return dosya_->degismedi(); }

private:
    std::unique_ptr<platform::OkumaDosyasi> dosya_;
};

// `ad` is UTF-8 and may hold the whole path; tirnakli leaves only the file name, with undecodable
// bytes replaced.
Hata degisti_hatasi(const std::string& ad) {
    return Hata(tirnakli(genislet(ad)) +
                " işlem sırasında değişti. Dosyayı kaydeden program kapandıktan sonra yeniden deneyin.");
}

}  // namespace

KonumluOkuyucu::~KonumluOkuyucu() = default;
bool KonumluOkuyucu::degismedi() const { return true; }

// `okuyucu` must not be null. The size is asked of dosya_ because the parameter has been moved
// from by then, which relies on dosya_ being declared before boyut_.
OkumaKaynagi::OkumaKaynagi(std::unique_ptr<KonumluOkuyucu> okuyucu, std::string ad)
    : dosya_(std::move(okuyucu)), ad_(std::move(ad)), boyut_(static_cast<qpdf_offset_t>(dosya_->boyut())),
      blok_(kBlok) {}

OkumaKaynagi::~OkumaKaynagi() = default;

bool OkumaKaynagi::degisti() const { return kisa_okundu_ || !dosya_->degismedi(); }

void OkumaKaynagi::degismedigini_denetle() const {
    if (degisti()) throw degisti_hatasi(ad_);
}

void OkumaKaynagi::degisti_firlat() {
    kisa_okundu_ = true;
    throw degisti_hatasi(ad_);
}

// The character itself is not needed: stepping back makes the next read fetch it again.
void OkumaKaynagi::unreadCh(char) {
    if (konum_ > 0) --konum_;
}

void OkumaKaynagi::seek(qpdf_offset_t ofset, int nereden) {
    const qpdf_offset_t taban = nereden == SEEK_END ? boyut_ : nereden == SEEK_CUR ? konum_ : 0;
    // Checked before konum_ is set, so a refused seek leaves the position alone. Past the end is
    // allowed; read then returns 0.
    if (taban + ofset < 0) throw std::runtime_error(ad_ + ": seek before the start of the file");
    konum_ = taban + ofset;
}

void OkumaKaynagi::tam_oku(qpdf_offset_t konum, char* hedef, size_t adet) {
    size_t n = 0;
    if (!dosya_->oku(static_cast<uint64_t>(konum), hedef, adet, n)) throw std::runtime_error(ad_ + ": read error");
    // The reader gives all it has up to `adet`: less means the file ends before the
    // size it had at open.
    if (n < adet) degisti_firlat();
}

size_t OkumaKaynagi::read(char* hedef, size_t uzunluk) {
    last_offset = konum_;
    if (konum_ >= boyut_) return 0;
    // Nothing past the size seen at open, even when the file grew since.
    const size_t adet = static_cast<size_t>(std::min<qpdf_offset_t>(static_cast<qpdf_offset_t>(uzunluk), boyut_ - konum_));
    if (adet >= kBlok) {  // stream data: straight into the caller's buffer
        tam_oku(konum_, hedef, adet);
        // Advanced only after tam_oku succeeded; when it throws, the position still marks the
        // start of the read.
        konum_ += static_cast<qpdf_offset_t>(adet);
        return adet;
    }
    size_t okunan = 0;
    while (okunan < adet) {
        // A read may straddle two blocks: 100 bytes at 16380 take 4 from the first and 96 from the
        // second.
        const char* blok = blok_getir(konum_);
        const size_t icinde = static_cast<size_t>(konum_ - blok_basi_);
        const size_t n = std::min(adet - okunan, blok_uzunlugu_ - icinde);
        std::memcpy(hedef + okunan, blok + icinde, n);
        okunan += n;
        konum_ += static_cast<qpdf_offset_t>(n);
    }
    return okunan;
}

// In "ab\r\n\ncd" from offset 0 this returns 2 and leaves the position at 5, on the 'c'.
qpdf_offset_t OkumaKaynagi::findAndSkipNextEOL() {
    qpdf_offset_t sonuc = -1;
    while (konum_ < boyut_) {
        const char ch = blok_getir(konum_)[konum_ - blok_basi_];
        const bool satir_sonu = ch == '\r' || ch == '\n';
        if (sonuc >= 0 && !satir_sonu) return sonuc;
        if (satir_sonu && sonuc < 0) sonuc = konum_;
        ++konum_;
    }
    // Matters after a seek beyond the end, which skips the loop: the position comes back to the
    // size.
    konum_ = std::min(konum_, boyut_);
    return sonuc >= 0 ? sonuc : boyut_;
}

const char* OkumaKaynagi::blok_getir(qpdf_offset_t konum) {
    if (konum >= blok_basi_ && konum < blok_basi_ + static_cast<qpdf_offset_t>(blok_uzunlugu_))
        return blok_.data();
    // Blocks start at multiples of kBlok, so position 20000 loads the one at 16384.
    blok_basi_ = konum - konum % static_cast<qpdf_offset_t>(kBlok);
    // Marks the block as empty while it is overwritten. If tam_oku throws, the next call loads
    // again instead of serving half-replaced bytes under the new start.
    blok_uzunlugu_ = 0;
    const size_t adet = static_cast<size_t>(std::min<qpdf_offset_t>(static_cast<qpdf_offset_t>(kBlok), boyut_ - blok_basi_));
    tam_oku(blok_basi_, blok_.data(), adet);
    blok_uzunlugu_ = adet;
    return blok_.data();
}

std::shared_ptr<OkumaKaynagi> okuma_kaynagi(std::unique_ptr<KonumluOkuyucu> okuyucu, std::string ad) {
    return std::make_shared<OkumaKaynagi>(std::move(okuyucu), std::move(ad));
}

std::shared_ptr<OkumaKaynagi> okuma_kaynagi(const std::u16string& yol, platform::SistemHatasi* neden) {
    // daralt restores carried bytes, so a name that is not UTF-8 still opens.
    std::string ad = daralt(yol);
    auto dosya = platform::OkumaDosyasi::ac(ad, neden);
    if (!dosya) return nullptr;
    return okuma_kaynagi(std::make_unique<DosyaOkuyucu>(std::move(dosya)), std::move(ad));
}

}  // namespace tov
