#include "onizleme/onizleme_servisi.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <new>
#include <type_traits>

#include "tov/hata.h"
#include "tov/metin.h"

namespace {

constexpr char kGenelHata[] = "Önizleme oluşturulamadı.";

}  // namespace

OnizlemeServisi::OnizlemeServisi(Haberci haber_ver, std::unique_ptr<OnizlemeKaynagi> kaynak,
                                 IsciKipi kip)
    : haber_ver_(std::move(haber_ver)), kaynak_(std::move(kaynak)) {
    const size_t adet = kip == IsciKipi::elle ? 1 : std::max<size_t>(1, kaynak_->es_zamanli_cagri());
    isciler_.resize(adet);  // never again: the workers hold references into it
    if (kip == IsciKipi::kendi_is_parcacigi) {
        for (Isci& isci : isciler_) is_parcaciklari_.emplace_back([this, &isci] { isci_dongusu(isci); });
    }
}

OnizlemeServisi::~OnizlemeServisi() {
    {
        std::lock_guard<std::mutex> kilit(kilit_);
        dur_ = true;
    }
    kaynak_->durdur();  // a call the worker is inside ends now, not at its deadline
    kosul_.notify_all();
    for (std::thread& is_parcacigi : is_parcaciklari_) is_parcacigi.join();
    for (Isci& isci : isciler_) isci.acik_belgeler.clear();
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
        // Short of memory: the request stays queued and is tried again a little later.
        if (adim == Adim::yer_yok && !dur_) kosul_.wait_for(kilit, std::chrono::milliseconds(50));
    }
    kilit.unlock();
    isci.acik_belgeler.clear();  // the worker closes what it opened
}

bool OnizlemeServisi::isci_adimi() {
    std::unique_lock<std::mutex> kilit(kilit_);
    return bir_istek_isle(isciler_.front(), kilit) != Adim::bos;
}

size_t OnizlemeServisi::acik_belge_sayisi() const {
    size_t adet = 0;
    for (const Isci& isci : isciler_) adet += isci.acik_belgeler.size();
    return adet;
}

OnizlemeServisi::Adim OnizlemeServisi::bir_istek_isle(Isci& isci, std::unique_lock<std::mutex>& kilit) {
    kapatilacaklari_kapat(isci);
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
    OnizlemeIsi cevap;
    cevap.anahtar = std::move(istekler_.back().anahtar);
    istekler_.pop_back();

    const auto damga = damgalar_.find(cevap.anahtar);
    const bool taze = damga != damgalar_.end() &&
                      (damga->second == -1 || damga->second + kBayatlikPayi >= kare_sayaci_);
    if (taze) {
        // Stale requests are answered empty under the same hold; fresh ones are made unlocked.
        isci.islenen = &cevap.anahtar;
        isci.islenen_unutuldu = false;
        kilit.unlock();
        cevapla(isci, cevap, std::move(yedek_hata));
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

void OnizlemeServisi::cevapla(Isci& isci, OnizlemeIsi& cevap, std::string yedek_hata) noexcept {
    const IstekAnahtari& anahtar = cevap.anahtar;
    try {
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
            OnizlemeBelgesi& belge = belge_getir(isci, anahtar.yol);
            const int32_t adet = belge.sayfa_sayisi();
            cevap.bilgi.sayfa_adedi = adet;
            cevap.bilgi.oranlar.reserve(static_cast<size_t>(std::max(adet, 0)));
            for (int32_t i = 0; i < adet; ++i) {
                const auto [g, y] = belge.sayfa_boyutu(i);
                cevap.bilgi.oranlar.push_back(y > 0 ? static_cast<float>(g / y) : 0.707f);
            }
            cevap.bilgi.hazir = true;
        } else if (anahtar.tur == kGorselOnizleme) {
            cevap.goruntu = kaynak_->resim_onizleme(anahtar.yol, anahtar.genislik);
        } else {
            cevap.goruntu = belge_getir(isci, anahtar.yol).sayfa_ciz(anahtar.sayfa, anahtar.genislik);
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
}

OnizlemeBelgesi& OnizlemeServisi::belge_getir(Isci& isci, const std::u16string& yol) {
    auto& acik = isci.acik_belgeler;
    for (auto it = acik.begin(); it != acik.end(); ++it) {
        if (it->first == yol) {
            acik.splice(acik.begin(), acik, it);
            return *acik.front().second;
        }
    }
    std::unique_ptr<OnizlemeBelgesi> belge;
    {
        acma_sirasi_.acquire();
        struct Birak {
            std::counting_semaphore<>& sira;
            ~Birak() { sira.release(); }
        } birak{acma_sirasi_};
        belge = kaynak_->pdf_ac(yol);  // throws; nothing added then
    }
    acik.emplace_front(yol, std::move(belge));
    while (acik.size() > kAcikBelgeSiniri) acik.pop_back();
    return *acik.front().second;
}

void OnizlemeServisi::kapatilacaklari_kapat(Isci& isci) {
    for (const std::u16string& yol : isci.kapatilacaklar) {
        isci.acik_belgeler.remove_if([&](const auto& acik) { return acik.first == yol; });
    }
    isci.kapatilacaklar.clear();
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
        std::vector<std::u16string> kopyalar(isciler_.size(), yol);
        for (Isci& isci : isciler_) isci.kapatilacaklar.reserve(isci.kapatilacaklar.size() + 1);
        for (size_t i = 0; i < isciler_.size(); ++i) {
            Isci& isci = isciler_[i];
            isci.kapatilacaklar.push_back(std::move(kopyalar[i]));  // cannot fail: room and copy made above
            if (isci.islenen != nullptr && isci.islenen->yol == yol) isci.islenen_unutuldu = true;
        }
        std::erase_if(damgalar_, [&](const auto& damga) { return damga.first.yol == yol; });
        // Queued requests of the file stay: without their stamps they are answered empty.
        kosul_.notify_all();  // every worker closes its own document of the file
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
