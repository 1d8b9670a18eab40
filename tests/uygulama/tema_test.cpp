// The theme against a real, private session bus with a fake desktop portal: following the
// desktop switches the palette and the edits' colours in the same frame, a chosen theme
// ignores the desktop, and without a bus the program is light.
#include <gtest/gtest.h>

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <chrono>
#include <functional>
#include <thread>

#include "platform/pencere/qt_pencere.h"
#include "sahte_portal.h"
#include "ui/kimlik.h"
#include "uygulama/uygulama.h"

namespace {

using platform::Mesaj;
using platform::MesajTuru;

QColor qrenk(const ui::Renk& r) { return QColor::fromRgbF(r.r, r.g, r.b); }

struct Tema : ::testing::Test {
    Uygulama u;
    std::u16string metin = u"yazı";
    int tema_kayitlari = 0;

    void SetUp() override {
        u.pencere = std::make_unique<platform::Pencere>();
        // As the window procedure does: a frame per ciz record, the theme again on a change
        // of the desktop's while it is followed.
        u.pencere->islev_ayarla([this](platform::Pencere&, const Mesaj& m) {
            if (m.tur == MesajTuru::sistem_temasi) {
                ++tema_kayitlari;
                if (u.tema_secimi == 0) u.temayi_uygula();
            }
            if (m.tur != MesajTuru::ciz) return;
            u.ui.kare([this] {
                u.ui.dikd_doldur({0, 0, u.ui.boyut.w, u.ui.boyut.h}, u.ui.tema.renkler[0]);
                u.ui.metin_kutusu(ui::kimlik_uret("kutu"), {20, 20, 200, 36}, metin, u"", false);
            });
        });
        ASSERT_TRUE(u.ui.kur(*u.pencere));
        u.pencere->boyut_ayarla(400, 300);
        u.pencere->goster();
    }
    void TearDown() override { u.ui.metin_kutulari.clear(); }

    // Handles events until kosul holds; false after five seconds.
    bool bekle(const std::function<bool()>& kosul) {
        const auto son = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!kosul() && std::chrono::steady_clock::now() < son) {
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return kosul();
    }
    QLineEdit* edit() { return platform::qt_penceresi(*u.pencere)->findChild<QLineEdit*>(); }
    // One frame now; then the frame's background and the edit's, against the palette.
    void kare_palete_uyar(const ui::Tema& palet) {
        u.pencere->simdi_ciz();
        const platform::Goruntu kare = u.pencere->son_kare();
        ASSERT_GT(kare.bgra.size(), 4u);
        const QColor zemin(kare.bgra[2], kare.bgra[1], kare.bgra[0]);
        EXPECT_EQ(zemin.name(), qrenk(palet.renkler[0]).name());
        ASSERT_NE(edit(), nullptr);
        EXPECT_EQ(edit()->palette().color(QPalette::Base).name(), qrenk(palet.renkler[1]).name());
        EXPECT_EQ(edit()->palette().color(QPalette::Text).name(), qrenk(palet.renkler[5]).name());
    }
};

TEST_F(Tema, MasaustunuIzler) {
    OzelVeriYolu yol;
    SahtePortal portal(yol.adres);
    portal.renk_duzeni = 1;
    u.tema_secimi = 0;
    u.temayi_uygula();
    EXPECT_TRUE(u.ui.tema.koyu);
    kare_palete_uyar(ui::koyu_tema());

    portal.renk_duzenini_duyur(0);
    ASSERT_TRUE(bekle([this] { return tema_kayitlari == 1; }));
    EXPECT_FALSE(u.ui.tema.koyu);
    kare_palete_uyar(ui::acik_tema());

    // A chosen theme stays whatever the desktop says.
    u.tema_secimi = 1;
    u.temayi_uygula();
    portal.renk_duzenini_duyur(1);
    ASSERT_TRUE(bekle([this] { return tema_kayitlari == 2; }));
    EXPECT_FALSE(u.ui.tema.koyu);
    kare_palete_uyar(ui::acik_tema());
    u.tema_secimi = 2;
    u.temayi_uygula();
    portal.renk_duzenini_duyur(0);
    ASSERT_TRUE(bekle([this] { return tema_kayitlari == 3; }));
    EXPECT_TRUE(u.ui.tema.koyu);
    kare_palete_uyar(ui::koyu_tema());
}

TEST_F(Tema, VeriYoluYoksaAcik) {
    {
        OzelVeriYolu yol;  // made and gone: its address names nothing now
    }
    u.tema_secimi = 0;
    u.temayi_uygula();
    EXPECT_FALSE(u.ui.tema.koyu);
    kare_palete_uyar(ui::acik_tema());
    u.tema_secimi = 2;
    u.temayi_uygula();
    EXPECT_TRUE(u.ui.tema.koyu);
    kare_palete_uyar(ui::koyu_tema());
}

}  // namespace
