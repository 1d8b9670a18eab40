/*
 * Connects a UI context to an offscreen image and reads or saves the resulting pixels. The context
 * takes its time from zaman, which moves only when a test runs a frame or sets it.
 */
#include "ortak_ui/resim_duzenegi.h"

#include <QImage>
#include <memory>

ResimDuzenegi::ResimDuzenegi(float genislik, float yukseklik, float olcek) {
    auto sahip = std::make_unique<platform::ResimGrafigi>(genislik, yukseklik, olcek);
    grafik = sahip.get();
    // The clock captures this, so the object must stay at its address.
    baglam.saat = [this] { return zaman; };
    baglam.kur(std::move(sahip), platform::qt_yazi_fabrikasi(), nullptr);
    baglam.dpi_ayarla(96 * olcek);
    baglam.tema = ui::acik_tema();
}

bool ResimDuzenegi::kare(float saniye, const std::function<void()>& cizim) {
    zaman += static_cast<std::int64_t>(saniye * 1e9);
    return baglam.kare(cizim);
}

std::uint32_t piksel(const platform::Goruntu& g, int x, int y) {
    // Four bytes a pixel in blue, green, red, alpha order: 10 20 30 FF in hex gives 0x302010. The
    // caller keeps x and y inside the image.
    const std::uint8_t* p = g.bgra.data() + (static_cast<std::size_t>(y) * g.genislik + x) * 4;
    return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

bool png_yaz(const platform::Goruntu& g, const std::string& yol) {
    // QImage uses the buffer without copying it, so g must stay alive until save returns.
    const QImage resim(g.bgra.data(), g.genislik, g.yukseklik, g.genislik * 4,
                       QImage::Format_ARGB32);
    return resim.save(QString::fromStdString(yol), "PNG");
}
