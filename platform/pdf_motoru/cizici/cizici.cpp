// pdf-tovuske-cizici: the PDF engine in a process of its own. The program starts it with
// its channel as descriptor 3 and its own process id as the one argument, sends it PDF
// files as descriptors and asks for page sizes and pictures (see platform/pdf_motoru/pdf_kanali.h).
// A damaged file that makes the engine loop or crash takes only this process down; the
// program kills it when an answer is late and starts another.
//
// Limits, set before anything is read: it dies with the program, keeps no descriptor but
// its channel and the files it is sent, writes no file (not even a core dump), and has
// a bounded address space.

#include "platform/pdf_motoru/pdf_kanali.h"
#include "platform/pdf_motoru/pdf_gorunum.h"

#include <QImage>
#include <QIODevice>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

namespace kanal = platform::pdf_kanali;

// Far above what the largest thumbnail of the largest scanned page needs, far below what
// would hurt the machine.
constexpr rlim_t kAdresAlani = rlim_t{4} << 30;

void sinirla(int kaynak_turu, rlim_t deger) {
    const rlimit sinir{deger, deger};
    if (::setrlimit(kaynak_turu, &sinir) != 0) std::_Exit(3);
}

void kisitla(const char* ebeveyn) {
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) std::_Exit(3);
    // The parent may have ended before the line above took effect.
    if (ebeveyn == nullptr || std::to_string(::getppid()) != ebeveyn) std::_Exit(3);
    if (::close_range(kanal::kKanalNo + 1, ~0u, 0) != 0) std::_Exit(3);
    sinirla(RLIMIT_CORE, 0);
    sinirla(RLIMIT_FSIZE, 0);
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reserves terabytes of address space up front.
    sinirla(RLIMIT_AS, kAdresAlani);
#endif
    std::signal(SIGPIPE, SIG_IGN);
}

