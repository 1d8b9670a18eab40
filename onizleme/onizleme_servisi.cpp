#include "onizleme/onizleme_servisi.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <new>
#include <type_traits>

#include "platform/sistem/bellek_ayari.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

constexpr char kGenelHata[] = "Önizleme oluşturulamadı.";

}  // namespace

OnizlemeServisi::OnizlemeServisi(Haberci haber_ver, std::unique_ptr<OnizlemeKaynagi> kaynak,
                                 IsciKipi kip)
    : haber_ver_(std::move(haber_ver)), kaynak_(std::move(kaynak)), elle_(kip == IsciKipi::elle) {
    const size_t adet = elle_ ? 1 : std::max<size_t>(1, kaynak_->es_zamanli_cagri());
    isciler_.resize(adet);  // never again: the workers hold references into it
    if (!elle_) {
        for (Isci& isci : isciler_) is_parcaciklari_.emplace_back([this, &isci] { isci_dongusu(isci); });
    }
}

OnizlemeServisi::~OnizlemeServisi() {
    {
        std::lock_guard<std::mutex> kilit(kilit_);
        dur_ = true;
    }
    kaynak_->durdur();  // a call a worker or an opening is inside ends now, not at its deadline
    kosul_.notify_all();
    for (std::thread& is_parcacigi : is_parcaciklari_) is_parcacigi.join();
    // No opening begins any more: the workers are gone.
    for (Acilis& acilis : acilislar_) acilis.is_parcacigi.join();
    acilislar_.clear();
    belgeler_.clear();
    birakilacaklar_.clear();
    bitmapleri_birak();
}

int32_t OnizlemeServisi::genislik_sinifi(int32_t genislik) {
    // In 64 bits so that a width near the int limit cannot overflow.
    const int64_t sinif = (static_cast<int64_t>(genislik) + 63) / 64 * 64;
    return static_cast<int32_t>(std::clamp<int64_t>(sinif, 64, 2048));
}

// ---- worker thread ------------------------------------------------------------------

void OnizlemeServisi::isci_dongusu(Isci& isci) {
    std::unique_lock<std::mutex> kilit(kilit_);
    while (!dur_) {
        const Adim adim = bir_istek_isle(isci, kilit);
        if (adim == Adim::bos && !dur_) kosul_.wait(kilit);
        // Short of memory the request stays queued and is tried again a little later; a
        // request held back by the openings under way, when one of them ends or has aged.
        if ((adim == Adim::yer_yok || adim == Adim::bekliyor) && !dur_) {
            kosul_.wait_for(kilit, std::chrono::milliseconds(50));
        }
    }
}

bool OnizlemeServisi::isci_adimi() {
    std::unique_lock<std::mutex> kilit(kilit_);
    return bir_istek_isle(isciler_.front(), kilit) != Adim::bos;
}

size_t OnizlemeServisi::acik_belge_sayisi() const {
    std::lock_guard<std::mutex> kilit(kilit_);
    return belgeler_.size();
}

void OnizlemeServisi::birakilacaklari_kapat(std::unique_lock<std::mutex>& kilit) {
    if (birakilacaklar_.empty()) return;
    std::vector<std::shared_ptr<OnizlemeBelgesi>> kapanacaklar;
    kapanacaklar.swap(birakilacaklar_);
    kilit.unlock();
    kapanacaklar.clear();
    platform::bosu_geri_ver();  // what the documents held goes back to the system, not to an arena
    kilit.lock();
}

std::shared_ptr<OnizlemeBelgesi> OnizlemeServisi::acik_belge(const std::u16string& yol) {
    for (auto it = belgeler_.begin(); it != belgeler_.end(); ++it) {
        if (it->yol == yol) {
            belgeler_.splice(belgeler_.begin(), belgeler_, it);
            return belgeler_.front().belge;
        }
    }
    return nullptr;
}

void OnizlemeServisi::belge_ekle(const std::u16string& yol, std::shared_ptr<OnizlemeBelgesi> belge) {
    birakilacaklar_.reserve(birakilacaklar_.size() + 1);
    belgeler_.push_front(AcikBelge{yol, std::move(belge)});
    if (belgeler_.size() > std::min(kAcikBelgeSiniri * isciler_.size(), kEnFazlaAcikBelge)) {
        birakilacaklar_.push_back(std::move(belgeler_.back().belge));  // cannot fail: room made above
        belgeler_.pop_back();
    }
}

void OnizlemeServisi::biten_acilislari_topla() {
    for (auto it = acilislar_.begin(); it != acilislar_.end();) {
        if (it->bitti) {
            it->is_parcacigi.join();  // it only ends now, holding nothing
            it = acilislar_.erase(it);
        } else {
            ++it;
        }
    }
}

