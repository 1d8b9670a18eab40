#pragma once
// A stand-in for the application, for the tools' tests that need only what a tool sees of
// it: a UI context, a preview service and a record of the toasts asked for.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "araclar/arac_ortami.h"
#include "onizleme/onizleme_servisi.h"
#include "ui/baglam.h"

struct SahteOrtam : AracOrtami {
    struct Bildirim {
        std::u16string metin;
        std::int32_t tur = BILDIRIM_BILGI;
    };

    ::ui::Baglam ui;
    std::unique_ptr<OnizlemeServisi> onizleme_servisi;  // the test makes it
    bool surukleniyor = false;
    std::vector<Bildirim> bildirimler;  // every toast asked for, in order

    ::ui::Baglam& ui_baglami() override { return ui; }
    OnizlemeServisi& onizleme() override { return *onizleme_servisi; }
    void dosya_sec(bool, bool) override {}  // no dialog: nothing chosen
    void bildirim_goster(std::u16string_view metin, std::int32_t tur) override {
        bildirimler.push_back({std::u16string(metin), tur});
    }
    bool surukleme_var() const override { return surukleniyor; }
};
