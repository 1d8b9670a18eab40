#include "uygulama/pencere_islevi.h"

// Index
//   The incoming-paths batch
//   The close question
//   pencere_islevi

#include <algorithm>

#include "platform/sistem/dogal_sira.h"
#include "platform/masaustu/ileti_kutusu.h"
#include "platform/pencere/pencere_one_getir.h"
#include "uygulama/mesajlar.h"
#include "uygulama/uygulama.h"

using platform::Mesaj;
using platform::MesajTuru;

// ---------------------------------------------------------------------------------------
// The incoming-paths batch
// ---------------------------------------------------------------------------------------

void gelen_dosyalari_isle(Uygulama& u) {
    u.pencere->zamanlayici_durdur(ZAMANLAYICI_DOSYALAR);
    std::vector<std::u16string> toplu = std::move(u.gelen_dosyalar);
    u.gelen_dosyalar.clear();
    // The chooser closes: a PDF waiting for it is judged together with the new paths.
    if (u.gecerli_arac == nullptr)
        toplu.insert(toplu.end(), u.secim_bekleyen.begin(), u.secim_bekleyen.end());
    u.secim_bekleyen.clear();
    u.pencere->gecersiz_kil();
    if (toplu.empty()) return;
    std::sort(toplu.begin(), toplu.end(),
              [](const std::u16string& a, const std::u16string& b) { return platform::dogal_once_mi(a, b); });
    // Identical paths sort next to each other (ties are broken by code units).
    toplu.erase(std::unique(toplu.begin(), toplu.end()), toplu.end());
    u.dosyalari_al(toplu);
}

// ---------------------------------------------------------------------------------------
// The close question
// ---------------------------------------------------------------------------------------

namespace {

// Closing during a job asks first. On yes the job is told to stop and the window closes
// at once; shutdown joins the job after the event loop, so the window never hangs while
// the job reaches its next cancel check.
void kapatma_istegi(platform::Pencere& pencere) {
    if (uygulama != nullptr && uygulama->calisiyor) {
        // The job can end while the question is up: then it no longer stands, and the
        // window stays with the job's result.
        if (!platform::ileti_goster(&pencere, platform::IletiTuru::soru, u"PDF Tovuske",
                                    u"Bir işlem sürüyor. İptal edip çıkılsın mı?",
                                    [] { return uygulama != nullptr && uygulama->calisiyor; }))
            return;
        uygulama->iptal_istendi.store(true);
    }
    pencere.kapat();
}

void kare_ciz(platform::Pencere& pencere) {
    Uygulama& u = *uygulama;
    if (!u.onizleme_servisi) return;
    if (u.ui.kare([&u] { u.ciz(); }))
        pencere.zamanlayici_kur(ZAMANLAYICI_ANIMASYON, kAnimasyonAraligiMs);
    else
        pencere.zamanlayici_durdur(ZAMANLAYICI_ANIMASYON);
}

void zamanlayici(platform::Pencere& pencere, int kimlik, TestAdimi test_adimi) {
    switch (kimlik) {
        case ZAMANLAYICI_ANIMASYON: pencere.gecersiz_kil(); return;
        case ZAMANLAYICI_TEST:
            if (test_adimi == nullptr || !test_adimi(*uygulama)) {
                pencere.zamanlayici_durdur(ZAMANLAYICI_TEST);
                pencere.kapat();
            }
            return;
        case ZAMANLAYICI_DOSYALAR: gelen_dosyalari_isle(*uygulama); return;
        default: return;
    }
}

// A later start handed its paths over: they join the waiting ones, the batch waits for
// more a little, and the window comes to the user.
void devir_alindi(platform::Pencere& pencere, const std::vector<std::u16string>& dosyalar) {
    uygulama->gelen_dosyalar.insert(uygulama->gelen_dosyalar.end(), dosyalar.begin(), dosyalar.end());
    pencere.zamanlayici_kur(ZAMANLAYICI_DOSYALAR, kDevirDosyaMs);
    platform::one_getir(pencere);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// pencere_islevi
// ---------------------------------------------------------------------------------------

void pencere_islevi(platform::Pencere& pencere, const Mesaj& m, TestAdimi test_adimi) {
    if (m.tur == MesajTuru::kapat_istegi) return kapatma_istegi(pencere);
    if (uygulama == nullptr) {
        if (m.tur != MesajTuru::ciz) pencere.gecersiz_kil();
        return;
    }
    Uygulama& u = *uygulama;
    ui::Baglam& ui = u.ui;
    switch (m.tur) {
        case MesajTuru::ciz: kare_ciz(pencere); return;
        case MesajTuru::boyut:
            ui.boyut_degisti(static_cast<unsigned>(m.genislik), static_cast<unsigned>(m.yukseklik));
            break;
        case MesajTuru::dpi: ui.dpi_ayarla(m.dpi); break;
        case MesajTuru::fare_hareket: ui.fare_konumu(m.x, m.y); break;
        case MesajTuru::fare_basildi:
        case MesajTuru::fare_cift:
            ui.fare_konumu(m.x, m.y);
            ui.fare_basildi(m.tur == MesajTuru::fare_cift);
            pencere.simdi_ciz();
            return;
        case MesajTuru::fare_birakildi:
            // A lost grab ends the press without clicking what owned it.
            ui.fare_birakildi(m.yakalama_kaybi);
            pencere.simdi_ciz();
            return;
        case MesajTuru::fare_ayrildi: ui.fare_ayrildi(); break;
        case MesajTuru::tekerlek: ui.tekerlek(static_cast<float>(m.tekerlek) / 120.0f * 90.0f); break;
        case MesajTuru::tus:
            ui.tus_ekle(static_cast<std::uint32_t>(m.tus));
            pencere.simdi_ciz();
            return;
        case MesajTuru::zamanlayici: zamanlayici(pencere, m.kimlik, test_adimi); return;
        case MesajTuru::posta:
            if (m.kimlik == WM_ONIZLEME && u.onizleme_servisi) u.onizleme_servisi->sonuclari_al(ui);
            if (m.kimlik == WM_IS) u.is_bitti();
            break;
        case MesajTuru::kopya_verisi: devir_alindi(pencere, m.dosyalar); return;
        case MesajTuru::sistem_temasi:
            if (u.tema_secimi == 0) u.temayi_uygula();
            break;
        // The drop target takes these before the procedure (start-up registers it).
        case MesajTuru::surukleme_girdi:
        case MesajTuru::surukleme_uzerinde:
        case MesajTuru::surukleme_ayrildi:
        case MesajTuru::birakildi:
        case MesajTuru::kapat_istegi: return;
    }
    pencere.gecersiz_kil();
}
