/*
 * Feeds image bytes from a source file into a PDF stream at the moment the document is written.
 * Making the stream stores just the path and the byte ranges and fills in the image dictionary;
 * the file is opened when qpdf asks for the data. The source must therefore stay in place and
 * unchanged until the save is over.
 */
#include "tov/dosya_parcalari.h"

#include "tov/hata.h"
#include "tov/metin.h"

#include <qpdf/Pipeline.hh>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace tov {

namespace {

// qpdf holds each stream whole while it writes it; handing it a photo in one piece
// spares its buffer from growing (and copying) in steps. Bounded so that a huge PNG
// does not double in memory.
constexpr int64_t kTampon = 16 << 20;

// Offsets are cast to long for fseek, so a platform with a 32-bit long stops the build here.
static_assert(sizeof(long) >= 8, "fseek must reach offsets beyond 2 GiB");

// unique_ptr skips the deleter for a null pointer, so a failed fopen never reaches fclose.
struct Kapat {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

// The false tells qpdf that retries are not supported, so it calls the overload without retry
// arguments.
DosyaParcalari::DosyaParcalari(std::u16string yol_, std::vector<Parca> parcalar_)
    : QPDFObjectHandle::StreamDataProvider(false), yol(std::move(yol_)), parcalar(std::move(parcalar_)) {}

DosyaParcalari::~DosyaParcalari() = default;

void DosyaParcalari::provideStreamData(QPDFObjGen const&, Pipeline* pipeline) {
    const auto okunamadi = [this] { return Hata(tirnakli(yol) + " okunamadı. Dosya bozuk veya desteklenmiyor."); };
    std::unique_ptr<std::FILE, Kapat> dosya(std::fopen(daralt(yol).c_str(), "rb"));
    if (!dosya) throw okunamadi();
    int64_t toplam = 0;
    for (const Parca& p : parcalar) toplam += p.uzunluk;
    // One 40 MiB part is read as 16, 16 and 8 MiB; parts of 10 and 30 bytes share a 40-byte
    // buffer.
    const size_t tampon_boyu = static_cast<size_t>(std::min<int64_t>(toplam, kTampon));
    const std::unique_ptr<unsigned char[]> tampon(new unsigned char[tampon_boyu]);  // not zeroed: read over at once
    for (const Parca& parca : parcalar) {
        if (std::fseek(dosya.get(), static_cast<long>(parca.ofset), SEEK_SET) != 0) throw okunamadi();
        int64_t kalan = parca.uzunluk;
        while (kalan > 0) {
            const size_t istenen = static_cast<size_t>(std::min<int64_t>(kalan, static_cast<int64_t>(tampon_boyu)));
            const size_t okunan = std::fread(tampon.get(), 1, istenen, dosya.get());
            // A short read just continues the loop; zero bytes means the file ended or failed
            // before the part was complete.
            if (okunan == 0) throw okunamadi();
            pipeline->write(tampon.get(), okunan);
            kalan -= static_cast<int64_t>(okunan);
        }
    }
    dosya.reset();
    // qpdf requires the provider to finish the pipeline; a failure above throws before this point.
    pipeline->finish();
}

void resim_sozlugu_yaz(QPDFObjectHandle sozluk, int64_t genislik, int64_t yukseklik,
                       const std::string& renk_uzayi) {
    sozluk.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    sozluk.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    sozluk.replaceKey("/Width", QPDFObjectHandle::newInteger(genislik));
    sozluk.replaceKey("/Height", QPDFObjectHandle::newInteger(yukseklik));
    sozluk.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    sozluk.replaceKey("/ColorSpace", QPDFObjectHandle::newName(renk_uzayi));
}

// The bytes are passed on as stored, so they must already be encoded the way `suzgec` says. Names
// carry their leading slash, as qpdf expects.
QPDFObjectHandle resim_akisi(QPDF& pdf, const std::u16string& yol, std::vector<Parca> parcalar,
                             const std::string& suzgec, const QPDFObjectHandle& parametreler,
                             int64_t genislik, int64_t yukseklik, const std::string& renk_uzayi) {
    QPDFObjectHandle akis = pdf.newStream();
    akis.replaceStreamData(std::make_shared<DosyaParcalari>(yol, std::move(parcalar)),
                           QPDFObjectHandle::newName(suzgec), parametreler);
    resim_sozlugu_yaz(akis.getDict(), genislik, yukseklik, renk_uzayi);
    return akis;
}

}  // namespace tov