void OnizlemeServisi::acilis_baslat(const std::u16string& yol) {
    biten_acilislari_topla();
    acilislar_.push_back(Acilis{yol, std::chrono::steady_clock::now(), false, false, {}});
    const auto acilis = std::prev(acilislar_.end());
    try {
        acilis->is_parcacigi = std::thread([this, acilis] { ac(acilis); });
    } catch (...) {
        acilislar_.erase(acilis);
        throw;
    }
}

void OnizlemeServisi::ac(std::list<Acilis>::iterator acilis) {
    std::unique_ptr<OnizlemeBelgesi> belge;
    std::string hata;
    try {
        belge = kaynak_->pdf_ac(acilis->yol);
    } catch (const tov::Hata& h) {
        try {
            hata = h.what();
        } catch (...) {
            hata = kGenelHata;  // short enough to fit the small-string buffer
        }
    } catch (...) {
        hata = kGenelHata;
    }
    std::unique_lock<std::mutex> kilit(kilit_);
    const std::u16string& yol = acilis->yol;
    if (belge && !acilis->unutuldu && !dur_) {
        try {
            belge_ekle(yol, std::move(belge));
        } catch (...) {
            // No room to keep it: its requests open it again.
        }
    } else if (!belge && !acilis->unutuldu && !dur_) {
        // Every request waiting on this opening gets its sentence now; a stale one, nothing.
        try {
            size_t adet = 0;
            for (const OnizlemeIstegi& istek : istekler_) adet += istek.anahtar.yol == yol && istek.anahtar.tur != kGorselOnizleme;
            std::vector<OnizlemeIsi> cevaplar;
            cevaplar.reserve(adet);
            sonuclar_.reserve(sonuclar_.size() + adet);
            for (OnizlemeIstegi& istek : istekler_) {
                if (istek.anahtar.yol != yol || istek.anahtar.tur == kGorselOnizleme) continue;
                OnizlemeIsi cevap;
                const auto damga = damgalar_.find(istek.anahtar);
                if (damga != damgalar_.end() && (damga->second == -1 || damga->second + kBayatlikPayi >= kare_sayaci_)) {
                    cevap.bilgi.hazir = true;
                    cevap.bilgi.hata = hata;
                }
                cevap.anahtar = istek.anahtar;
                cevaplar.push_back(std::move(cevap));
            }
            std::erase_if(istekler_, [&](const OnizlemeIstegi& istek) {
                return istek.anahtar.yol == yol && istek.anahtar.tur != kGorselOnizleme;
            });
            for (OnizlemeIsi& cevap : cevaplar) sonuclar_.push_back(std::move(cevap));  // room made above
            if (!cevaplar.empty() && !mesaj_gonderildi_) {
                try {
                    haber_ver_();
                    mesaj_gonderildi_ = true;
                } catch (...) {
                    // Not posted: the next answer tries again.
                }
            }
        } catch (...) {
            // No room for the answers: left queued, they open the file again.
        }
    }
    if (belge) {
        // Not kept: closed outside the lock, before the opening counts as finished, so
        // that joining its thread never waits on a helper.
        kilit.unlock();
        belge.reset();
        kilit.lock();
    }
    acilis->bitti = true;
    kosul_.notify_all();
}

size_t OnizlemeServisi::istek_sec(std::shared_ptr<OnizlemeBelgesi>& belge) {
    const auto simdi = std::chrono::steady_clock::now();
    for (size_t i = istekler_.size(); i-- > 0;) {
        const IstekAnahtari& anahtar = istekler_[i].anahtar;
        const auto damga = damgalar_.find(anahtar);
        const bool taze = damga != damgalar_.end() &&
                          (damga->second == -1 || damga->second + kBayatlikPayi >= kare_sayaci_);
        const bool pdf = anahtar.tur == kSayfaOnizleme ||
                         (anahtar.tur == kBelgeBilgisi && !tov::resim_uzantisi_mi(anahtar.yol));
        if (!taze || !pdf) return i;
        belge = acik_belge(anahtar.yol);
        if (belge || elle_) return i;
        bool aciliyor = false;
        size_t yeni = 0;
        for (const Acilis& acilis : acilislar_) {
            aciliyor = aciliyor || (acilis.yol == anahtar.yol && !acilis.bitti && !acilis.unutuldu);
            yeni += !acilis.bitti && simdi - acilis.baslangic < kYeniAcilis;
        }
        if (!aciliyor && yeni < kEsZamanliAcma) {
            try {
                acilis_baslat(anahtar.yol);
            } catch (...) {
                return i;  // no thread: opened by the worker itself
            }
        }
    }
    return istekler_.size();
}