// The engine's view of the file: random access, no buffering of its own (the engine
// asks for blocks at explicit positions).
class KonumluCihaz : public QIODevice {
public:
    KonumluCihaz(int fd, uint64_t boyut) : fd_(fd), boyut_(boyut) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    ~KonumluCihaz() override { ::close(fd_); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return static_cast<qint64>(boyut_); }

protected:
    qint64 readData(char* hedef, qint64 azami) override {
        const auto konum = static_cast<uint64_t>(pos());
        if (azami <= 0 || konum >= boyut_) return konum >= boyut_ ? -1 : 0;
        return static_cast<qint64>(kanal::konumdan_oku(fd_, konum, hedef, static_cast<size_t>(azami)));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    int fd_;
    uint64_t boyut_;
};

struct Belge {
    std::unique_ptr<KonumluCihaz> cihaz;
    std::unique_ptr<QPdfDocument> pdf;
    ~Belge() { pdf.reset(); }  // the engine reads through the device until the document closes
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

bool cevap_ver(kanal::Cevap cevap, const void* yuk) {
    return kanal::yaz(kanal::kKanalNo, &cevap, sizeof cevap) &&
           (cevap.uzunluk == 0 || kanal::yaz(kanal::kKanalNo, yuk, cevap.uzunluk));
}

bool ac(std::map<uint32_t, Belge>& belgeler, const kanal::Istek& istek, int fd) {
    kanal::Cevap cevap{kanal::Tur::ac, istek.belge, static_cast<int32_t>(platform::PdfAcmaSonucu::bozuk), 0, 0};
    if (fd >= 0 && belgeler.count(istek.belge) == 0) {
        Belge& belge = belgeler[istek.belge];
        belge.cihaz = std::make_unique<KonumluCihaz>(fd, istek.boyut);
        belge.pdf = std::make_unique<QPdfDocument>();
        belge.pdf->load(belge.cihaz.get());  // synchronous for a random-access device
        if (belge.pdf->status() == QPdfDocument::Status::Ready) {
            cevap.durum = static_cast<int32_t>(platform::PdfAcmaSonucu::acildi);
            cevap.sayfa_adedi = belge.pdf->pageCount();
        } else if (belge.pdf->error() == QPdfDocument::Error::IncorrectPassword) {
            cevap.durum = static_cast<int32_t>(platform::PdfAcmaSonucu::sifreli);
        }
        // A document that did not load stays listed: the program closes it as any other.
    } else if (fd >= 0) {
        ::close(fd);
    }
    return cevap_ver(cevap, nullptr);
}

QPdfDocument* hazir_belge(std::map<uint32_t, Belge>& belgeler, uint32_t no) {
    const auto bulunan = belgeler.find(no);
    if (bulunan == belgeler.end() || bulunan->second.pdf->status() != QPdfDocument::Status::Ready) return nullptr;
    return bulunan->second.pdf.get();
}

// Sizes are asked for a run of pages at a time: measuring every page of a long document
// at once would hold up its first thumbnails.
bool boyutlar(std::map<uint32_t, Belge>& belgeler, const kanal::Istek& istek) {
    kanal::Cevap cevap{kanal::Tur::boyutlar, istek.belge, 0, 0, 0};
    QPdfDocument* pdf = hazir_belge(belgeler, istek.belge);
    if (pdf == nullptr || istek.sayfa < 0 || istek.genislik <= 0 || istek.sayfa > pdf->pageCount() - istek.genislik) {
        return cevap_ver(cevap, nullptr);
    }
    std::vector<double> olculer;
    olculer.reserve(static_cast<size_t>(istek.genislik) * 2);
    for (int i = istek.sayfa; i < istek.sayfa + istek.genislik; ++i) {
        const QSizeF boyut = pdf->pagePointSize(i);
        const bool olculdu = boyut.width() > 0 && boyut.height() > 0;
        olculer.push_back(olculdu ? boyut.width() : 0);
        olculer.push_back(olculdu ? boyut.height() : 0);
    }
    cevap.durum = 1;
    cevap.uzunluk = olculer.size() * sizeof(double);
    return cevap_ver(cevap, olculer.data());
}

bool ciz(std::map<uint32_t, Belge>& belgeler, const kanal::Istek& istek, std::vector<uint8_t>& bgra) {
    kanal::Cevap cevap{kanal::Tur::ciz, istek.belge, 0, 0, 0};
    const int w = istek.genislik, h = istek.yukseklik;
    QPdfDocument* pdf = hazir_belge(belgeler, istek.belge);
    if (pdf == nullptr || istek.sayfa < 0 || istek.sayfa >= pdf->pageCount() || w <= 0 || h <= 0) {
        return cevap_ver(cevap, nullptr);
    }
    QPdfDocumentRenderOptions secenek;
    secenek.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    secenek.setRotation(ceyrek_donus(istek.ceyrek));
    QImage resim = pdf->render(istek.sayfa, QSize(w, h), secenek);
    if (!resim.isNull() && resim.format() != QImage::Format_ARGB32) resim = resim.convertToFormat(QImage::Format_ARGB32);
    if (resim.isNull() || resim.width() != w || resim.height() != h) return cevap_ver(cevap, nullptr);
    const size_t satir = static_cast<size_t>(w) * 4;
    bgra.resize(satir * static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) {
        // Format_ARGB32 is one 32-bit word a pixel: blue, green, red, alpha in memory order.
        const uchar* kaynak = resim.constScanLine(y);
        uint8_t* hedef = bgra.data() + static_cast<size_t>(y) * satir;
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
    cevap.durum = 1;
    cevap.uzunluk = bgra.size();
    return cevap_ver(cevap, bgra.data());
}

}  // namespace

int main(int argc, char** argv) {
    kisitla(argc == 2 ? argv[1] : nullptr);
    std::map<uint32_t, Belge> belgeler;
    std::vector<uint8_t> bgra;
    for (;;) {
        kanal::Istek istek{};
        int fd = -1;
        // The end of the channel is the end of the work: the program closed it or died.
        if (!kanal::oku(kanal::kKanalNo, &istek, sizeof istek, &fd)) return 0;
        bool devam = true;
        switch (istek.tur) {
            case kanal::Tur::ac: devam = ac(belgeler, istek, fd); break;
            case kanal::Tur::boyutlar: devam = boyutlar(belgeler, istek); break;
            case kanal::Tur::ciz: devam = ciz(belgeler, istek, bgra); break;
            case kanal::Tur::kapat: belgeler.erase(istek.belge); break;
            default: return 2;
        }
        if (fd >= 0 && istek.tur != kanal::Tur::ac) ::close(fd);
        if (!devam) return 0;
    }
}
