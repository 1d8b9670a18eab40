#include "uygulama/baslangic.h"

// Index
//   The steps: the window, the shutdown
//   The single-instance check across the run
//   program_calistir: start-up in the order the program depends on, the loop, shutdown

#include <memory>
#include <vector>

#include "araclar/araclar.h"
#include "onizleme/onizleme_kaynagi.h"
#include "platform/masaustu/ayarlar.h"
#include "platform/sistem/bellek_ayari.h"
#include "platform/masaustu/ileti_kutusu.h"
#include "platform/pencere/oturum_ac.h"
#include "platform/pencere/pencere_simgesi.h"
#include "platform/dosyalar/program_klasoru.h"
#include "platform/masaustu/tek_ornek.h"
#include "tov/metin.h"
#include "uygulama/artiklar.h"
#include "uygulama/birakma_hedefi.h"
#include "uygulama/kaldirma.h"
#include "uygulama/komut_satiri.h"
#include "uygulama/mesajlar.h"
#include "uygulama/pencere_yerlesimi.h"
#include "uygulama/uygulama.h"
#include "uygulama/uygulama_simgesi.h"

// ---------------------------------------------------------------------------------------
// The steps
// ---------------------------------------------------------------------------------------

namespace {

constexpr const char* kGrafikHatasi = "Grafik altyapısı başlatılamadı.";

// The window, 1200 × 800 DIPs centred in the work area. Its records go to the drop target
// first (the drags), then to the window procedure.
void pencereyi_olustur(Uygulama& u, BirakmaHedefi& birakma_hedefi, TestAdimi test_adimi) {
    const platform::CalismaAlani alan = platform::birincil_calisma_alani();
    const PencereDikdortgeni d = pencere_dikdortgeni(alan);
    const float olcek = alan.dpi / 96.0f;
    u.pencere = std::make_unique<platform::Pencere>();
    platform::Pencere& p = *u.pencere;
    p.islev_ayarla([&birakma_hedefi, test_adimi](platform::Pencere& pencere, const platform::Mesaj& m) {
        if (!birakma_hedefi.isle(pencere, m)) pencere_islevi(pencere, m, test_adimi);
    });
    p.baslik_ayarla(u"PDF Tovuske");
    platform::pencere_simgesi_ayarla(p, kUygulamaSimgesi);
    p.en_kucuk_boyut_ayarla(kEnKucukGenislik, kEnKucukYukseklik);
    p.boyut_ayarla(static_cast<float>(d.genislik) / olcek, static_cast<float>(d.yukseklik) / olcek);
    p.konum_ayarla(static_cast<float>(d.x) / olcek, static_cast<float>(d.y) / olcek);
}

// Shutdown, after the event loop: the job is stopped and joined, every tool forgets its
// files, and the preview service (its worker joined) goes before the window it posts to.
void kapat(Uygulama& u) {
    u.isi_durdur();
    for (auto& arac : u.araclar) arac->kapat(u);
    u.onizleme_servisi.reset();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The single-instance check across the run
// ---------------------------------------------------------------------------------------

bool baska_ornege_devret(std::unique_ptr<platform::TekOrnek>& tek, const std::vector<std::u16string>& dosyalar) {
    const std::string klasor = platform::tek_ornek_klasoru();
    if (klasor.empty()) return false;
    tek = std::make_unique<platform::TekOrnek>(klasor);
    switch (tek->devret(dosyalar)) {
        case platform::TekOrnek::Devir::devredildi: return true;
        case platform::TekOrnek::Devir::ilk_oldu: return false;
        case platform::TekOrnek::Devir::cevapsiz: break;
    }
    tek.reset();  // the holder never answered: run as a further instance
    return false;
}

int dongu_ve_kapanis(std::unique_ptr<platform::TekOrnek>& tek, const std::function<void()>& kapanis) {
    const int sonuc = platform::olay_dongusu();
    // Before the shutdown waits (the job, the preview worker): a start from now on becomes
    // the first instance instead of handing its files to a window that is gone.
    tek.reset();
    kapanis();
    return sonuc;
}

// ---------------------------------------------------------------------------------------
// program_calistir
// ---------------------------------------------------------------------------------------

int program_calistir(int argc, char** argv, const OtomatikTestGirisi& test) {
    // Before Qt or the program starts a thread of its own: the setting is process-wide.
    platform::olagan_bellek_ayari();
    const KomutSatiri komut = komut_satirini_oku(std::vector<std::string>(argv + 1, argv + argc), mutlak_yol);

    // Qt sees only the program's name: no file name is ever taken for one of its options.
    static int qt_arguman_sayisi = 1;
    static char* qt_argumanlari[] = {argv[0], nullptr};
    const std::unique_ptr<platform::Oturum> oturum =
        platform::oturum_ac(qt_arguman_sayisi, qt_argumanlari, kGrafikHatasi);

    if (komut.kaldir) return kaldirma_kipi(kaldirma_ortami({platform::ayar_dosyasi()}));

    // The self-test never hands over and never listens.
    std::unique_ptr<platform::TekOrnek> tek;
    if (komut.test_klasoru.empty() && baska_ornege_devret(tek, komut.dosyalar)) return 0;

    artiklari_sil(platform::program_yolu());

    // The application lives inside the run, so that its window and bitmaps go before the
    // toolkit's application object.
    Uygulama u;
    uygulama = &u;
    u.ayarlari_oku();
    BirakmaHedefi birakma_hedefi(u);
    pencereyi_olustur(u, birakma_hedefi, test.adim);
    if (!u.ui.kur(*u.pencere)) {
        platform::ileti_goster(nullptr, platform::IletiTuru::hata, u"PDF Tovuske", tov::genislet(kGrafikHatasi));
        uygulama = nullptr;
        return 1;
    }
    u.ui.dpi_ayarla(u.pencere->dpi());
    u.onizleme_servisi = std::make_unique<OnizlemeServisi>(
        [adres = u.pencere->posta_adresi()] { adres.gonder(WM_ONIZLEME, 0, 0); }, gercek_kaynak());
    u.araclar = araclari_olustur();
    u.temayi_uygula();
    if (!komut.dosyalar.empty()) {
        u.gelen_dosyalar = komut.dosyalar;
        u.pencere->zamanlayici_kur(ZAMANLAYICI_DOSYALAR, kBaslangicDosyaMs);
    }
    u.pencere->goster();
    if (tek) {
        tek->dinle([pencere = u.pencere.get()](std::vector<std::u16string> dosyalar) {
            pencere->kopya_verisi_teslim_et(std::move(dosyalar));
        });
    }
    if (!komut.test_klasoru.empty() && test.baslat != nullptr && test.baslat(u, komut.test_klasoru))
        u.pencere->zamanlayici_kur(ZAMANLAYICI_TEST, kTestAraligiMs);

    const int sonuc = dongu_ve_kapanis(tek, [&u] { kapat(u); });
    uygulama = nullptr;
    return sonuc;
}
