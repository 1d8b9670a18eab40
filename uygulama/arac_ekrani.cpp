// The tool screen: a header with "Geri" and the tool's title, the tool's own main area,
// and the panel on the right with the tool's options, the output folder and the start
// button, or, while a job runs, its progress, the elapsed time and "İptal". After a job
// the finished screen (bitti_ekrani.cpp) takes the panel's place.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "araclar/arac.h"
#include "araclar/ortak_cizimler.h"
#include "platform/pencere/pencere.h"
#include "platform/pencere/satir_duzenleyici.h"
#include "tov/metin.h"
#include "ui/kimlik.h"
#include "ui/renk_karisimi.h"
#include "uygulama/arac_rengi.h"
#include "uygulama/uygulama.h"

namespace {

// Layout, DIPs.
constexpr float KENAR = 22;
constexpr ui::Dikd GERI{22, 18, 84, 40};
constexpr ui::Dikd VURGU_KUTUSU{122, 20, 36, 36};
constexpr ui::Dikd BASLIK_SIMGESI{130, 28, 20, 20};
constexpr float BASLIK_X = 170, BASLIK_Y = 18, BASLIK_H = 40;
constexpr float GOVDE_Y = 74, ALT_PAY = 18;  // the main area and the panel start at 74
constexpr float ARALIK = 18;                 // between the main area and the panel
constexpr float PANEL_EN_DAR = 300, PANEL_EN_GENIS = 340, PANEL_ORANI = 0.3f;
constexpr float PANEL_YARICAPI = 14, IC_PAY = 18;
constexpr float CALISIRKEN_ALT = 104, BOSTA_ALT = 118;  // height of the panel's bottom block
constexpr float AYIRAC_YUKARI = 4;
// The running block, from its top: progress line, bar, elapsed time, "İptal".
constexpr float ILERLEME_H = 22, CUBUK_Y = 28, CUBUK_H = 8, SURE_Y = 46, SURE_H = 18;
constexpr float IPTAL_Y = 72, IPTAL_H = 38;
// The idle block: "Kayıt yeri", the folder row with "Değiştir", the start button.
constexpr float KAYIT_H = 20, SATIR_Y = 24, SATIR_H = 30, KLASOR_SIMGESI = 18, KLASOR_YAZI_X = 26;
constexpr float DEGISTIR_W = 78, BASLAT_Y = 44, BASLAT_H = 46;

// While a job runs: a plain track until it has run this long without a first percent.
constexpr std::uint64_t MESGUL_GECIKMESI_MS = 400;

constexpr ui::Kimlik GERI_ID = ui::kimlik_uret("geri");
constexpr ui::Kimlik BASLAT = ui::kimlik_uret("baslat");
constexpr ui::Kimlik BASLAT_IPUCU = ui::kimlik_uret("baslat_ip");
constexpr ui::Kimlik IPTAL = ui::kimlik_uret("iptal");
constexpr ui::Kimlik DEGISTIR = ui::kimlik_uret("degistir");

// "m:ss" of the elapsed milliseconds.
std::u16string sure_metni(std::uint64_t ms) {
    const std::uint64_t sn = ms / 1000;
    return tov::genislet(std::to_string(sn / 60) + (sn % 60 < 10 ? ":0" : ":") +
                         std::to_string(sn % 60));
}

// Enter belongs to the main window only while no text box's edit has the keyboard focus.
bool duzenleyici_odakta(const ui::Baglam& ui) {
    return std::any_of(ui.metin_kutulari.begin(), ui.metin_kutulari.end(), [](const auto& k) {
        return k.second.pencere && k.second.pencere->odakta();
    });
}

}  // namespace

std::u16string Uygulama::kayit_yeri_metni() const {
    if (kayit_klasoru.empty()) return u"İndirilenler";
    // A trailing separator names no folder of its own; the root keeps its "/".
    const std::size_t son = kayit_klasoru.find_last_not_of(u"/\\");
    if (son == std::u16string::npos) return kayit_klasoru.substr(0, 1);
    const std::u16string_view klasor(kayit_klasoru.data(), son + 1);
    const std::size_t ayirac = klasor.find_last_of(u"/\\");
    return std::u16string(ayirac == std::u16string_view::npos ? klasor : klasor.substr(ayirac + 1));
}

void Uygulama::arac_basligi() {
    Arac& arac = *gecerli_arac;
    const auto& p = ui.tema.renkler;
    const bool koyu = ui.tema.koyu;
    const float W = ui.boyut.w, H = ui.boyut.h;

    if (ui.dugme(GERI_ID, GERI, u"Geri", 1, "arrow-left", !calisiyor)) {
        araci_kapat();
        ui.yeniden_ciz = true;
        return;
    }
    const ui::Renk vurgu = arac_rengi(arac.kimlik());
    ui.dikd_doldur(VURGU_KUTUSU, ui::alfali(vurgu, koyu ? 0.22f : 0.1f), 10);
    ui.simge_ciz(arac.simge(), BASLIK_SIMGESI, acik_vurgu(vurgu, koyu), 2);
    ui.yazi_yaz({BASLIK_X, BASLIK_Y, W - BASLIK_X - KENAR, BASLIK_H}, arac.baslik(), 20, p[5], 700,
                0, false, true);

    const float pw =
        std::min(PANEL_EN_GENIS, std::max(PANEL_EN_DAR, PANEL_ORANI * (W - 2 * KENAR)));
    const float govde_h = H - GOVDE_Y - ALT_PAY;
    const ui::Dikd alan{KENAR, GOVDE_Y, W - 2 * KENAR - ARALIK - pw, govde_h};
    const bool girdi = ui.girdi_acik;
    if (calisiyor) ui.girdi_acik = false;
    arac.alan_ciz(*this, alan);
    if (calisiyor) ui.dikd_doldur(alan, ui::alfali(p[0], 0.45f), 12);
    ui.girdi_acik = girdi;

    arac_ekrani({W - KENAR - pw, GOVDE_Y, pw, govde_h});
}

