#pragma once
// The application drawing its screens on the recording back end, with the seven sample
// tools, a clock the test moves by hand and input fed one frame at a time.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "ornek_arac.h"
#include "ortak_ui/sahte_cizim.h"
#include "uygulama/uygulama.h"

constexpr float KARE_SURESI = 1.0f / 60;

struct EkranDuzenegi {
    explicit EkranDuzenegi(float genislik = 1200, float yukseklik = 800);

    std::shared_ptr<sahte::Durum> durum = std::make_shared<sahte::Durum>();
    std::int64_t zaman = 100'000'000'000;  // ns
    Uygulama u;
    std::vector<OrnekArac*> araclar;

    // Advances the clock and runs one frame of the window; true when another is wanted.
    bool kare(float saniye = KARE_SURESI);
    // Frames of KARE_SURESI for this long.
    void bekle(float saniye);
    void git(float x, float y);
    void bas(float x, float y);
    void birak(float x, float y);
    void tikla(float x, float y);  // a press and a release, one frame each
    void tus(std::uint32_t sanal_tus);

    // The text records of the last frame, and the topmost (last drawn) whose text is metin
    // (none if absent).
    std::vector<sahte::Kayit> yazilar() const;
    const sahte::Kayit* yazi(std::u16string_view metin) const;
    // The fills of the last frame with this radius.
    std::vector<sahte::Kayit> dolgular(float yaricap) const;
};

// A rectangle's centre, for pointing at what a record drew.
inline float orta_x(const sahte::Kayit& k) { return k.r.x + k.r.w / 2; }
inline float orta_y(const sahte::Kayit& k) { return k.r.y + k.r.h / 2; }
