/*
 * Replaces the drawing and text back end and turns drawing calls into Kayit records. SahteGrafik
 * makes a SahteHedef, whose basla hands out a SahteCizim for one frame; they all work on one
 * Durum, which the test reads afterwards. SahteFabrika lays text out by the fixed-width rule, and
 * yazi_ciz later records what the layout holds. Starting a frame clears the records, so look at
 * one frame before running the next.
 */
#include "ortak_ui/sahte_cizim.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sahte {
namespace {

struct SahteBicim : platform::YaziBicimi {
    platform::YaziAyari ayar;
};

struct SahteDuzen : platform::YaziDuzeni {
    std::u16string metin;
    platform::YaziOlcusu o;
    float w = 0, h = 0;
    platform::YaziOlcusu olcu() const override { return o; }
    float kutu_genisligi() const override { return w; }
    float kutu_yuksekligi() const override { return h; }
};

class SahteFabrika : public platform::YaziFabrikasi {
public:
    // One family exists here, so asking for another exercises the caller's handling of a missing
    // font.
    bool aile_var(std::u16string_view aile) override { return aile == u"Inter"; }
    std::unique_ptr<platform::YaziBicimi> bicim_olustur(const platform::YaziAyari& ayar) override {
        auto b = std::make_unique<SahteBicim>();
        b->ayar = ayar;
        return b;
    }
    std::unique_ptr<platform::YaziDuzeni> duzen_olustur(const platform::YaziBicimi& bicim,
                                                        std::u16string_view metin, float w,
                                                        float h) override {
        // The cast holds only for formats made by bicim_olustur above.
        const auto& ayar = static_cast<const SahteBicim&>(bicim).ayar;
        const float cw = karakter_genisligi(ayar.boyut);
        auto d = std::make_unique<SahteDuzen>();
        d->metin = std::u16string(metin);
        d->w = w;
        d->h = h;
        const float tam = cw * static_cast<float>(metin.size());
        if (ayar.sar) {
            // Wrapping counts characters and ignores word boundaries. At size 16 a character is 8
            // wide, so a width of 100 takes 12 a line, and 30 characters need 3 lines, measuring
            // 96 x 60. The lower bounds give a narrow box one character a line and empty text one
            // line.
            const int satira = std::max(1, static_cast<int>(w / cw));
            const int satirlar = std::max(1, (static_cast<int>(metin.size()) + satira - 1) / satira);
            d->o = {std::min(tam, cw * satira), satir_yuksekligi(ayar.boyut) * satirlar, satirlar, false};
        } else if (tam > w) {
            // One character's width is kept for the ellipsis. With 30 characters of width 8 in a
            // box of 100, 11 stay and the result measures 96. A box narrower than one character
            // keeps just the ellipsis, which is then wider than the box.
            const int sigan = std::max(0, static_cast<int>((w - cw) / cw));
            d->metin = std::u16string(metin.substr(0, sigan)) + u"\u2026";
            d->o = {cw * (sigan + 1), satir_yuksekligi(ayar.boyut), 1, true};
        } else {
            // Text exactly as wide as the box comes here and is not cut.
            d->o = {tam, satir_yuksekligi(ayar.boyut), 1, false};
        }
        return d;
    }
};

Kayit kayit(Tur tur, platform::Dikd r, platform::Renk renk, float yaricap = 0, float kalinlik = 0,
            platform::Cizgi cizgi = platform::Cizgi::duz) {
    Kayit k;
    k.tur = tur;
    k.r = r;
    k.renk = renk;
    k.yaricap = yaricap;
    k.kalinlik = kalinlik;
    k.cizgi = cizgi;
    return k;
}

class SahteCizim : public platform::Cizim {
public:
    explicit SahteCizim(Durum& durum) : durum_(durum) {}
    void temizle(platform::Renk) override {}
    // Only the translation of the matrix is used later, in tasi; a scale in it does not change the
    // records.
    void donusum_ayarla(const platform::Matris& m) override { m_ = m; }
    void dikd_doldur(platform::Dikd r, float yaricap, platform::Renk renk) override {
        ekle(kayit(Tur::doldur, tasi(r), renk, yaricap));
    }
    void dikd_ciz(platform::Dikd r, float yaricap, platform::Renk renk, float kalinlik,
                  platform::Cizgi cizgi) override {
        ekle(kayit(Tur::ciz, tasi(r), renk, yaricap, kalinlik, cizgi));
    }
    void elips_doldur(float cx, float cy, float rx, float ry, platform::Renk renk) override {
        // Stored as the bounding box: centre (50, 40) with radii 10 and 5 becomes x 40, y 35, w
        // 20, h 10.
        ekle(kayit(Tur::elips, tasi({cx - rx, cy - ry, 2 * rx, 2 * ry}), renk));
    }
    void elips_ciz(float cx, float cy, float rx, float ry, platform::Renk renk, float k) override {
        // Outlined ellipses share the type of filled ones; a filled one has kalinlik 0.
        ekle(kayit(Tur::elips, tasi({cx - rx, cy - ry, 2 * rx, 2 * ry}), renk, 0, k));
    }
    void cizgi_ciz(float x1, float y1, float x2, float y2, platform::Renk renk, float k,
                   platform::Cizgi cizgi) override {
        // The rectangle holds the start point and the offset to the end, so w or h is negative for
        // a line running left or up.
        ekle(kayit(Tur::cizgi, tasi({x1, y1, x2 - x1, y2 - y1}), renk, 0, k, cizgi));
    }
    void golge_ciz(platform::Dikd r, float yaricap, float guc, platform::Renk golge) override {
        ekle(kayit(Tur::golge, tasi(r), golge, yaricap, guc));
    }
    void bitmap_ciz(const platform::Bitmap&, platform::Dikd r, float opaklik) override {
        // The opacity is kept in the fourth component of a white colour, as Kayit has no field for
        // it.
        ekle(kayit(Tur::bitmap, tasi(r), platform::Renk{1, 1, 1, opaklik}));
    }
    // Translated when pushed, so a later change of transform does not move the clip.
    void kirp_it(platform::Dikd r) override { kirpmalar_.push_back(tasi(r)); }
    void kirp_cikar() override {
        // An extra kirp_cikar has no effect, so unbalanced calls go unnoticed here.
        if (!kirpmalar_.empty()) kirpmalar_.pop_back();
    }
    void yazi_ciz(const platform::YaziDuzeni& duzen, float x, float y, platform::Renk renk) override {
        const auto& d = static_cast<const SahteDuzen&>(duzen);
        // The box is the one the layout was asked for, not the measured size of the text.
        Kayit k = kayit(Tur::yazi, tasi({x, y, d.w, d.h}), renk);
        k.metin = d.metin;
        ekle(k);
    }

private:
    platform::Dikd tasi(platform::Dikd r) const { return {r.x + m_.dx, r.y + m_.dy, r.w, r.h}; }
    void ekle(Kayit k) {
        if (!kirpmalar_.empty()) {
            // Only the innermost clip is recorded; it is not intersected with the outer ones.
            k.kirpik = true;
            k.kirpma = kirpmalar_.back();
        }
        durum_.kayitlar.push_back(std::move(k));
    }
    Durum& durum_;
    platform::Matris m_;
    std::vector<platform::Dikd> kirpmalar_;
};

class SahteHedef : public platform::Hedef {
public:
    explicit SahteHedef(std::shared_ptr<Durum> durum) : durum_(std::move(durum)) {}
    float genislik() const override { return durum_->genislik; }
    float yukseklik() const override { return durum_->yukseklik; }
    void boyutlandir(unsigned w, unsigned h) override {
        durum_->genislik = static_cast<float>(w);
        durum_->yukseklik = static_cast<float>(h);
    }
    void dpi_ayarla(float) override {}
    platform::Cizim& basla() override {
        durum_->kayitlar.clear();
        // A new object each frame, so no transform or clip carries over from the last one. The
        // reference from basla is valid until bitir.
        cizim_ = std::make_unique<SahteCizim>(*durum_);
        return *cizim_;
    }
    bool bitir() override {
        cizim_.reset();
        // The simulated loss is reported once: the flag is cleared here, so the next frame
        // succeeds unless the test sets it again.
        const bool kayip = durum_->kayip_benzet;
        durum_->kayip_benzet = false;
        return !kayip;
    }
    std::unique_ptr<platform::Bitmap> bitmap_olustur(int, int, const std::uint8_t*) override {
        // No bitmap is ever made, so a caller gets null even for valid pixels.
        return nullptr;
    }

private:
    std::shared_ptr<Durum> durum_;
    std::unique_ptr<SahteCizim> cizim_;
};

class SahteGrafik : public platform::Grafik {
public:
    explicit SahteGrafik(std::shared_ptr<Durum> durum) : durum_(std::move(durum)) {}
    std::unique_ptr<platform::Hedef> hedef_olustur(float) override {
        ++durum_->hedef_sayisi;
        return std::make_unique<SahteHedef>(durum_);
    }

private:
    std::shared_ptr<Durum> durum_;
};

}  // namespace

