#include "platform/resim/resim_cozucu.h"

#include "platform/resim/resim_cozucu_yapi.h"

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
    bool veri_yetersiz = false;  // the header claims more than the file's data can fill
    QImage resim;                // the decoded frame
    QImage::Format hedef = QImage::Format_Invalid;
    QImage satir;                // the last row converted
    double dpi_x = 0;
    double dpi_y = 0;
};

ResimCozucu::ResimCozucu(const std::string& yol) : ic_(std::make_unique<Ic>()) {
    ayirma_sinirini_kaldir();
    // Before the reader sees the file: it would allocate what a lying chunk claims.
    const YapiBilgisi yapi = yapi_denetle(yol);
    if (yapi.sonuc == YapiSonucu::tasiyor) return;
    // Opened by its bytes: a name that is not UTF-8 would not survive a QString.
    const int fd = ::open(yol.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !ic_->dosya.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0) ::close(fd);
        return;
    }
    ic_->okuyucu.setDevice(&ic_->dosya);
    ic_->okuyucu.setDecideFormatFromContent(true);
    ic_->okuyucu.setAutoTransform(false);
    if (!ic_->okuyucu.canRead()) return;
    QSize boyut = ic_->okuyucu.size();
    const QByteArray bicim = ic_->okuyucu.format();
    // A top-down BMP states a negative height, and the reader passes it on as it is.
    if (bicim == "bmp" && boyut.height() < 0 && boyut.height() > INT32_MIN) boyut.setHeight(-boyut.height());
    // The reader gives a GIF's first frame, but decodes onto the whole logical screen.
    if (bicim == "gif" && yapi.ekran_genisligi > 0 && yapi.ekran_yuksekligi > 0)
        boyut = QSize(yapi.ekran_genisligi, yapi.ekran_yuksekligi);
    if (boyut.width() <= 0 || boyut.height() <= 0) return;
    ic_->boyut = boyut;
    const double piksel = static_cast<double>(boyut.width()) * boyut.height();
    ic_->veri_yetersiz = yapi.bakildi ? yapi.sonuc == YapiSonucu::yetersiz
                                      : piksel > static_cast<double>(kSerbestPiksel) +
                                                     static_cast<double>(kBaytBasinaPiksel) * yapi.dosya_boyutu;
}

ResimCozucu::~ResimCozucu() = default;

bool ResimCozucu::acik() const { return ic_->boyut.isValid(); }
int32_t ResimCozucu::genislik() const { return acik() ? ic_->boyut.width() : 0; }
int32_t ResimCozucu::yukseklik() const { return acik() ? ic_->boyut.height() : 0; }
int32_t ResimCozucu::cozum_genisligi() const { return ic_->resim.width(); }
int32_t ResimCozucu::cozum_yuksekligi() const { return ic_->resim.height(); }
double ResimCozucu::dpi_x() const { return ic_->dpi_x; }
double ResimCozucu::dpi_y() const { return ic_->dpi_y; }

CozumSonucu ResimCozucu::coz(PikselBicimi bicim, int32_t hedef_genislik, int32_t hedef_yukseklik) {
    if (!acik() || ic_->veri_yetersiz) return CozumSonucu::cozulemedi;
    QSize beklenen = ic_->boyut;
    // The toolkit shrinks a JPEG while decoding it and a PNG row by row, but its row
    // scaler turns 1-bit pictures to noise: those come at their stored size.
    const QByteArray bicim_adi = ic_->okuyucu.format();
    const QImage::Format oz = ic_->okuyucu.imageFormat();
    const bool olceklenir = bicim_adi == "jpeg" ||
                            (bicim_adi == "png" && oz != QImage::Format_Mono && oz != QImage::Format_MonoLSB);
    if (hedef_genislik > 0 && hedef_yukseklik > 0 && olceklenir) {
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
    if (resim.depth() == 32) {
        resim.convertTo(hedef);  // in place
        if (resim.isNull() || resim.format() != hedef) return CozumSonucu::donusturulemedi;
    } else {
        const QImage ilk = resim.copy(0, 0, resim.width(), 1).convertToFormat(hedef);
        if (ilk.isNull() || ilk.format() != hedef) return CozumSonucu::donusturulemedi;
    }
    ic_->hedef = hedef;
    ic_->resim = std::move(resim);
    return CozumSonucu::tamam;
}

const uint8_t* ResimCozucu::satir(int32_t y) {
    if (ic_->resim.format() == ic_->hedef) return ic_->resim.constScanLine(y);
    ic_->satir = ic_->resim.copy(0, y, ic_->resim.width(), 1).convertToFormat(ic_->hedef);
    return ic_->satir.constScanLine(0);
}

}  // namespace platform
