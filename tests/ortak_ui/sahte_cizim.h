#pragma once
// A recording back end for UI tests: every drawing call is kept as a record with the
// transform's translation applied, and text is measured with a fixed width per character
// (boyut × 0.5 a character, boyut × 1.25 a line), so geometry can be checked exactly.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pencere/cizim.h"
#include "platform/pencere/yazi.h"
#include "ui/baglam.h"

namespace sahte {

enum class Tur { doldur, ciz, elips, cizgi, golge, bitmap, yazi };

struct Kayit {
    Tur tur = Tur::doldur;
    platform::Dikd r;         // in window coordinates (translation applied)
    platform::Renk renk;
    float yaricap = 0;
    float kalinlik = 0;         // stroke width; a shadow's strength
    platform::Cizgi cizgi = platform::Cizgi::duz;
    std::u16string metin;     // text as laid out (ellipsis included)
    bool kirpik = false;      // a clip was active
    platform::Dikd kirpma;    // the active clip, window coordinates
};

struct Durum {
    std::vector<Kayit> kayitlar;   // of the last frame only
    int hedef_sayisi = 0;          // targets made
    bool kayip_benzet = false;     // the next bitir reports a lost device
    float genislik = 800, yukseklik = 600;
};

// A ready context over the recording back end, with a clock the test moves by hand.
struct Duzenek {
    Duzenek();
    std::shared_ptr<Durum> durum = std::make_shared<Durum>();
    std::int64_t zaman = 1'000'000'000;  // ns
    ui::Baglam baglam;
    // Advances the clock by saniye and runs one frame.
    bool kare(float saniye, const std::function<void()>& cizim = [] {});
    std::vector<Kayit> turden(Tur tur) const;
};

// Sets up a context someone else owns (the application's) over the recording back end,
// recording into durum, in the light palette. The caller sets its clock.
void baglami_kur(ui::Baglam& baglam, std::shared_ptr<Durum> durum);

// The colour of a device pixel as 0xRRGGBB.
std::uint32_t piksel_rengi(const platform::Goruntu& g, int x, int y);
// The largest difference of any channel of any pixel between two frames of one size.
int en_buyuk_fark(const platform::Goruntu& a, const platform::Goruntu& b);

// Text measured by the fixed-width rule.
float karakter_genisligi(float boyut);
float satir_yuksekligi(float boyut);

}  // namespace sahte
