// The drop overlay: what it says and in which colour, and that nothing under it reacts.
#include <gtest/gtest.h>

#include "ekran_duzenegi.h"
#include "ui/tema.h"

namespace {

// The open tool and the verdict together choose the sentence: with a tool open, an accepted drag
// names that tool and a refused one names the kind it takes. Each row builds its own fixture, so
// no tool or overlay is carried over from the row before.
TEST(BirakmaKatmani, BesDurum) {
    struct Durum {
        int arac;  // −1 home
        bool uygun;
        const char16_t* yazi;
    };
    for (const Durum& t : std::vector<Durum>{{2, true, u"Bırakın, Sayfa Sil için eklensin"},
                                             {-1, true, u"Bırakın; size uygun aracı açalım"},
                                             {2, false, u"Bu araç yalnız PDF kabul eder"},
                                             {6, false, u"Bu araç yalnız resim kabul eder"},
                                             {-1, false, u"PDF veya resim dosyası bırakın"}}) {
        EkranDuzenegi d;
        if (t.arac >= 0) d.u.araci_ac(d.araclar[static_cast<std::size_t>(t.arac)]);
        d.kare();
        // Both flags are set by hand, so the overlay is tested without a drag or a drop target.
        d.u.surukleniyor = true;
        d.u.birakma_uygun = t.uygun;
        d.bekle(1);
        const sahte::Kayit* yazi = d.yazi(t.yazi);
        ASSERT_NE(yazi, nullptr) << t.arac << t.uygun;
        EXPECT_FLOAT_EQ(yazi->r.x, 18);
        const ui::Renk beklenen = d.u.ui.tema.renkler[t.uygun ? 8 : 12];
        bool cerceve = false;
        // One dashed stroke in the expected colour is enough. Alpha is left out of the comparison,
        // so the frame's opacity cannot decide the result.
        for (const sahte::Kayit& k : d.durum->kayitlar)
            cerceve |= k.tur == sahte::Tur::ciz && k.cizgi == platform::Cizgi::kesikli &&
                       k.renk.r == beklenen.r && k.renk.g == beklenen.g && k.renk.b == beklenen.b;
        EXPECT_TRUE(cerceve) << t.arac << t.uygun;
    }
}

TEST(BirakmaKatmani, AltindakilerTepkiVermez) {
    EkranDuzenegi d;
    d.kare();
    d.u.surukleniyor = true;
    d.bekle(0.5f);
    d.tikla(150, 170);  // the first card
    EXPECT_EQ(d.u.gecerli_arac, nullptr);
    // Lowering the flag alone must take the overlay away; after a second its text is gone and no
    // further frame is asked for.
    d.u.surukleniyor = false;
    d.bekle(1);
    EXPECT_EQ(d.yazi(u"PDF veya resim dosyası bırakın"), nullptr);
    EXPECT_FALSE(d.kare());
}

}  // namespace