std::uint32_t piksel_rengi(const platform::Goruntu& g, int x, int y) {
    const std::uint8_t* p = g.bgra.data() + (static_cast<std::size_t>(y) * g.genislik + x) * 4;
    return (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
}

int en_buyuk_fark(const platform::Goruntu& a, const platform::Goruntu& b) {
    int fark = 0;
    // Alpha is compared like the colours. Bytes beyond the shorter frame are ignored, so a
    // difference in size is not reported.
    for (std::size_t i = 0; i < a.bgra.size() && i < b.bgra.size(); ++i)
        fark = std::max(fark, std::abs(int{a.bgra[i]} - int{b.bgra[i]}));
    return fark;
}

float karakter_genisligi(float boyut) { return boyut * 0.5f; }
float satir_yuksekligi(float boyut) { return boyut * 1.25f; }

void baglami_kur(ui::Baglam& baglam, std::shared_ptr<Durum> durum) {
    // The back end shares ownership of durum, so the records stay readable for whoever else holds
    // it.
    baglam.kur(std::make_unique<SahteGrafik>(std::move(durum)), std::make_unique<SahteFabrika>(), nullptr);
    baglam.tema = ui::acik_tema();
}

Duzenek::Duzenek() {
    // Captures this, so a Duzenek must not be copied or moved.
    baglam.saat = [this] { return zaman; };
    baglami_kur(baglam, durum);
}

bool Duzenek::kare(float saniye, const std::function<void()>& cizim) {
    // Rounded to the nearest nanosecond rather than cut: 0.016f adds 16000001 ns, as the float
    // lies slightly above 0.016.
    zaman += static_cast<std::int64_t>(std::llround(saniye * 1e9));
    return baglam.kare(cizim);
}

std::vector<Kayit> Duzenek::turden(Tur tur) const {
    // Copies in drawing order, which stay valid after the next frame clears the records.
    std::vector<Kayit> sonuc;
    for (const Kayit& k : durum->kayitlar)
        if (k.tur == tur) sonuc.push_back(k);
    return sonuc;
}

}  // namespace sahte
