#include "platform/dosyalar/kayit_dosyasi.h"

#include <cerrno>
#include <system_error>
#include <thread>

namespace platform {

KayitDosyasi::~KayitDosyasi() {
    // An unnamed file goes with its descriptor, closed by dosya_ after this.
    if (!gecici_.empty()) dosya_sil(gecici_);
}

void KayitDosyasi::arkada_birak(std::vector<std::unique_ptr<KayitDosyasi>> dosyalar) {
    if (dosyalar.empty()) return;
    for (const auto& dosya : dosyalar) {
        if (!dosya || dosya->gecici_.empty()) continue;
        dosya_sil(dosya->gecici_);
        dosya->gecici_.clear();
    }
    try {
        std::thread([birakilan = std::move(dosyalar)]() mutable { birakilan.clear(); }).detach();
    } catch (const std::system_error&) {
        // No thread to be had: the files close here, as they would have anyway.
    }
}

bool KayitDosyasi::ac(const std::string& hedef, const std::string& bekleme) {
    hedef_ = hedef;
    klasor_ = ust_klasor(hedef);
    bekleme_ = bekleme.empty() ? klasor_ : bekleme;
    if (dosya_.adsiz_ac(bekleme_)) return true;
    if (bekleme_ == klasor_ && dosya_.adsiz_olmaz() && dosya_.ac(hedef + ".tmp")) {
        gecici_ = hedef + ".tmp";
        return true;
    }
    hata_ = dosya_.hata();
    return false;
}

bool KayitDosyasi::yaz(const void* veri, std::size_t uzunluk) {
    if (dosya_.yaz(veri, uzunluk)) return true;
    hata_ = dosya_.hata();
    return false;
}

bool KayitDosyasi::bitir() {
    // The ".tmp" file is closed here (a network file system may report a write only
    // then); the unnamed one stays open until it has a name, or it would be gone.
    if (gecici_.empty() ? dosya_.esitle() : dosya_.kapat()) return true;
    hata_ = dosya_.hata();
    return false;
}

bool KayitDosyasi::sisteme_ver() {
    if (!gecici_.empty()) return bitir();
    if (dosya_.sisteme_ver()) return true;
    hata_ = dosya_.hata();
    return false;
}

void KayitDosyasi::esitlendi() {
    if (gecici_.empty()) dosya_.esitlendi();
}

std::string KayitDosyasi::okuma_yolu() const { return gecici_.empty() ? dosya_.okuma_yolu() : gecici_; }

bool KayitDosyasi::adlandir() {
    if (!gecici_.empty()) {
        if (!yerine_tasi(gecici_, hedef_)) {
            hata_ = sistem_hatasi(errno);
            return false;
        }
        gecici_.clear();
        return true;
    }
    if (!dosya_.adlandir(hedef_)) {
        hata_ = dosya_.hata();
        return false;
    }
    if (dosya_.kapat()) return true;
    hata_ = dosya_.hata();
    dosya_sil(hedef_);  // the name is ours: it was made just now and replaced nothing
    return false;
}

}  // namespace platform
