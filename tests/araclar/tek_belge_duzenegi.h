#pragma once
// A single-PDF tool on a real PDF in an application for tests: the main area and the
// options panel drawn each frame, clicks on cells and panel points, and a run of the
// tool's job through the application's job runner.

#include <cstdint>
#include <string>
#include <vector>

#include "araclar/tek_belge.h"
#include "ortak/ornek_pdf.h"
#include "uygulama_duzenegi.h"

struct TekBelgeDuzenegi {
    static constexpr ui::Dikd ALAN{22, 74, 800, 700};
    static constexpr ui::Dikd PANEL{860, 92, 304, 640};

    explicit TekBelgeDuzenegi(TekBelge& arac, float genislik = 1200, float yukseklik = 800, float olcek = 1);

    ortak::GeciciKlasor klasor;
    UygulamaDuzenegi d;
    Uygulama& u = d.u;
    TekBelge& arac;
    std::u16string yol;
    bool ctrl = false, shift = false;

    // A PDF of n pages of widths 300, 301, ... opened in the tool, its record read.
    void ac(int n, const std::string& ad = "belge.pdf");
    bool kare();  // true when another frame is wanted
    void tikla(float x, float y, bool cift = false);
    // The middle of the cell of position k, at offset 0, in a grid of `adet` positions.
    ui::Nokta hucre(int32_t konum, int32_t adet) const;
    // Runs the tool's job as the start button does; the finished result, or none with a
    // failure noted (its toast's sentence).
    const IsSonucu* calistir();
    // Leaves the finished screen as "Yeni İşlem" does, back on the tool.
    void yeni_islem();
    // What dogrula refuses with (a failure is noted when it does not refuse).
    std::u16string neden() const;
};
