// The frame: keyboard shortcuts, and dialogs opened from inside it.
#include <gtest/gtest.h>

#include "tov/metin.h"

#include <functional>
#include <optional>

#include "ekran_duzenegi.h"
#include "platform/masaustu/dosya_penceresi.h"
#include "platform/pencere/pencere.h"

namespace {

// A dialog whose own event loop asks for a frame while it is open, as a real one does
// when the window is uncovered; then it answers.
struct SahteDiyalog : platform::DosyaPenceresi {
    std::function<void()> acikken;
    std::vector<std::u16string> dosyalar;
    std::optional<std::u16string> klasor;
    int acilma = 0;
    std::vector<std::string> dosya_sec(const platform::DosyaSecimi&) override {
        ++acilma;
        acikken();
        std::vector<std::string> yollar;
        for (const auto& y : dosyalar) yollar.push_back(tov::daralt(y));
        return yollar;
    }
    std::optional<std::string> klasor_sec(const std::u16string&) override {
        ++acilma;
        acikken();
        if (!klasor) return std::nullopt;
        return tov::daralt(*klasor);
    }
};

struct Kare : ::testing::Test {
    EkranDuzenegi d;
    SahteDiyalog* diyalog = nullptr;
    int ic_kareler = 0;  // frames drawn from inside the dialog
    void SetUp() override {
        auto sahte = std::make_unique<SahteDiyalog>();
        diyalog = sahte.get();
        diyalog->acikken = [this] {
            d.u.ui.kare([this] {
                ++ic_kareler;
                d.u.ciz();
            });
        };
        d.u.dosya_penceresi = std::move(sahte);
        d.u.araci_ac(d.araclar[2]);
        d.kare();
    }
};

// "Değiştir": no frame runs inside the frame that opened the folder dialog, that frame
// already shows the choice, and one more frame is asked for.
TEST_F(Kare, KlasorDiyaloguKareIcindeKareCizdirmez) {
    d.araclar[2]->eklenenler.push_back({u"/tmp/a.pdf"});
    d.u.kayit_klasoru.clear();
    diyalog->klasor = u"/ev/ben/Yeni klasör";
    d.kare();
    const sahte::Kayit* dugme = d.yazi(u"Değiştir");
    ASSERT_NE(dugme, nullptr);
    d.tikla(orta_x(*dugme), orta_y(*dugme));
    EXPECT_EQ(diyalog->acilma, 1);
    EXPECT_EQ(ic_kareler, 0);
    EXPECT_NE(d.yazi(u"Yeni klasör"), nullptr);
    EXPECT_EQ(d.yazi(u"İndirilenler"), nullptr);
    EXPECT_TRUE(d.u.ui.yeniden_ciz);
}

TEST_F(Kare, CtrlODosyalariAcikAracaVerir) {
    d.u.ui.ctrl_basili = [] { return true; };
    diyalog->dosyalar = {u"/tmp/b.pdf"};
    d.tus('O');
    EXPECT_EQ(ic_kareler, 0);
    ASSERT_EQ(d.araclar[2]->eklenenler.size(), 1u);
    EXPECT_EQ(d.araclar[2]->eklenenler[0], std::vector<std::u16string>{u"/tmp/b.pdf"});
    // Not while a job runs, nor without Ctrl.
    d.u.calisiyor = true;
    d.tus('O');
    d.u.calisiyor = false;
    d.u.ui.ctrl_basili = [] { return false; };
    d.tus('O');
    EXPECT_EQ(diyalog->acilma, 1);
}

TEST_F(Kare, KacisAraciKapatirIsSurerkenKapatmaz) {
    d.u.calisiyor = true;
    d.tus(platform::TUS_KACIS);
    EXPECT_EQ(d.u.gecerli_arac, d.araclar[2]);
    d.u.calisiyor = false;
    d.tus(platform::TUS_KACIS);
    EXPECT_EQ(d.u.gecerli_arac, nullptr);
}

TEST_F(Kare, CtrlATumunuSecerModalKatmanAcikkenSecmez) {
    d.u.ui.ctrl_basili = [] { return true; };
    d.tus('A');
    EXPECT_EQ(d.araclar[2]->tumunu_sec_sayisi, 1);
    d.u.hakkinda_acik = true;
    d.tus('A');
    d.u.hakkinda_acik = false;
    d.u.secim_bekleyen = {u"/tmp/c.pdf"};
    d.tus('A');
    EXPECT_EQ(d.araclar[2]->tumunu_sec_sayisi, 1);
}

}  // namespace
