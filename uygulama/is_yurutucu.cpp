// The job runner: one job at a time on a thread of its own.
//
// The UI thread starts the job (baslat) and handles its end (is_bitti); the job thread only
// runs the job, stores result and text under sonuc_kilidi and posts WM_IS. Nothing is
// thrown across: every failure becomes its sentence on the job thread.
//
//   state                      calisiyor  bitti  entered by               left by
//   idle                       false      false  construction, is_bitti   baslat
//   running                    true       false  baslat                   the job's end
//   finished, not yet handled  true       true   the job's end            is_bitti
#include <exception>
#include <new>
#include <system_error>
#include <utility>

#include "platform/masaustu/dikkat.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/rapor.h"
#include "uygulama/mesajlar.h"
#include "uygulama/uygulama.h"

namespace {

constexpr char kBellekYetmedi[] = "Bellek yetmedi. Daha küçük dosyalarla deneyin.";
// A failure no operation words for itself: its text (a library's, the system's) is
// English and says nothing the user can act on, so it is never shown.
constexpr char kBeklenmeyen[] = "Beklenmeyen bir hata oldu ve işlem tamamlanamadı. Yeniden deneyin.";
constexpr char16_t kBaslatilamadi[] = u"İşlem başlatılamadı. Lütfen yeniden deneyin.";

// The sentence of the exception being handled; call only inside a catch block.
std::string hata_cumlesi() {
    try {
        throw;
    } catch (const tov::Iptal&) {
        return std::string(Uygulama::kIptalIsareti);
    } catch (const tov::Hata& hata) {
        return hata.what();
    } catch (const std::bad_alloc&) {
        return kBellekYetmedi;
    } catch (...) {
        return kBeklenmeyen;
    }
}

// The toast of a failure's text: a cancellation informs, everything else is an error.
void hatayi_bildir(Uygulama& uygulama, const std::string& metin) {
    if (metin == Uygulama::kIptalIsareti) {
        uygulama.bildirim_goster(u"İşlem iptal edildi.", BILDIRIM_BILGI);
    } else {
        uygulama.bildirim_goster(tov::genislet(metin), BILDIRIM_HATA);
    }
}

// ---- job thread ----------------------------------------------------------------------
// Owns the job. Touches the application only through iptal_istendi, yuzde and, once at
// the end, the members under sonuc_kilidi; posts WM_IS (dropped once the window is gone).
void is_govdesi(Uygulama& uygulama, IsIslevi is, std::optional<platform::PostaAdresi> adres) {
    auto gonder = [&adres](std::intptr_t bitti) {
        if (adres) adres->gonder(WM_IS, bitti, 0);
    };
    IsSonucu sonuc;
    std::string metin;
    try {
        tov::Rapor rapor;
        rapor.ilerleme = [&uygulama, &gonder](std::int32_t yuzde) {
            uygulama.yuzde.exchange(yuzde);
            gonder(0);
        };
        rapor.iptal = &uygulama.iptal_istendi;
        sonuc = is(rapor);
    } catch (...) {
        sonuc = IsSonucu{};
        metin = hata_cumlesi();
    }
    is = nullptr;  // the job's copies go before the UI thread hears of the end
    {
        std::lock_guard kilit(uygulama.sonuc_kilidi);
        uygulama.gelen_sonuc = std::move(sonuc);
        uygulama.hata_metni = std::move(metin);
        uygulama.bitti = true;
    }
    gonder(1);
}

}  // namespace

// ---- UI thread -----------------------------------------------------------------------
void Uygulama::baslat() {
    if (!gecerli_arac || calisiyor) return;
    std::u16string neden;
    if (!gecerli_arac->dogrula(neden)) {
        bildirim_goster(neden, BILDIRIM_BILGI);
        return;
    }
    IsIslevi is;
    try {
        is = gecerli_arac->is_olustur(*this, kayit_klasoru);
    } catch (...) {
        hatayi_bildir(*this, hata_cumlesi());
        return;
    }
    if (is_parcacigi.joinable()) is_parcacigi.join();  // a finished job not yet handled

    std::optional<platform::PostaAdresi> adres;
    if (pencere) adres = pencere->posta_adresi();
    iptal_istendi.store(false);
    yuzde.store(0);
    try {
        is_parcacigi = std::thread(is_govdesi, std::ref(*this), std::move(is), std::move(adres));
    } catch (const std::system_error&) {
        bildirim_goster(kBaslatilamadi, BILDIRIM_HATA);
        return;
    } catch (const std::bad_alloc&) {
        bildirim_goster(tov::genislet(kBellekYetmedi), BILDIRIM_HATA);
        return;
    }
    // Running only once the thread exists; its end is handled no earlier than the next
    // message, so nothing races with these.
    calisiyor = true;
    gosterilen_sonuc.reset();
    baslama_ani = simdi_ms();
}

void Uygulama::is_bitti() {
    {
        std::lock_guard kilit(sonuc_kilidi);
        if (!bitti) {
            ui.yeniden_ciz = true;  // a progress tick, or a message left over from a handled end
            return;
        }
    }
    if (is_parcacigi.joinable()) is_parcacigi.join();  // not under the lock
    std::lock_guard kilit(sonuc_kilidi);
    bitti = false;
    calisiyor = false;
    if (hata_metni.empty()) {
        gosterilen_sonuc = std::move(gelen_sonuc);
        gelen_sonuc = IsSonucu{};
        if (pencere) platform::dikkat_cek(*pencere);
    } else {
        hatayi_bildir(*this, hata_metni);
    }
    ui.yeniden_ciz = true;
}
