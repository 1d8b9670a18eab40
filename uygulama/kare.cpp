// One frame of the window: the keyboard shortcuts, then the layers from the bottom up:
// the tool screen or the home screen, the tool chooser, the about window, the toasts and
// the drop overlay.
//
// Only the topmost layer under the pointer takes it. Widgets draw bottom up, so a lower
// layer would otherwise take a press meant for one above it: each layer's input is closed
// while a layer above it is shown there (a toast under the pointer, a modal window or the
// drop overlay anywhere). The keyboard shortcuts are off while a modal layer is open.
#include "araclar/arac.h"
#include "onizleme/onizleme_servisi.h"
#include "platform/pencere/pencere.h"
#include "ui/kimlik.h"
#include "uygulama/uygulama.h"

namespace {

// A modal window counts as shown from its opening until its fade-out has finished.
bool katman_gorunur(const ui::Baglam& ui, const char* solma, bool acik) {
    if (acik) return true;
    const auto deger = ui.animasyonlar.find(ui::kimlik_uret(solma));
    return deger != ui.animasyonlar.end() && deger->second >= 0.01f;
}

}  // namespace

void Uygulama::ciz() {
    if (onizleme_servisi) onizleme_servisi->kare_basi(ui);

    const bool surukleme = surukleniyor;
    const bool bildirimde = !surukleme && fare_bildirimde();
    const bool hakkinda_ustte = katman_gorunur(ui, "hk", hakkinda_acik);
    const bool secim_ustte = katman_gorunur(ui, "secim", !secim_bekleyen.empty());

    const bool modal = hakkinda_acik || !secim_bekleyen.empty() || surukleme;
    if (!modal && gecerli_arac && !calisiyor) {
        if (ui.tus_basildi(platform::TUS_KACIS)) {
            araci_kapat();
            ui.yeniden_ciz = true;
        } else if (ui.ctrl_basili() && ui.tus_basildi('O')) {
            dosya_sec(gecerli_arac->coklu(), gecerli_arac->pdf_alir());
        } else if (ui.ctrl_basili() && ui.tus_basildi('A')) {
            gecerli_arac->tumunu_sec(*this);
        }
    }

    ui.girdi_acik = !surukleme && !bildirimde && !hakkinda_ustte && !secim_ustte;
    if (gecerli_arac)
        arac_basligi();
    else
        ana_ekran();

    ui.girdi_acik = !surukleme && !bildirimde && !hakkinda_ustte;
    secim_penceresi();
    ui.girdi_acik = !surukleme && !bildirimde;
    hakkinda();
    ui.girdi_acik = !surukleme;
    bildirimleri_ciz();
    birakma_katmani();
    ui.girdi_acik = true;
}
