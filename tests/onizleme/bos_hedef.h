#pragma once
// A drawing target for the preview service's tests: the service only makes bitmaps on
// it (of the size asked, so a test can read a thumbnail's size back) and never draws.

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "platform/pencere/cizim.h"
#include "ui/baglam.h"

class BosBitmap : public platform::Bitmap {
public:
    BosBitmap(int g, int y) : g_(g), y_(y) {}
    int genislik() const override { return g_; }
    int yukseklik() const override { return y_; }

private:
    int g_, y_;
};

class BosHedef : public platform::Hedef {
public:
    float genislik() const override { return 64; }
    float yukseklik() const override { return 64; }
    void boyutlandir(unsigned, unsigned) override {}
    void dpi_ayarla(float) override {}
    platform::Cizim& basla() override { std::abort(); }
    bool bitir() override { return true; }
    std::unique_ptr<platform::Bitmap> bitmap_olustur(int g, int y, const std::uint8_t*) override {
        return std::make_unique<BosBitmap>(g, y);
    }
};

inline void hedef_ver(ui::Baglam& baglam) { baglam.hedef = std::make_unique<BosHedef>(); }
