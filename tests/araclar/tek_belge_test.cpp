// The single-PDF frame across documents and tools: where a grid stands when a document is
// opened, replaced with "Başka Dosya", or found again after leaving the tool.
#include "araclar/tek_belge.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "araclar/bol_araci.h"
#include "araclar/dondur_araci.h"
#include "araclar/sikistir_araci.h"
#include "araclar/sil_araci.h"
#include "araclar/sirala_araci.h"
#include "ortak/ornek_pdf.h"
#include "platform/masaustu/dosya_penceresi.h"
#include "tek_belge_duzenegi.h"
#include "tov/metin.h"

namespace {

struct SahteDiyalog : platform::DosyaPenceresi {
    std::u16string dosya;
    std::vector<std::string> dosya_sec(const platform::DosyaSecimi&) override { return {tov::daralt(dosya)}; }
    std::optional<std::string> klasor_sec(const std::u16string&) override { return {}; }
};

// Two tools of one application: the one under test and another used before it.
struct IkiArac {
    TekBelge& arac;
    TekBelge& oteki;
    TekBelgeDuzenegi t{arac};
    SahteDiyalog* diyalog = nullptr;

    IkiArac(TekBelge& a, TekBelge& o) : arac(a), oteki(o) {
        auto d = std::make_unique<SahteDiyalog>();
        diyalog = d.get();
        t.u.dosya_penceresi = std::move(d);
    }
    std::u16string belge(int sayfa, const std::string& ad) {
        ortak::ornek_pdf(t.klasor / ad, std::vector<double>(static_cast<size_t>(sayfa), 300));
        return tov::genislet(t.klasor / ad);
    }
    void kare(TekBelge& a) {
        t.d.kare([&] {
            a.alan_ciz(t.u, TekBelgeDuzenegi::ALAN);
            ui::Dikd p = TekBelgeDuzenegi::PANEL;
            a.secenek_ciz(t.u, p);
        });
    }
    void ac(TekBelge& a, const std::u16string& yol) {
        t.u.araci_kapat();
        t.u.araci_ac(&a);
        a.dosya_ekle(t.u, {yol});
        kare(a);
        t.d.onizlemeleri_isle();
        kare(a);
    }
    float ofset(const TekBelge& a) { return t.u.ui.kaydirma_degeri(a.izgara.kimlik); }
    void kaydir(TekBelge& a, int centik) {
        const ui::Dikd r = TekBelgeDuzenegi::ALAN;
        t.u.ui.fare_konumu(r.x + r.w / 2, r.y + 78 + (r.h - 78) / 2);
        t.u.ui.tekerlek(-90.0f * static_cast<float>(centik));
        for (int i = 0; i < 60; ++i) kare(a);
        ASSERT_NEAR(ofset(a), 99.0f * static_cast<float>(centik), 0.5f);
    }
    // "Başka Dosya" on the document's card, pressed and released in frames of their own.
    void baska_dosya(const std::u16string& yol) {
        diyalog->dosya = yol;
        const ui::Dikd r = TekBelgeDuzenegi::ALAN;
        t.u.ui.fare_konumu(r.x + r.w - 134 + 60, r.y + 34);
        kare(arac);
        t.u.ui.fare_basildi(false);
        kare(arac);
        t.u.ui.fare_birakildi();
        kare(arac);
    }
};

TEST(TekBelgeKaydirma, YeniBelgeIlkSayfasindanAcilirAyniBelgeYeriniKorur) {
    struct Durum {
        const char* ad;
        std::function<std::unique_ptr<TekBelge>()> yap;
    };
    const Durum durumlar[] = {
        {"sil", [] { return std::make_unique<SilAraci>(); }},
        {"dondur", [] { return std::make_unique<DondurAraci>(); }},
        {"sirala", [] { return std::make_unique<SiralaAraci>(); }},
        {"bol", [] { return std::make_unique<BolAraci>(); }},
        {"sikistir", [] { return std::make_unique<SikistirAraci>(); }},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const auto arac = c.yap();
        SilAraci oteki;
        IkiArac d(*arac, oteki);
        const std::u16string a = d.belge(60, "a.pdf"), b = d.belge(36, "b.pdf"), c2 = d.belge(40, "c.pdf");

        // Scrolled in another tool, then a document opened here: its first page.
        d.ac(oteki, a);
        d.kaydir(oteki, 5);
        d.ac(*arac, b);
        EXPECT_EQ(d.ofset(*arac), 0);

        // Replaced with "Başka Dosya" while scrolled: at the top in the first frame, without
        // easing up from the old place.
        d.kaydir(*arac, 3);
        d.baska_dosya(c2);
        ASSERT_EQ(arac->yol, c2);
        d.kare(*arac);
        EXPECT_EQ(d.ofset(*arac), 0);
        d.t.d.onizlemeleri_isle();
        d.kare(*arac);
        EXPECT_EQ(d.ofset(*arac), 0);

        // Left and opened again, with the other tool used in between: where it was, and so
        // is the other tool; the same file dropped again changes nothing.
        d.kaydir(*arac, 2);
        d.t.u.araci_kapat();
        d.t.u.araci_ac(&oteki);
        for (int i = 0; i < 30; ++i) d.kare(oteki);
        EXPECT_NEAR(d.ofset(oteki), 5 * 99, 0.5f);
        d.t.u.araci_kapat();
        d.t.u.araci_ac(arac.get());
        d.t.u.dosyalari_al({c2});
        for (int i = 0; i < 30; ++i) d.kare(*arac);
        EXPECT_NEAR(d.ofset(*arac), 2 * 99, 0.5f);

        // Closed and the same file opened anew: a new opening, at the top.
        arac->kapat(d.t.u);
        d.ac(*arac, c2);
        EXPECT_EQ(d.ofset(*arac), 0);
    }
}

}  // namespace
