#include "platform/pencere/qt_cizim.h"

#include "platform/pencere/qt_sekil_onbellegi.h"

// Index
//   Helpers: colours, pens, running on Qt's pool
//   Shadow images
//   QtCizim: the drawing object (records the frame, carries it out at the end)
//   QtHedef: the render target over a back buffer
//   ResimGrafigi: offscreen drawing

#include <QPen>
#include <QSemaphore>
#include <QThreadPool>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <compare>
#include <map>
#include <optional>

namespace platform {
namespace {

constexpr int NOKTA_METRE_96 = 3780;  // dots per metre at 96 dpi
constexpr std::size_t EN_COK_GOLGE = 512;
constexpr std::uint64_t GOLGE_OMRU = 300;  // frames a shadow image outlives its last use

using Islem = std::function<void(QPainter&)>;

QColor qrenk(Renk r) {
    return QColor::fromRgbF(std::clamp(r.r, 0.0f, 1.0f), std::clamp(r.g, 0.0f, 1.0f),
                            std::clamp(r.b, 0.0f, 1.0f), std::clamp(r.a, 0.0f, 1.0f));
}

QRectF qdikd(Dikd r) { return QRectF(r.x, r.y, r.w, r.h); }

QPen kalem(Renk renk, float kalinlik, Cizgi cizgi) {
    QPen k = duz_kalem(qrenk(renk), kalinlik);
    switch (cizgi) {
        case Cizgi::duz:
            break;
        case Cizgi::yuvarlak:
            k.setCapStyle(Qt::RoundCap);
            k.setJoinStyle(Qt::RoundJoin);
            break;
        case Cizgi::kesikli:
            k.setDashPattern({4, 3});  // in stroke widths
            k.setCapStyle(Qt::RoundCap);
            k.setJoinStyle(Qt::RoundJoin);
            break;
    }
    return k;
}

constexpr int OPAKLIK_ADIMI = 64;  // a bitmap's opacity is kept in 64ths

// An opaque image at adim / OPAKLIK_ADIMI opacity, premultiplied.
QImage soldur(const QImage& kaynak, int adim) {
    QImage sonuc(kaynak.size(), QImage::Format_ARGB32_Premultiplied);
    const unsigned a = static_cast<unsigned>(std::clamp(adim, 0, OPAKLIK_ADIMI) * 255 / OPAKLIK_ADIMI);
    for (int y = 0; y < kaynak.height(); ++y) {
        const auto* k = reinterpret_cast<const QRgb*>(kaynak.constScanLine(y));
        auto* h = reinterpret_cast<QRgb*>(sonuc.scanLine(y));
        for (int x = 0; x < kaynak.width(); ++x) {
            const QRgb c = k[x];
            h[x] = qRgba(static_cast<int>(qRed(c) * a / 255), static_cast<int>(qGreen(c) * a / 255),
                         static_cast<int>(qBlue(c) * a / 255), static_cast<int>(a));
        }
    }
    return sonuc;
}

// Runs is on a thread of Qt's global pool while the caller waits. The raster engine splits
// every fill of more than about a hundred spans over that pool unless it already runs on
// one of its threads; for a frame of many small shapes the hand-offs cost far more than
// the fills. When the pool has no thread free the frame runs here.
void havuzda_calistir(const std::function<void()>& is) {
    QSemaphore bitti;
    const bool basladi = QThreadPool::globalInstance()->tryStart([&] {
        is();
        bitti.release();
    });
    if (basladi) {
        bitti.acquire();
    } else {
        is();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Shadow images
// ---------------------------------------------------------------------------------------

// The six layers drawn once into an image per size, radius, strength, colour and scale.
// Under an opaque fill of the same rectangle only the part outside the fill is copied.
struct GolgeOnbellegi {
    struct Anahtar {
        int w, h, yaricap100, olcek100, guc_adimi;
        QRgb renk;
        auto operator<=>(const Anahtar&) const = default;
    };
    struct Kayit {
        QImage resim;  // device pixels; the rectangle's corner at (pay, pay)
        std::uint64_t son_kare = 0;
    };
    static constexpr int PAY = 12;           // DIPs around the rectangle, more than the layers reach
    static constexpr float GUC_ADIMI = 32;   // strengths are kept in steps of 1/32

    std::map<Anahtar, Kayit> kayitlar;
    std::uint64_t kare = 0;

    static int piksel_pay(float olcek) { return static_cast<int>(std::ceil(PAY * olcek)); }

    const Kayit& al(const Anahtar& a, float olcek, float yaricap, Renk golge) {
        Kayit& k = kayitlar[a];
        k.son_kare = kare;
        if (!k.resim.isNull()) return k;
        const int pay = piksel_pay(olcek);
        k.resim = QImage(a.w + 2 * pay, a.h + 2 * pay, QImage::Format_ARGB32_Premultiplied);
        k.resim.fill(Qt::transparent);
        {
            QPainter p(&k.resim);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(olcek, olcek);
            const Dikd r{pay / olcek, pay / olcek, a.w / olcek, a.h / olcek};
            const float guc = static_cast<float>(a.guc_adimi) / GUC_ADIMI;
            for (const GolgeKatmani& katman : golge_katmanlari(r, yaricap, guc, golge))
                sekli_ciz(p, {Sekil::dikd, 0, 0, katman.yaricap, 0}, qdikd(katman.r), qrenk(katman.renk));
        }
        return k;
    }

    std::size_t bayt() const {
        std::size_t toplam = 0;
        for (const auto& [anahtar, kayit] : kayitlar) toplam += static_cast<std::size_t>(kayit.resim.sizeInBytes());
        return toplam;
    }

    // An animated strength passes through many steps; they stay for a while, so that the
    // next hover finds them. A large shadow fading in leaves an image per step, a megabyte
    // or more each: past the byte budget the least recently used go first.
    void kare_bitti() {
        std::erase_if(kayitlar, [this](const auto& k) { return k.second.son_kare + GOLGE_OMRU < kare; });
        if (kayitlar.size() > EN_COK_GOLGE) kayitlar.clear();
        std::size_t toplam = bayt();
        while (toplam > EN_COK_GOLGE_BAYTI) {
            auto en_eski = std::min_element(kayitlar.begin(), kayitlar.end(), [](const auto& a, const auto& b) {
                return a.second.son_kare < b.second.son_kare;
            });
            if (en_eski->second.son_kare == kare) break;  // this frame's own are kept
            toplam -= static_cast<std::size_t>(en_eski->second.resim.sizeInBytes());
            kayitlar.erase(en_eski);
        }
        ++kare;
    }
};

std::size_t golge_baytlari(const Tampon& tampon) { return tampon.golgeler->bayt(); }

namespace {

// At a frame's end: the copies not drawn for KOPYA_OMRU frames let their pixels go.
void kopyalari_birak(Tampon& tampon) {
    std::erase_if(tampon.kopyalar, [&tampon](const std::weak_ptr<OlcekliKopya>& zayif) {
        const std::shared_ptr<OlcekliKopya> kopya = zayif.lock();
        if (!kopya) return true;  // its bitmap is gone
        if (kopya->son_kare + KOPYA_OMRU > tampon.kare) return false;
        *kopya = OlcekliKopya{};
        return true;
    });
    ++tampon.kare;
}

}  // namespace

Tampon::Tampon()
    : golgeler(std::make_unique<GolgeOnbellegi>()), sekiller(std::make_unique<SekilOnbellegi>()) {}
Tampon::~Tampon() = default;

namespace {

// ---------------------------------------------------------------------------------------
// QtCizim
// ---------------------------------------------------------------------------------------

// Keeps the calls of a frame and carries them out at once at the end (calistir). Shapes
// that fall wholly outside the clip are dropped when they are called.
class QtCizim final : public Cizim {
public:
    QtCizim(QImage& resim, float olcek, Tampon& tampon)
        : resim_(resim), olcek_(olcek), tampon_(tampon), golgeler_(*tampon.golgeler), sekiller_(*tampon.sekiller),
          aygit_(0, 0, resim.width(), resim.height()) {
        islemler_.reserve(4096);
    }

    void ekle(Islem islem) {
        durumu_yaz();
        islemler_.push_back(std::move(islem));
    }

    void calistir() {
        havuzda_calistir([this] {
            QPainter p(&resim_);
            p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                             QPainter::TextAntialiasing);
            for (const Islem& islem : islemler_) islem(p);
        });
        islemler_.clear();
    }

    void temizle(Renk renk) override {
        const QColor c = qrenk(renk);
        islemler_.push_back([c](QPainter& p) {
            p.resetTransform();
            p.setClipping(false);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(QRectF(0, 0, p.device()->width(), p.device()->height()), c);
            p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        });
        donusum_kirli_ = true;
        kirpma_kirli_ = true;
    }

    void donusum_ayarla(const Matris& m) override {
        donusum_ = QTransform(m.m11, m.m12, m.m21, m.m22, m.dx, m.dy);
        donusum_kirli_ = true;
    }

    void dikd_doldur(Dikd r, float yaricap, Renk renk) override {
        const QRectF q = qdikd(r);
        if (!gorunur(q)) return;
        ortuyu_isaretle(r, yaricap, renk);
        const QColor c = qrenk(renk);
        if (yaricap <= 0 && donusum_.type() <= QTransform::TxTranslate) {
            ekle([q, c](QPainter& p) { p.fillRect(q, c); });
            return;
        }
        sekil_ekle({Sekil::dikd, r.w, r.h, yaricap, 0}, r.x, r.y, c);
    }

    void dikd_ciz(Dikd r, float yaricap, Renk renk, float kalinlik, Cizgi cizgi) override {
        const QRectF q = qdikd(r);
        if (!gorunur(q.adjusted(-kalinlik, -kalinlik, kalinlik, kalinlik))) return;
        if (cizgi == Cizgi::duz) {
            sekil_ekle({Sekil::halka, r.w, r.h, yaricap, kalinlik}, r.x, r.y, qrenk(renk));
            return;
        }
        ekle([q, yaricap, k = kalem(renk, kalinlik, cizgi)](QPainter& p) {
            p.setPen(k);
            p.setBrush(Qt::NoBrush);
            yuvarlak_dikd(p, q, yaricap);
        });
    }

    void elips_doldur(float cx, float cy, float rx, float ry, Renk renk) override {
        if (!gorunur(QRectF(cx - rx, cy - ry, 2 * rx, 2 * ry))) return;
        sekil_ekle({Sekil::elips, 2 * rx, 2 * ry, 0, 0}, cx - rx, cy - ry, qrenk(renk));
    }

    void elips_ciz(float cx, float cy, float rx, float ry, Renk renk, float kalinlik) override {
        if (!gorunur(QRectF(cx - rx - kalinlik, cy - ry - kalinlik, 2 * (rx + kalinlik),
                            2 * (ry + kalinlik))))
            return;
        sekil_ekle({Sekil::elips_halka, 2 * rx, 2 * ry, 0, kalinlik}, cx - rx, cy - ry, qrenk(renk));
    }

    void cizgi_ciz(float x1, float y1, float x2, float y2, Renk renk, float kalinlik,
                   Cizgi cizgi) override {
        const QRectF kutu = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
        if (!gorunur(kutu.adjusted(-kalinlik, -kalinlik, kalinlik, kalinlik))) return;
        ekle([x1, y1, x2, y2, k = kalem(renk, kalinlik, cizgi)](QPainter& p) {
            p.setPen(k);
            p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        });
    }

    void golge_ciz(Dikd r, float yaricap, float guc, Renk golge) override {
        const float pay = GolgeOnbellegi::PAY;
        if (!gorunur(qdikd(r).adjusted(-pay, -pay, pay, pay)) || guc <= 0) return;
        const int w = static_cast<int>(std::lround(r.w * olcek_));
        const int h = static_cast<int>(std::lround(r.h * olcek_));
        if (donusum_.type() > QTransform::TxTranslate || w <= 0 || h <= 0) {
            for (const GolgeKatmani& katman : golge_katmanlari(r, yaricap, guc, golge))
                dikd_doldur(katman.r, katman.yaricap, katman.renk);
            return;
        }
        const GolgeOnbellegi::Anahtar anahtar{
            w, h, static_cast<int>(std::lround(yaricap * 100)),
            static_cast<int>(std::lround(olcek_ * 100)),
            static_cast<int>(std::lround(guc * GolgeOnbellegi::GUC_ADIMI)), qrenk(golge).rgba()};
        const QPointF kose = donusum_.map(QPointF(r.x, r.y)) * olcek_;
        const int piksel_pay = GolgeOnbellegi::piksel_pay(olcek_);
        const QPoint yer(static_cast<int>(std::lround(kose.x())) - piksel_pay,
                         static_cast<int>(std::lround(kose.y())) - piksel_pay);
        auto ortu = std::make_shared<QRect>();
        ekle([this, anahtar, yer, yaricap, golge, ortu](QPainter& p) {
            const GolgeOnbellegi::Kayit& k = golgeler_.al(anahtar, olcek_, yaricap, golge);
            p.resetTransform();
            if (ortu->isEmpty()) {
                p.drawImage(yer, k.resim);
            } else {
                cerceve_ciz(p, yer, k.resim, *ortu);  // an opaque fill covers the inside
            }
        });
        son_golge_ = {islemler_.size(), r, donusum_, ortu, QRect(piksel_pay, piksel_pay, w, h)};
        donusum_kirli_ = true;  // the next call sets the transform again
    }

    void bitmap_ciz(const Bitmap& bitmap, Dikd r, float opaklik) override {
        const auto* qt = dynamic_cast<const QtBitmap*>(&bitmap);
        if (!qt || opaklik <= 0 || !gorunur(qdikd(r))) return;
        const float o = std::min(1.0f, opaklik);
        const int w = static_cast<int>(std::lround(r.w * olcek_));
        const int h = static_cast<int>(std::lround(r.h * olcek_));
        if (donusum_.type() > QTransform::TxTranslate || w <= 0 || h <= 0) {
            ekle([q = qdikd(r), resim = qt->resim(), o](QPainter& p) {
                p.setOpacity(o);
                p.drawImage(q, resim);
                p.setOpacity(1);
            });
            return;
        }
        // Scaled once to its device size, then copied whole pixels.
        const QPointF kose = donusum_.map(QPointF(r.x, r.y)) * olcek_;
        const QPoint yer(static_cast<int>(std::lround(kose.x())), static_cast<int>(std::lround(kose.y())));
        ekle([this, yer, w, h, o, resim = qt->resim(), kopya = qt->kopya()](QPainter& p) {
            if (kopya->resim.width() != w || kopya->resim.height() != h) {
                if (kopya->resim.isNull()) tampon_.kopyalar.push_back(kopya);
                kopya->resim = resim.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                kopya->soluk_adimi = -1;
            }
            kopya->son_kare = tampon_.kare;
            p.resetTransform();
            // The painter's own opacity takes a slow path; a faded copy is a plain blend.
            const int adim = static_cast<int>(std::lround(o * OPAKLIK_ADIMI));
            if (adim >= OPAKLIK_ADIMI) {
                p.drawImage(yer, kopya->resim);
                return;
            }
            if (kopya->soluk_adimi != adim) {
                kopya->soluk = soldur(kopya->resim, adim);
                kopya->soluk_adimi = adim;
            }
            p.drawImage(yer, kopya->soluk);
        });
        donusum_kirli_ = true;  // the next call sets the transform again
    }

    void kirp_it(Dikd r) override {
        // Aliased, as the pixels whose centres lie inside the rectangle.
        const QRectF aygitta = donusum_.mapRect(qdikd(r));
        QRect piksel(QPoint(static_cast<int>(std::lround(aygitta.left() * olcek_)),
                            static_cast<int>(std::lround(aygitta.top() * olcek_))),
                     QPoint(static_cast<int>(std::lround(aygitta.right() * olcek_)) - 1,
                            static_cast<int>(std::lround(aygitta.bottom() * olcek_)) - 1));
        if (!kirpmalar_.empty()) piksel = piksel.intersected(kirpmalar_.back());
        if (!piksel.isValid()) piksel = QRect();
        kirpmalar_.push_back(piksel);
        kirpma_kirli_ = true;
    }

    void kirp_cikar() override {
        if (kirpmalar_.empty()) return;
        kirpmalar_.pop_back();
        kirpma_kirli_ = true;
    }

    void yazi_ciz(const YaziDuzeni& duzen, float x, float y, Renk renk) override {
        const auto* qt = dynamic_cast<const QtYaziDuzeni*>(&duzen);
        if (!qt) return;
        const YaziOlcusu olcu = qt->olcu();
        const float kw = qt->kutu_genisligi(), kh = qt->kutu_yuksekligi();
        const QRectF kutu(x, y, std::max(kw, olcu.genislik), std::max(kh, olcu.yukseklik));
        if (!gorunur(kutu.adjusted(-4, -4, 4, 4))) return;
        // Only text that overflows its box needs the box as a clip.
        const bool tasiyor = olcu.yukseklik > kh + 0.01f || olcu.genislik > kw + 0.01f;
        if (tasiyor) kirp_it({x, y, kw, kh});
        ekle([x, y, c = qrenk(renk), parcalar = qt->parcalar()](QPainter& p) {
            p.setPen(c);
            for (const QGlyphRun& parca : *parcalar) p.drawGlyphRun(QPointF(x, y), parca);
        });
        if (tasiyor) kirp_cikar();
    }

private:
    // A shape whose box's top left corner is at (x, y): from the shape images while the
    // transform only moves, so that its outline is not rasterised again.
    void sekil_ekle(const SekilTanimi& s, float x, float y, QColor c) {
        if (donusum_.type() > QTransform::TxTranslate) {
            ekle([s, x, y, c](QPainter& p) { sekli_ciz(p, s, QRectF(x, y, s.w, s.h), c); });
            return;
        }
        const QPointF kose = donusum_.map(QPointF(x, y)) * olcek_;
        ekle([this, s, kose, c](QPainter& p) { sekiller_.ciz(p, s, kose, olcek_, c); });
        donusum_kirli_ = true;  // the next call sets the transform again
    }

    // The last shadow, while nothing has been recorded after it.
    struct SonGolge {
        std::size_t sira = 0;  // islemler_.size() right after it
        Dikd r;
        QTransform donusum;
        std::shared_ptr<QRect> ortu;  // image pixels an opaque fill covers; empty none
        QRect kutu;                   // r in image pixels
    };

    // A shadow is most often followed by an opaque fill of its own rectangle (a card, a
    // button): the part of the shadow under that fill need not be drawn.
    void ortuyu_isaretle(Dikd r, float yaricap, Renk renk) {
        const SonGolge& g = son_golge_;
        if (!g.ortu || g.sira != islemler_.size() || renk.a < 1 || g.donusum != donusum_) return;
        if (r.x != g.r.x || r.y != g.r.y || r.w != g.r.w || r.h != g.r.h) return;
        // Inside the fill's corners (the points at 45 degrees lie 0.3 r in) and a pixel more,
        // as the shadow image sits at whole pixels and the fill does not.
        const int ic = static_cast<int>(std::ceil(0.3f * yaricap * olcek_)) + 1;
        const QRect kapali = g.kutu.adjusted(ic, ic, -ic, -ic);
        if (kapali.width() > 0 && kapali.height() > 0) *g.ortu = kapali;
    }

    // Puts the transform and clip as they stand now in front of the next call.
    void durumu_yaz() {
        if (kirpma_kirli_) {
            kirpma_kirli_ = false;
            donusum_kirli_ = true;
            std::optional<QRect> kirpma;
            if (!kirpmalar_.empty()) kirpma = kirpmalar_.back();
            islemler_.push_back([kirpma](QPainter& p) {
                if (!kirpma) {
                    p.setClipping(false);
                    return;
                }
                // Whole device pixels, set without antialiasing: the engine keeps a pixel
                // rectangle.
                p.resetTransform();
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setClipRect(*kirpma, Qt::ReplaceClip);
                p.setRenderHint(QPainter::Antialiasing, true);
            });
        }
        if (donusum_kirli_) {
            donusum_kirli_ = false;
            // The image is painted in device pixels: the scale comes last.
            islemler_.push_back([t = donusum_ * QTransform::fromScale(olcek_, olcek_)](QPainter& p) {
                p.setWorldTransform(t);
            });
        }
    }

    // false when a shape of this bounding box (current coordinates) cannot touch a pixel.
    bool gorunur(const QRectF& kutu) const {
        const QRectF aygitta = donusum_.mapRect(kutu);
        const QRectF piksel(aygitta.x() * olcek_ - 1, aygitta.y() * olcek_ - 1,
                            aygitta.width() * olcek_ + 2, aygitta.height() * olcek_ + 2);
        const QRect& sinir = kirpmalar_.empty() ? aygit_ : kirpmalar_.back();
        return !sinir.isEmpty() && piksel.intersects(QRectF(sinir));
    }

    QImage& resim_;
    float olcek_;
    Tampon& tampon_;
    GolgeOnbellegi& golgeler_;
    SekilOnbellegi& sekiller_;
    QRect aygit_;
    QTransform donusum_;
    bool donusum_kirli_ = true;
    bool kirpma_kirli_ = true;
    std::vector<QRect> kirpmalar_;
    std::vector<Islem> islemler_;
    SonGolge son_golge_;
};

// ---------------------------------------------------------------------------------------
// QtHedef
// ---------------------------------------------------------------------------------------

class QtHedef final : public Hedef {
public:
    QtHedef(std::shared_ptr<Tampon> tampon, int w, int h, float dpi)
        : tampon_(std::move(tampon)), w_(std::max(1, w)), h_(std::max(1, h)), olcek_(dpi / 96) {}

    float genislik() const override { return static_cast<float>(w_) / olcek_; }
    float yukseklik() const override { return static_cast<float>(h_) / olcek_; }

    void boyutlandir(unsigned genislik, unsigned yukseklik) override {
        w_ = static_cast<int>(std::max(1u, genislik));
        h_ = static_cast<int>(std::max(1u, yukseklik));
    }

    void dpi_ayarla(float dpi) override { olcek_ = dpi / 96; }

    Cizim& basla() override {
        QImage& resim = tampon_->calisan;
        if (resim.width() != w_ || resim.height() != h_) {
            resim = QImage(w_, h_, QImage::Format_ARGB32_Premultiplied);
            resim.setDotsPerMeterX(NOKTA_METRE_96);
            resim.setDotsPerMeterY(NOKTA_METRE_96);
        }
        resim.setDevicePixelRatio(1);  // painted in device pixels, shown at the scale
        cizim_.emplace(resim, olcek_, *tampon_);
        return *cizim_;
    }

    bool bitir() override {
        if (cizim_) cizim_->calistir();
        cizim_.reset();
        tampon_->calisan.setDevicePixelRatio(olcek_);
        tampon_->golgeler->kare_bitti();
        tampon_->sekiller->kare_bitti();
        kopyalari_birak(*tampon_);
        if (tampon_->kayip_benzet) {
            tampon_->kayip_benzet = false;
            tampon_->golgeler->kayitlar.clear();
            tampon_->sekiller->bosalt();
            return false;
        }
        std::swap(tampon_->calisan, tampon_->son);
        if (tampon_->gosterildi) tampon_->gosterildi();
        return true;
    }

    std::unique_ptr<Bitmap> bitmap_olustur(int genislik, int yukseklik,
                                           const std::uint8_t* pikseller) override {
        if (genislik <= 0 || yukseklik <= 0 || !pikseller) return nullptr;
        QImage resim(genislik, yukseklik, QImage::Format_RGB32);
        if (resim.isNull()) return nullptr;
        const std::size_t satir = static_cast<std::size_t>(genislik) * 4;
        for (int y = 0; y < yukseklik; ++y) {
            const std::uint8_t* kaynak = pikseller + satir * static_cast<std::size_t>(y);
            auto* hedef = reinterpret_cast<QRgb*>(resim.scanLine(y));
            for (int x = 0; x < genislik; ++x) {
                const std::uint8_t* p = kaynak + 4 * x;
                hedef[x] = qRgb(p[2], p[1], p[0]);  // alpha ignored
            }
        }
        return std::make_unique<QtBitmap>(std::move(resim));
    }

private:
    std::shared_ptr<Tampon> tampon_;
    int w_, h_;
    float olcek_;
    std::optional<QtCizim> cizim_;
};

}  // namespace

bool qt_ile_ciz(Cizim& cizim, std::function<void(QPainter&)> islem) {
    auto* qt = dynamic_cast<QtCizim*>(&cizim);
    if (!qt) return false;
    qt->ekle(std::move(islem));
    return true;
}

QPaintDevice& olcu_aygiti() {
    static QImage aygit = [] {
        QImage resim(1, 1, QImage::Format_ARGB32_Premultiplied);
        resim.setDotsPerMeterX(NOKTA_METRE_96);
        resim.setDotsPerMeterY(NOKTA_METRE_96);
        return resim;
    }();
    return aygit;
}

std::unique_ptr<Hedef> tampon_hedefi(std::shared_ptr<Tampon> tampon, int piksel_genisligi,
                                     int piksel_yuksekligi, float dpi) {
    return std::make_unique<QtHedef>(std::move(tampon), piksel_genisligi, piksel_yuksekligi, dpi);
}

// ---------------------------------------------------------------------------------------
// ResimGrafigi
// ---------------------------------------------------------------------------------------

struct ResimGrafigi::Ic {
    std::shared_ptr<Tampon> tampon = std::make_shared<Tampon>();
    int w = 1, h = 1;
};

ResimGrafigi::ResimGrafigi(float genislik, float yukseklik, float olcek)
    : ic_(std::make_shared<Ic>()) {
    ic_->w = std::max(1, static_cast<int>(std::lround(genislik * olcek)));
    ic_->h = std::max(1, static_cast<int>(std::lround(yukseklik * olcek)));
}

ResimGrafigi::~ResimGrafigi() = default;

std::unique_ptr<Hedef> ResimGrafigi::hedef_olustur(float dpi) {
    return tampon_hedefi(ic_->tampon, ic_->w, ic_->h, dpi);
}

Goruntu ResimGrafigi::son_kare() const { return resim_goruntusu(ic_->tampon->son); }

Goruntu resim_goruntusu(const QImage& resim) {
    Goruntu g;
    if (resim.isNull()) return g;
    const QImage duz = resim.convertToFormat(QImage::Format_ARGB32);
    g.genislik = duz.width();
    g.yukseklik = duz.height();
    g.bgra.resize(static_cast<std::size_t>(g.genislik) * g.yukseklik * 4);
    for (int y = 0; y < g.yukseklik; ++y) {
        const auto* satir = reinterpret_cast<const QRgb*>(duz.constScanLine(y));
        std::uint8_t* hedef = g.bgra.data() + static_cast<std::size_t>(y) * g.genislik * 4;
        for (int x = 0; x < g.genislik; ++x) {
            hedef[4 * x] = static_cast<std::uint8_t>(qBlue(satir[x]));
            hedef[4 * x + 1] = static_cast<std::uint8_t>(qGreen(satir[x]));
            hedef[4 * x + 2] = static_cast<std::uint8_t>(qRed(satir[x]));
            hedef[4 * x + 3] = static_cast<std::uint8_t>(qAlpha(satir[x]));
        }
    }
    return g;
}

}  // namespace platform