OnizlemeServisi::Adim OnizlemeServisi::bir_istek_isle(Isci& isci, std::unique_lock<std::mutex>& kilit) {
    birakilacaklari_kapat(kilit);
    if (istekler_.empty()) return Adim::bos;
    // Room for the answer and for its failure sentence is made before the request is
    // taken: a request once taken is always answered.
    std::string yedek_hata;
    try {
        if (sonuclar_.size() == sonuclar_.capacity()) {
            sonuclar_.reserve(std::max<size_t>(8, 2 * sonuclar_.capacity()));
        }
        yedek_hata = kGenelHata;
    } catch (const std::bad_alloc&) {
        return Adim::yer_yok;
    }
    std::shared_ptr<OnizlemeBelgesi> belge;
    const size_t secilen = istek_sec(belge);
    if (secilen == istekler_.size()) return Adim::bekliyor;
    OnizlemeIsi cevap;
    cevap.anahtar = std::move(istekler_[secilen].anahtar);
    istekler_.erase(istekler_.begin() + static_cast<ptrdiff_t>(secilen));

    const auto damga = damgalar_.find(cevap.anahtar);
    const bool taze = damga != damgalar_.end() &&
                      (damga->second == -1 || damga->second + kBayatlikPayi >= kare_sayaci_);
    if (taze) {
        // Stale requests are answered empty under the same hold; fresh ones are made unlocked.
        isci.islenen = &cevap.anahtar;
        isci.islenen_unutuldu = false;
        kilit.unlock();
        cevapla(cevap, std::move(belge), std::move(yedek_hata));
        kilit.lock();
        isci.islenen = nullptr;
        // Its file was forgotten meanwhile: answered as a stale request, so that neither
        // the old picture nor the failure outlives the forgetting.
        if (isci.islenen_unutuldu) {
            cevap.goruntu = {};
            cevap.bilgi = {};
        }
    }
    static_assert(std::is_nothrow_move_constructible_v<OnizlemeIsi>);
    sonuclar_.push_back(std::move(cevap));  // cannot fail: room was made above
    if (!mesaj_gonderildi_) {
        try {
            haber_ver_();
            mesaj_gonderildi_ = true;
        } catch (...) {
            // Not posted: the next answer tries again.
        }
    }
    return Adim::cevaplandi;
}

void OnizlemeServisi::cevapla(OnizlemeIsi& cevap, std::shared_ptr<OnizlemeBelgesi> belge,
                              std::string yedek_hata) noexcept {
    const IstekAnahtari& anahtar = cevap.anahtar;
    try {
        const auto pdf_belgesi = [&]() -> OnizlemeBelgesi& {
            if (!belge) {
                // Stepped by hand, or no thread to open it on: opened here.
                std::unique_ptr<OnizlemeBelgesi> yeni = kaynak_->pdf_ac(anahtar.yol);  // throws; nothing added then
                belge = std::move(yeni);
                std::lock_guard<std::mutex> kilit(kilit_);
                if (!acik_belge(anahtar.yol)) belge_ekle(anahtar.yol, belge);
            }
            return *belge;
        };
        if (anahtar.tur == kBelgeBilgisi && tov::resim_uzantisi_mi(anahtar.yol)) {
            int32_t genislik = 0, yukseklik = 0;
            if (!kaynak_->resim_bilgisi(anahtar.yol, genislik, yukseklik)) {
                throw tov::Hata(tov::tirnakli(anahtar.yol) + " okunamadı.");
            }
            cevap.bilgi.sayfa_adedi = 1;
            cevap.bilgi.resim_genisligi = genislik;
            cevap.bilgi.resim_yuksekligi = yukseklik;
            cevap.bilgi.oranlar = {yukseklik == 0 ? 0.75f
                                                  : static_cast<float>(genislik) / static_cast<float>(yukseklik)};
            cevap.bilgi.hazir = true;
        } else if (anahtar.tur == kBelgeBilgisi) {
            OnizlemeBelgesi& pdf = pdf_belgesi();
            const int32_t adet = pdf.sayfa_sayisi();
            cevap.bilgi.sayfa_adedi = adet;
            // Grown with the sizes as they come, not reserved for the count the engine claims.
            for (int32_t i = 0; i < adet; ++i) {
                const auto [g, y] = pdf.sayfa_boyutu(i);
                cevap.bilgi.oranlar.push_back(y > 0 ? static_cast<float>(g / y) : 0.707f);
            }
            cevap.bilgi.hazir = true;
        } else if (anahtar.tur == kGorselOnizleme) {
            cevap.goruntu = kaynak_->resim_onizleme(anahtar.yol, anahtar.genislik);
        } else {
            cevap.goruntu = pdf_belgesi().sayfa_ciz(anahtar.sayfa, anahtar.genislik);
        }
    } catch (const tov::Hata& h) {
        cevap.bilgi.hazir = true;
        try {
            cevap.bilgi.hata = h.what();
        } catch (const std::bad_alloc&) {
            cevap.bilgi.hata = std::move(yedek_hata);
        }
    } catch (...) {
        // Running out of memory, any other exception, even a non-standard one.
        cevap.bilgi.hazir = true;
        cevap.bilgi.hata = std::move(yedek_hata);
    }
    // The last user of a document dropped meanwhile closes it: outside the lock, as here.
    belge.reset();
}