void Uygulama::arac_ekrani(ui::Dikd r) {
    Arac& arac = *gecerli_arac;
    const auto& p = ui.tema.renkler;
    ui.dikd_doldur(r, p[1], PANEL_YARICAPI);
    ui.kenarlik_ciz(r, p[3], PANEL_YARICAPI, 1);
    const ui::Dikd i{r.x + IC_PAY, r.y + IC_PAY, r.w - 2 * IC_PAY, r.h - 2 * IC_PAY};
    if (gosterilen_sonuc) {
        bitti_ekrani(i);
        return;
    }

    const float bh = calisiyor ? CALISIRKEN_ALT : BOSTA_ALT;
    ui::Dikd secenekler{i.x, i.y, i.w, i.h - bh};
    const float by = i.y + i.h - bh;
    const bool girdi = ui.girdi_acik;
    if (calisiyor) ui.girdi_acik = false;
    if (arac.dosya_var()) {
        arac.secenek_ciz(*this, secenekler);
    } else {
        const char16_t* ipucu =
            !arac.pdf_alir() ? u"Resimleri pencereye sürükleyip bırak ya da Dosya Seç'e tıkla."
            : arac.coklu()
                ? u"PDF dosyalarını pencereye sürükleyip bırak ya da Dosya Seç'e tıkla."
                : u"Bir PDF dosyasını pencereye sürükleyip bırak ya da Dosya Seç'e tıkla.";
        bolum_basligi_ciz(*this, secenekler, u"Başlamak için", ipucu);
    }
    ui.girdi_acik = girdi;

    ui.cizgi_ciz(i.x, by - AYIRAC_YUKARI, i.x + i.w, by - AYIRAC_YUKARI, p[3], 1);

    if (calisiyor) {
        const int yuzde_degeri = yuzde.load();
        const std::uint64_t gecen = simdi_ms() - std::min(simdi_ms(), baslama_ani);
        // From the frame after "İptal" on, until the job has reached its next check.
        const char16_t* durum = iptal_istendi.load() ? u"İptal ediliyor…" : u"İşleniyor…";
        ui.yazi_yaz({i.x, by, i.w, ILERLEME_H}, durum, 13.5f, p[5], 600, 0, false, true);
        ui.yazi_yaz({i.x, by, i.w, ILERLEME_H}, tov::genislet(std::to_string(yuzde_degeri)) + u"%",
                    13.5f, p[8], 600, 2, false, true);
        const bool mesgul = yuzde_degeri == 0 && gecen > MESGUL_GECIKMESI_MS;
        ui.ilerleme_cubugu({i.x, by + CUBUK_Y, i.w, CUBUK_H},
                           static_cast<float>(yuzde_degeri) / 100.0f, mesgul);
        ui.yazi_yaz({i.x, by + SURE_Y, i.w, SURE_H}, u"Geçen süre: " + sure_metni(gecen), 12, p[6],
                    400, 0, false, true);
        if (ui.dugme(IPTAL, {i.x, by + IPTAL_Y, i.w, IPTAL_H}, u"İptal", 1, "x",
                     !iptal_istendi.load()))
            iptal_istendi.exchange(true);
        ui.canli = true;
        return;
    }

    ui.yazi_yaz({i.x, by, i.w, KAYIT_H}, u"Kayıt yeri", 12, p[6], 400, 0, false, true);
    const float ry = by + SATIR_Y;
    ui.simge_ciz("folder",
                 {i.x, ry + (SATIR_H - KLASOR_SIMGESI) / 2, KLASOR_SIMGESI, KLASOR_SIMGESI}, p[16],
                 2);
    // The button comes first, so the frame that ran the picker already shows its choice.
    if (ui.dugme(DEGISTIR, {i.x + i.w - DEGISTIR_W, ry, DEGISTIR_W, SATIR_H}, u"Değiştir", 2,
                 nullptr, true))
        klasor_sec();
    ui.yazi_yaz({i.x + KLASOR_YAZI_X, ry, i.w - KLASOR_YAZI_X - DEGISTIR_W, SATIR_H},
                kayit_yeri_metni(), 13.5f, p[5], 500, 0, false, true);

    std::u16string neden;
    const bool hazir = arac.dogrula(neden);
    const ui::Dikd baslat_yeri{i.x, ry + BASLAT_Y, i.w, BASLAT_H};
    if (ui.dugme(BASLAT, baslat_yeri, arac.dugme_yazisi(), 0, nullptr, hazir)) {
        baslat();
        return;
    }
    if (!hazir) {
        if (ui.uzerinde(BASLAT_IPUCU, baslat_yeri)) ui.ipucu = neden;
    } else if (ui.tus_basildi(platform::TUS_GIRIS) && !duzenleyici_odakta(ui)) {
        baslat();
    }
}
