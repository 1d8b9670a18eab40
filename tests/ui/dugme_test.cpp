// Widgets driven by synthetic input over several frames, on the recording back end.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "ortak_ui/sahte_cizim.h"
#include "ui/kimlik.h"

namespace {

constexpr float KARE = 1.0f / 60;

// Feeds one input step and runs a frame that draws `ciz`.
struct Surucu {
    sahte::Duzenek d;
    ui::Baglam& b = d.baglam;
    // Starts as an empty function, so a frame can run before a test has assigned its widgets.
    std::function<void()> ciz = [] {};

    void kare() { d.kare(KARE, ciz); }
    void git(float x, float y) {
        b.fare_konumu(x, y);
        kare();
    }
    // The position is set before the press and the frame runs last, so the widget sees both in the
    // same frame. The press itself isn't a move followed by its own frame; tests that need hover
    // first call git.
    void bas(float x, float y) {
        b.fare_konumu(x, y);
        b.fare_basildi(false);
        kare();
    }
    void birak(float x, float y) {
        b.fare_konumu(x, y);
        b.fare_birakildi();
        kare();
    }
};

struct TiklamaDurumu {
    const char* ad;
    // Only x varies between cases. The tests keep y at 110, inside the button's height.
    float bas_x, birak_x;
    bool etkin;
    bool tiklar;
};

TEST(Dugme, BasmaVeBirakmaAyniDugmedeOlmali) {
    const ui::Dikd r{100, 100, 120, 36};
    for (const TiklamaDurumu& t : std::vector<TiklamaDurumu>{
             {"on it", 150, 160, true, true},
             {"released off it", 150, 400, true, false},
             {"pressed on empty space", 400, 150, true, false},
             {"disabled", 150, 160, false, false}}) {
        // A new driver for each case keeps a press or hover from leaking into the next one.
        Surucu s;
        int tik = 0;
        bool son = false;
        s.ciz = [&] {
            son = s.b.dugme(ui::kimlik_uret("tamam"), r, u"Tamam", 0, "check", t.etkin);
            // Adds one for each frame that reports a click, so a click reported twice is caught
            // after the extra frame below.
            tik += son;
        };
        s.git(t.bas_x, 110);
        // The button spans x 100 to 220, so of the two press positions only 150 is over it. A
        // disabled button must not show the hand.
        EXPECT_EQ(s.b.imlec == platform::Imlec::el, t.etkin && t.bas_x == 150) << t.ad;
        s.bas(t.bas_x, 110);
        // Moves with the button still held, so the release frame isn't the first one to see the
        // new position.
        s.git(t.birak_x, 110);
        s.birak(t.birak_x, 110);
        EXPECT_EQ(son, t.tiklar) << t.ad;  // in the frame of the release
        s.kare();
        EXPECT_EQ(tik, t.tiklar ? 1 : 0) << t.ad;
    }
}

TEST(Dugme, BasiliDugmeYarimPikselIceriCizilir) {
    Surucu s;
    const ui::Dikd r{100, 100, 120, 36};
    s.ciz = [&] { s.b.dugme(ui::kimlik_uret("tamam"), r, u"", 1, nullptr, true); };
    s.bas(150, 110);
    const auto dolgular = s.d.turden(sahte::Tur::doldur);
    ASSERT_FALSE(dolgular.empty());
    // A pressed button shrinks by half a pixel on each side: x = 100 + 0.5 and width = 120 − 1 =
    // 119.
    EXPECT_FLOAT_EQ(dolgular.front().r.x, 100.5f);
    EXPECT_FLOAT_EQ(dolgular.front().r.w, 119);
}

// A button that appears under the pointer waits for its delay too, and leaving resets it.
TEST(SimgeDugmesi, IpucuGecikmeyleGorunur) {
    Surucu s;
    bool cizilsin = false;
    s.ciz = [&] {
        if (cizilsin)
            s.b.simge_dugmesi(ui::kimlik_uret("kapat"), {10, 10, 32, 32}, "x", true, u"Kapat");
    };
    // The pointer rests here before the button exists, so no later movement can start the delay.
    s.git(20, 20);
    cizilsin = true;
    // Runs the given number of frames and returns the tooltip as it stands after the last one. The
    // counts add up: 1 + 12 = 13 frames are about 0.22 s, and 25 are about 0.42 s.
    auto bekle = [&](int kareler) {
        for (int i = 0; i < kareler; ++i) s.kare();
        return s.b.ipucu;
    };
    EXPECT_EQ(bekle(1), u"");
    EXPECT_EQ(bekle(12), u"");       // 0.22 s
    EXPECT_EQ(bekle(12), u"Kapat");  // 0.42 s
    s.git(200, 200);
    EXPECT_EQ(s.b.ipucu, u"");
    s.git(20, 20);
    // With the frame run by git this is 6 frames, about 0.1 s. Time kept from the earlier hover
    // would have shown the tooltip at once.
    EXPECT_EQ(bekle(5), u"");  // the delay starts anew
}

TEST(OnayKutusu, TiklamaDegeriTersineCevirir) {
    Surucu s;
    bool deger = false;
    bool son = false;
    s.ciz = [&] { son = s.b.onay_kutusu(ui::kimlik_uret("onay"), {10, 10, 200, 24}, u"Gri", deger); };
    // Presses at x 100, away from the left end of the row, so the label has to react as well.
    s.bas(100, 20);
    s.birak(100, 20);
    EXPECT_TRUE(son);
    EXPECT_TRUE(deger);
    // The answer lasts for the release frame only, while the value it changed stays.
    s.kare();
    EXPECT_FALSE(son);
    EXPECT_TRUE(deger);
}

TEST(RadyoDugmesi, SeciliykenTiklamaYanitlanmaz) {
    for (bool secili : {false, true}) {
        Surucu s;
        bool son = false;
        s.ciz = [&] { son = s.b.radyo_dugmesi(ui::kimlik_uret("r"), {10, 10, 200, 24}, u"A4", secili); };
        s.bas(30, 20);
        s.birak(30, 20);
        // A click on the option already chosen changes nothing, so it is not reported.
        EXPECT_EQ(son, !secili);
    }
}

TEST(SecenekSeridi, ParcaKimlikleriVeSecim) {
    Surucu s;
    const ui::Kimlik id = ui::kimlik_uret("sk_duzey");
    const std::vector<std::u16string> secenekler{u"Az", u"Orta", u"Çok"};
    int secili = 0;
    bool son = false;
    // Three segments of (306 − 6) / 3 = 100 DIPs from x = 13.
    s.ciz = [&] { son = s.b.secenek_seridi(id, {10, 10, 306, 36}, secenekler, secili); };
    s.kare();
    // x = 263 falls in the third segment, which spans 213 to 313.
    s.bas(13 + 250, 28);
    EXPECT_EQ(s.b.aktif_kimlik, id + 2 + 1);  // the third segment owns the press
    s.birak(13 + 250, 28);
    EXPECT_TRUE(son);
    EXPECT_EQ(secili, 2);
    // The thumb slides toward its new place instead of jumping.
    s.kare();
    // The thumb's eased x is stored under the strip's own id and travels from 13 to 213, so after
    // a frame or two it must lie strictly between them.
    const float x = s.b.animasyonlar.at(id);
    EXPECT_GT(x, 13.0f);
    EXPECT_LT(x, 213.0f);

    s.bas(13 + 250, 28);  // the chosen segment again: no change
    s.birak(13 + 250, 28);
    EXPECT_FALSE(son);
    EXPECT_EQ(secili, 2);

    int bos = 0;
    // An empty list has no segment to divide the width by or to click, and is answered with false.
    EXPECT_FALSE(s.b.secenek_seridi(id, {0, 0, 100, 30}, {}, bos));
}

// The fill of the bar drawn under (x, y, w, h), in palette 8; none when absent.
std::vector<sahte::Kayit> dolgu(const Surucu& s) {
    std::vector<sahte::Kayit> sonuc;
    const ui::Renk vurgu = s.b.tema.renkler[8];
    for (const auto& k : s.d.turden(sahte::Tur::doldur))
        if (k.renk.r == vurgu.r && k.renk.g == vurgu.g && k.renk.b == vurgu.b) sonuc.push_back(k);
    return sonuc;
}

TEST(IlerlemeCubugu, EnAzYuksekligiKadarDoluVeBireKirpilir) {
    Surucu s;
    float deger = 0.01f;
    s.ciz = [&] { s.b.ilerleme_cubugu({10, 20, 200, 8}, deger, false); };
    s.kare();
    auto f = dolgu(s);
    ASSERT_EQ(f.size(), 1u);
    // One percent of 200 would be 2 wide, so the fill is raised to the bar's height of 8.
    EXPECT_FLOAT_EQ(f[0].r.w, 8);  // never narrower than its height

    deger = 1.7f;
    // 200 frames are over 3 s, enough for the easing to settle on its target. The value 1.7 is
    // clamped to 1, which gives the full width of 200.
    for (int i = 0; i < 200; ++i) s.kare();
    f = dolgu(s);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_FLOAT_EQ(f[0].r.w, 200);
    // The bar takes no id, so its key is made from its position: 7 · x + y = 90 mixed into a fixed
    // base. A bar that moves therefore gets a new animation entry.
    EXPECT_EQ(s.b.animasyonlar.at(ui::kimlik_uret("ilerleme") ^ (7 * 10 + 20)), 1.0f);

    deger = 0;
    for (int i = 0; i < 200; ++i) s.kare();
    // At zero the minimum width doesn't apply and no fill is drawn.
    EXPECT_TRUE(dolgu(s).empty());
}

TEST(IlerlemeCubugu, KimlikIsaretli64BitTamsayidanGecer) {
    Surucu s;
    s.ciz = [&] { s.b.ilerleme_cubugu({-10, 5, 100, 8}, 0.5f, false); };
    s.kare();
    // 7 · −10 + 5 = −65, which wraps to a 64-bit unsigned value by way of a signed integer.
    // Converting a negative float straight to unsigned would be undefined.
    const ui::Kimlik beklenen =
        ui::kimlik_uret("ilerleme") ^ static_cast<std::uint64_t>(std::int64_t{-65});
    EXPECT_EQ(s.b.animasyonlar.count(beklenen), 1u);
}

TEST(IlerlemeCubugu, MesgulSeritKirpilirVeKareIster) {
    Surucu s;
    bool devam = false;
    s.ciz = [&] { s.b.ilerleme_cubugu({10, 20, 200, 8}, 0, true); };
    devam = s.d.kare(KARE, s.ciz);
    EXPECT_TRUE(devam);
    const auto f = dolgu(s);
    ASSERT_EQ(f.size(), 1u);
    // The moving band is 0.3 of the bar's width, 60 of 200, and can reach past its ends, so it has
    // to be clipped to the bar.
    EXPECT_TRUE(f[0].kirpik);
    EXPECT_FLOAT_EQ(f[0].kirpma.x, 10);
    EXPECT_FLOAT_EQ(f[0].r.w, 60);
}

}  // namespace