// ---- UI thread ----------------------------------------------------------------------

const ui::Bitmap* OnizlemeServisi::onizleme(int32_t tur, const std::u16string& yol, int32_t sayfa,
                                            int32_t genislik) {
    const int32_t sinif = genislik_sinifi(genislik);
    IstekAnahtari anahtar = istek_anahtari(tur, yol, sayfa, sinif);
    if (const auto kayit = bitmapler_.find(anahtar); kayit != bitmapler_.end()) {
        // Hit: no lock, move to the front.
        kullanim_sirasi_.splice(kullanim_sirasi_.begin(), kullanim_sirasi_, kayit->second.konum);
        return kayit->second.bitmap.get();
    }
    const bool basarisiz = basarisizlar_.count(anahtar) != 0;
    {
        std::lock_guard<std::mutex> kilit(kilit_);
        if (!basarisiz) {
            damgalar_[anahtar] = kare_sayaci_;  // renewed on every miss: stays fresh while asked for
            if (istenenler_.insert(anahtar).second) {
                try {
                    istekler_.push_back(OnizlemeIstegi{anahtar});
                } catch (...) {
                    istenenler_.erase(anahtar);  // a mark without a request would never be asked again
                    throw;
                }
                kosul_.notify_one();
            }
        }
    }
    for (const int32_t fark : {-64, 64, -128, 128}) {
        anahtar.genislik = sinif + fark;
        if (const auto kayit = bitmapler_.find(anahtar); kayit != bitmapler_.end()) {
            return kayit->second.bitmap.get();  // stands in without moving in the recency list
        }
    }
    return nullptr;
}

const ui::Bitmap* OnizlemeServisi::sayfa_onizleme(const std::u16string& yol, int32_t sayfa, int32_t genislik) {
    return onizleme(kSayfaOnizleme, yol, sayfa, genislik);
}

const ui::Bitmap* OnizlemeServisi::gorsel_onizleme(const std::u16string& yol, int32_t genislik) {
    return onizleme(kGorselOnizleme, yol, 0, genislik);
}

bool OnizlemeServisi::onizleme_basarisiz(int32_t tur, const std::u16string& yol, int32_t sayfa,
                                         int32_t genislik) const {
    return basarisizlar_.count(istek_anahtari(tur, yol, sayfa, genislik_sinifi(genislik))) != 0;
}

const BelgeBilgisi& OnizlemeServisi::belge_bilgisi(const std::u16string& yol) {
    const auto [kayit, yeni] = bilgiler_.try_emplace(yol);
    if (yeni) {
        // The record's presence keeps the path from being asked for again, so it must not
        // stay without its request.
        try {
            IstekAnahtari anahtar = istek_anahtari(kBelgeBilgisi, yol, 0, 0);
            std::lock_guard<std::mutex> kilit(kilit_);
            damgalar_[anahtar] = -1;
            istekler_.push_back(OnizlemeIstegi{std::move(anahtar)});
            kosul_.notify_one();
        } catch (...) {
            bilgiler_.erase(kayit);
            throw;
        }
    }
    return kayit->second;
}

void OnizlemeServisi::kare_basi(ui::Baglam& baglam) {
    if (baglam.aygit_kusagi != gorulen_kusak_) {
        // Bitmaps belong to the device that made them.
        bitmapleri_birak();
        gorulen_kusak_ = baglam.aygit_kusagi;
    }
    std::lock_guard<std::mutex> kilit(kilit_);
    ++kare_sayaci_;
}

