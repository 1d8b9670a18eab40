// The system theme against a real, private D-Bus session bus with a small fake desktop
// portal on it: the first answer, live changes as window records, and light without a
// portal or once the bus is gone.
#include "platform/masaustu/sistem_temasi.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/pencere/pencere.h"
#include "sahte_portal.h"

namespace {

using platform::Mesaj;
using platform::MesajTuru;

struct SistemTemasi : ::testing::Test {
    platform::Pencere pencere;
    int kayitlar = 0;
    void SetUp() override {
        pencere.islev_ayarla([this](platform::Pencere&, const Mesaj& m) {
            if (m.tur == MesajTuru::sistem_temasi) ++kayitlar;
        });
    }
    // Handles events until n records have come; false after five seconds.
    bool kayit_bekle(int n) {
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (kayitlar < n && std::chrono::steady_clock::now() < son) {
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return kayitlar >= n;
    }
};

TEST_F(SistemTemasi, PortalinAyariniVeDegisiklikleriniIzler) {
    OzelVeriYolu yol;
    SahtePortal portal(yol.adres);
    portal.renk_duzeni = 1;
    platform::SistemTemasi tema(pencere);
    EXPECT_TRUE(tema.koyu());

    portal.renk_duzenini_duyur(0);
    ASSERT_TRUE(kayit_bekle(1));
    EXPECT_FALSE(tema.koyu());

    // The same value again, and other settings, are no change: the next record is the
    // real change sent after them (the bus keeps one sender's order).
    portal.renk_duzenini_duyur(0);
    portal.duyur(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("accent-color"), 1);
    portal.duyur(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 1);
    portal.renk_duzenini_duyur(1);
    ASSERT_TRUE(kayit_bekle(2));
    EXPECT_TRUE(tema.koyu());

    // "Prefer light" (2) is light.
    portal.renk_duzenini_duyur(2);
    ASSERT_TRUE(kayit_bekle(3));
    EXPECT_FALSE(tema.koyu());
    EXPECT_EQ(kayitlar, 3);
}

TEST_F(SistemTemasi, PortalYoksaVeyaVeriYoluGidinceAcik) {
    OzelVeriYolu yol;
    {
        platform::SistemTemasi tema(pencere);  // a bus with no portal on it
        EXPECT_FALSE(tema.koyu());
    }
    {
        SahtePortal portal(yol.adres);
        portal.renk_duzeni = 1;
        platform::SistemTemasi tema(pencere);
        EXPECT_TRUE(tema.koyu());
        yol.kapat();
        platform::olaylari_isle();
        EXPECT_TRUE(tema.koyu());  // what was last said stays
    }
    platform::SistemTemasi tema(pencere);  // the address names a bus that is gone
    EXPECT_FALSE(tema.koyu());
    platform::olaylari_isle();
    EXPECT_EQ(kayitlar, 0);
}

}  // namespace
