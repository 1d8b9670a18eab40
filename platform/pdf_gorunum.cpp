#include "platform/pdf_gorunum.h"

#include <QImage>
#include <QIODevice>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr uint64_t kEnBuyukBoyut = 4294967295u;

// pread on a descriptor: never moves a shared file position, retries interrupted and
// short reads, stops at the end of the file.
size_t konumdan_oku(int fd, uint64_t konum, void* hedef, size_t adet) {
    auto* yer = static_cast<char*>(hedef);
    size_t okunan = 0;
    while (okunan < adet) {
        const ssize_t n = ::pread(fd, yer + okunan, adet - okunan, static_cast<off_t>(konum + okunan));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        okunan += static_cast<size_t>(n);
    }
    return okunan;
}

// The engine's view of the file: random access, no buffering of its own (the engine
// asks for blocks at explicit positions).
class KonumluCihaz : public QIODevice {
public:
    KonumluCihaz(int fd, uint64_t boyut) : fd_(fd), boyut_(boyut) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(boyut_); }

protected:
    qint64 readData(char* hedef, qint64 azami) override {
        const auto konum = static_cast<uint64_t>(pos());
        if (azami <= 0 || konum >= boyut_) return konum >= boyut_ ? -1 : 0;
        return static_cast<qint64>(konumdan_oku(fd_, konum, hedef, static_cast<size_t>(azami)));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int fd_;
    uint64_t boyut_;
};

QPdfDocumentRenderOptions::Rotation ceyrek_donus(int ceyrek) {
    switch (((ceyrek % 4) + 4) % 4) {
        case 1: return QPdfDocumentRenderOptions::Rotation::Clockwise90;
        case 2: return QPdfDocumentRenderOptions::Rotation::Clockwise180;
        case 3: return QPdfDocumentRenderOptions::Rotation::Clockwise270;
        default: return QPdfDocumentRenderOptions::Rotation::None;
    }
}

// Straight-alpha BGRA over white, rounded to nearest.
uint8_t beyaz_uzerine(uint8_t deger, uint8_t alfa) {
    return static_cast<uint8_t>((deger * alfa + 255 * (255 - alfa) + 127) / 255);
}

}  // namespace

struct PdfGorunum::Ic {
    int fd = -1;
    uint64_t boyut = 0;
    std::unique_ptr<KonumluCihaz> cihaz;
    std::unique_ptr<QPdfDocument> belge;

    ~Ic() {
        belge.reset();  // the engine reads through the device until the document closes
        cihaz.reset();
        if (fd >= 0) ::close(fd);
    }
};

PdfGorunum::PdfGorunum() : ic_(std::make_unique<Ic>()) {}
PdfGorunum::~PdfGorunum() = default;

std::unique_ptr<PdfGorunum> PdfGorunum::ac(const std::string& yol, PdfAcmaSonucu& sonuc) {
    std::unique_ptr<PdfGorunum> g(new PdfGorunum());
    Ic& ic = *g->ic_;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    ic.fd = ::open(yol.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat bilgi {};
    if (ic.fd < 0 || ::fstat(ic.fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
        sonuc = PdfAcmaSonucu::acilamadi;
        return nullptr;
    }
    ic.boyut = static_cast<uint64_t>(bilgi.st_size);
    if (ic.boyut > kEnBuyukBoyut) {
        sonuc = PdfAcmaSonucu::cok_buyuk;
        return nullptr;
    }
    ic.cihaz = std::make_unique<KonumluCihaz>(ic.fd, ic.boyut);
    ic.belge = std::make_unique<QPdfDocument>();
    ic.belge->load(ic.cihaz.get());  // synchronous for a random-access device
    if (ic.belge->status() != QPdfDocument::Status::Ready) {
        if (ic.belge->error() == QPdfDocument::Error::IncorrectPassword) {
            sonuc = PdfAcmaSonucu::sifreli;
            return nullptr;
        }
        sonuc = PdfAcmaSonucu::bozuk;
        return g;
    }
    sonuc = PdfAcmaSonucu::acildi;
    return g;
}

int PdfGorunum::sayfa_sayisi() const {
    return ic_->belge->status() == QPdfDocument::Status::Ready ? ic_->belge->pageCount() : 0;
}

void PdfGorunum::sayfa_boyutu(int sayfa, double& genislik, double& yukseklik) const {
    genislik = 0;
    yukseklik = 0;
    if (sayfa < 0 || sayfa >= sayfa_sayisi()) return;
    const QSizeF boyut = ic_->belge->pagePointSize(sayfa);
    if (boyut.width() > 0 && boyut.height() > 0) {
        genislik = boyut.width();
        yukseklik = boyut.height();
    }
}

bool PdfGorunum::ciz(int sayfa, int genislik, int yukseklik, int ceyrek, uint8_t* bgra) const {
    if (sayfa < 0 || sayfa >= sayfa_sayisi() || genislik <= 0 || yukseklik <= 0) return false;
    QPdfDocumentRenderOptions secenek;
    secenek.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    secenek.setRotation(ceyrek_donus(ceyrek));
    QImage resim = ic_->belge->render(sayfa, QSize(genislik, yukseklik), secenek);
    if (resim.isNull() || resim.width() != genislik || resim.height() != yukseklik) return false;
    if (resim.format() != QImage::Format_ARGB32) resim = resim.convertToFormat(QImage::Format_ARGB32);
    if (resim.isNull()) return false;
    const size_t satir = static_cast<size_t>(genislik) * 4;
    for (int y = 0; y < yukseklik; ++y) {
        // Format_ARGB32 is one 32-bit word a pixel: blue, green, red, alpha in memory order.
        const uchar* kaynak = resim.constScanLine(y);
        uint8_t* hedef = bgra + static_cast<size_t>(y) * satir;
        for (size_t i = 0; i < satir; i += 4) {
            const uint8_t alfa = kaynak[i + 3];
            if (alfa == 255) {
                std::memcpy(hedef + i, kaynak + i, 4);
            } else if (alfa == 0) {
                std::memset(hedef + i, 255, 4);  // most of a page is untouched paper
            } else {
                hedef[i] = beyaz_uzerine(kaynak[i], alfa);
                hedef[i + 1] = beyaz_uzerine(kaynak[i + 1], alfa);
                hedef[i + 2] = beyaz_uzerine(kaynak[i + 2], alfa);
                hedef[i + 3] = 255;
            }
        }
    }
    return true;
}

uint64_t PdfGorunum::boyut() const { return ic_->boyut; }

size_t PdfGorunum::oku(uint64_t konum, void* hedef, size_t adet) const {
    if (konum >= ic_->boyut) return 0;
    return konumdan_oku(ic_->fd, konum, hedef, adet);
}

}  // namespace platform