void OnizlemeServisi::sonuclari_al(ui::Baglam& baglam) {
    std::vector<OnizlemeIsi> cevaplar;
    {
        std::lock_guard<std::mutex> kilit(kilit_);
        cevaplar.swap(sonuclar_);
        mesaj_gonderildi_ = false;
        for (const OnizlemeIsi& cevap : cevaplar) istenenler_.erase(cevap.anahtar);
    }
    for (OnizlemeIsi& cevap : cevaplar) {
        if (cevap.anahtar.tur == kBelgeBilgisi) {
            // Dropped when the file was forgotten meanwhile.
            if (const auto kayit = bilgiler_.find(cevap.anahtar.yol); kayit != bilgiler_.end()) {
                kayit->second = std::move(cevap.bilgi);
            }
            continue;
        }
        try {
            resmi_sakla(baglam, cevap);
        } catch (const std::bad_alloc&) {
            // Kept like a bitmap that cannot be made: asked for again on a later frame.
        }
    }
    sinira_indir();
    baglam.yeniden_ciz = true;
}

void OnizlemeServisi::resmi_sakla(ui::Baglam& baglam, const OnizlemeIsi& cevap) {
    if (!cevap.bilgi.hata.empty()) {
        basarisizlar_.insert(cevap.anahtar);
        return;
    }
    if (cevap.goruntu.genislik < 1 || bitmapler_.count(cevap.anahtar) != 0) return;
    std::unique_ptr<ui::Bitmap> bitmap =
        baglam.bitmap_olustur(cevap.goruntu.genislik, cevap.goruntu.yukseklik, cevap.goruntu.piksel.data());
    if (!bitmap) return;  // no device now: asked for again on a later frame
    kullanim_sirasi_.push_front(cevap.anahtar);
    const uint64_t bayt = static_cast<uint64_t>(cevap.goruntu.genislik) *
                          static_cast<uint64_t>(cevap.goruntu.yukseklik) * 4;
    try {
        bitmapler_.emplace(cevap.anahtar, OnbellekKaydi{std::move(bitmap), bayt, kullanim_sirasi_.begin()});
    } catch (...) {
        kullanim_sirasi_.pop_front();  // every node has its entry
        throw;
    }
    onbellek_bayti_ += bayt;
}

void OnizlemeServisi::unut(const std::u16string& yol) {
    {
        // First, as the only step that can fail: a failed unut then changes nothing.
        std::lock_guard<std::mutex> kilit(kilit_);
        birakilacaklar_.reserve(birakilacaklar_.size() + 1);
        for (auto it = belgeler_.begin(); it != belgeler_.end(); ++it) {
            if (it->yol == yol) {
                birakilacaklar_.push_back(std::move(it->belge));  // cannot fail: room made above
                belgeler_.erase(it);
                break;
            }
        }
        for (Acilis& acilis : acilislar_) acilis.unutuldu = acilis.unutuldu || acilis.yol == yol;
        for (Isci& isci : isciler_) {
            if (isci.islenen != nullptr && isci.islenen->yol == yol) isci.islenen_unutuldu = true;
        }
        std::erase_if(damgalar_, [&](const auto& damga) { return damga.first.yol == yol; });
        // Queued requests of the file stay: without their stamps they are answered empty.
        kosul_.notify_all();  // a worker closes the document
    }
    for (auto kayit = bitmapler_.begin(); kayit != bitmapler_.end();) {
        if (kayit->first.yol == yol) {
            const auto sonraki = std::next(kayit);
            kaydi_sil(kayit);
            kayit = sonraki;
        } else {
            ++kayit;
        }
    }
    std::erase_if(basarisizlar_, [&](const IstekAnahtari& a) { return a.yol == yol; });
    bilgiler_.erase(yol);
    platform::bosu_geri_ver();  // the file's bitmaps, freed just now on this thread
}

size_t OnizlemeServisi::bekleyen_sayisi() const {
    std::lock_guard<std::mutex> kilit(kilit_);
    return istekler_.size();
}

void OnizlemeServisi::sinira_indir() {
    while (onbellek_bayti_ > kOnbellekSiniri && !kullanim_sirasi_.empty()) {
        kaydi_sil(bitmapler_.find(kullanim_sirasi_.back()));
    }
}

void OnizlemeServisi::kaydi_sil(
    std::unordered_map<IstekAnahtari, OnbellekKaydi, IstekAnahtariOzeti>::iterator kayit) {
    onbellek_bayti_ -= kayit->second.bayt;
    kullanim_sirasi_.erase(kayit->second.konum);
    bitmapler_.erase(kayit);
}

void OnizlemeServisi::bitmapleri_birak() {
    bitmapler_.clear();
    kullanim_sirasi_.clear();
    onbellek_bayti_ = 0;
}
