#include "platform/resim_cozucu.h"

#include "platform/resim_cozucu_yapi.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <fcntl.h>
#include <unistd.h>

#include <mutex>

namespace platform {

namespace {

void ayirma_sinirini_kaldir() {
    static std::once_flag bayrak;
    std::call_once(bayrak, [] { QImageReader::setAllocationLimit(0); });
}

// Qt gives every image its default resolution when the file states none; that value
// depends on the screen, so it is read from a fresh image and means "not stated".
int varsayilan_nokta_metre() { return QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX(); }

double dpi_olarak(int nokta_metre, int varsayilan) {
    if (nokta_metre <= 0 || nokta_metre == varsayilan) return 0;
    return nokta_metre * 0.0254;
}

}  // namespace

struct ResimCozucu::Ic {
    QFile dosya;  // before the reader, which reads from it
    QImageReader okuyucu;
    QSize boyut;
    bool veri_yetersiz = false;  // the header claims more than the file's data can hold
    double dpi_x = 0;
    double dpi_y = 0;
};

ResimCozucu::ResimCozucu(const std::string& yol) : ic_(std::make_unique<Ic>()) {
    ayirma_sinirini_kaldir();
    // Before the reader sees the file: it would allocate what a lying chunk claims.
    const YapiSonucu yapi = yapi_denetle(yol);
    if (yapi == YapiSonucu::tasiyor) return;
    ic_->veri_yetersiz = yapi == YapiSonucu::yetersiz;
    // Opened by its bytes: a name that is not UTF-8 would not survive a QString.
    const int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !ic_->dosya.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        return;
    }
    ic_->okuyucu.setDevice(&ic_->dosya);
    ic_->okuyucu.setDecideFormatFromContent(true);
    ic_->okuyucu.setAutoTransform(false);
    if (ic_->okuyucu.canRead()) {
        const QSize boyut = ic_->okuyucu.size();
        if (boyut.width() > 0 && boyut.height() > 0) ic_->boyut = boyut;
    }
}

ResimCozucu::~ResimCozucu() = default;

bool ResimCozucu::acik() const { return ic_->boyut.isValid(); }
int32_t ResimCozucu::genislik() const { return acik() ? ic_->boyut.width() : 0; }
int32_t ResimCozucu::yukseklik() const { return acik() ? ic_->boyut.height() : 0; }
double ResimCozucu::dpi_x() const { return ic_->dpi_x; }
double ResimCozucu::dpi_y() const { return ic_->dpi_y; }

CozumSonucu ResimCozucu::coz(PikselBicimi bicim,
                             const std::function<void(int32_t, const uint8_t*)>& satir,
                             int32_t hedef_genislik, int32_t hedef_yukseklik) {
    if (!acik() || ic_->veri_yetersiz) return CozumSonucu::cozulemedi;
    QSize beklenen = ic_->boyut;
    if (hedef_genislik > 0 && hedef_yukseklik > 0) {
        beklenen = QSize(hedef_genislik, hedef_yukseklik);
        ic_->okuyucu.setScaledSize(beklenen);
    }
    QImage resim = ic_->okuyucu.read();
    // Callers size their buffers from the header: a frame of another size is not theirs.
    if (resim.isNull() || resim.size() != beklenen) return CozumSonucu::cozulemedi;
    const int varsayilan = varsayilan_nokta_metre();
    ic_->dpi_x = dpi_olarak(resim.dotsPerMeterX(), varsayilan);
    ic_->dpi_y = dpi_olarak(resim.dotsPerMeterY(), varsayilan);

    // ARGB32 keeps its words as 0xAARRGGBB, which is B, G, R, A in memory on the
    // little-endian machines the program runs on.
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const QImage::Format hedef =
        bicim == PikselBicimi::rgba ? QImage::Format_RGBA8888 : QImage::Format_ARGB32;
    resim.convertTo(hedef);  // in place when the depth allows
    if (resim.isNull() || resim.format() != hedef) return CozumSonucu::donusturulemedi;
    for (int y = 0; y < resim.height(); ++y) satir(y, resim.constScanLine(y));
    return CozumSonucu::tamam;
}

}  // namespace platform
