/*
 * Maps a failed write to what the user is told: a lookup turns the error's kind into a whole
 * sentence, and a throwing wrapper puts a fixed prefix before it. Neither keeps state.
 */
#include "tov/kayit_hatasi.h"

#include <new>

#include "tov/hata.h"

namespace tov {

std::string sistem_hatasi_cumlesi(const platform::SistemHatasi& hata) {
    using T = platform::SistemHatasiTuru;
    // Without a default label, a compiler that warns about unhandled enumerators points here when
    // a kind is added. Until it has its own sentence, such a kind ends at the numbered one below.
    switch (hata.tur) {
        case T::yer_kalmadi: return "Diskte yer kalmadı. Biraz yer açıp yeniden deneyin.";
        case T::kota_doldu: return "Size ayrılan disk alanı doldu. Biraz yer açıp yeniden deneyin.";
        case T::dosya_cok_buyuk: return "Dosya bu disk için fazla büyük. Başka bir diske kaydedin.";
        case T::salt_okunur: return "Disk yalnızca okunabilir. Başka bir klasöre kaydedin.";
        case T::izin_yok: return "Bu klasöre yazma izniniz yok. Başka bir klasöre kaydedin.";
        case T::bulunamadi: return "Kayıt klasörü bulunamadı. Başka bir klasör seçip yeniden deneyin.";
        case T::ad_cok_uzun: return "Dosyanın adı ya da yolu çok uzun. Daha kısa bir ad ya da klasör seçin.";
        case T::ad_dolu: return "Bu adda bir dosya ya da klasör zaten var. Onu kaldırıp yeniden deneyin.";
        case T::aygit_hatasi: return "Diske yazılırken bir aygıt hatası oldu. Diski denetleyip yeniden deneyin.";
        case T::cok_dosya_acik:
            return "Açık dosya sayısı sınıra ulaştı. Birkaç programı kapatıp yeniden deneyin.";
        // kaydedilemedi never asks for this one, as it throws std::bad_alloc first; it serves
        // direct callers.
        case T::bellek_yetmedi: return "Bellek yetmedi. Daha küçük dosyalarla deneyin.";
        case T::yok:
        case T::diger: break;
    }
    return "Sistem bir hata bildirdi (kod " + std::to_string(hata.kod) + "). Yeniden deneyin.";
}

void kaydedilemedi(const platform::SistemHatasi& hata) {
    if (hata.tur == platform::SistemHatasiTuru::bellek_yetmedi) throw std::bad_alloc();
    throw Hata("Dosya kaydedilemedi: " + sistem_hatasi_cumlesi(hata));
}

}  // namespace tov
