#include "platform/pdf_motoru/pdf_gorunum.h"

#include "platform/pdf_motoru/pdf_cizici.h"
#include "platform/pdf_motoru/pdf_kanali.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

namespace kanal = pdf_kanali;

constexpr uint64_t kEnBuyukBoyut = 4294967295u;
// A helper claiming more pages than this is not believed (the engine's own limit is far
// lower), so that a nonsense count cannot make us allocate without bound.
constexpr int32_t kEnFazlaSayfa = 1 << 24;
constexpr double kEnBuyukKenar = 1e7;  // points; larger sizes from a helper count as unknown

// What loading a document into a helper came to.
enum class Yukleme { acildi, sifreli, bozuk, basarisiz };

// Page sizes are asked for in runs of this many pages: enough to make the sizes of a
// whole document few round trips, few enough not to hold up the first thumbnail.
constexpr int32_t kBoyutGrubu = 32;

// Helpers holding one document at most: as many as draw its pages side by side.
constexpr size_t kEnFazlaYukleme = 4;

// One helper holding the document under its number there.
struct Yuklu {
    std::shared_ptr<PdfCizici> cizici;
    uint32_t no = 0;
    bool kullaniliyor = false;  // a thread is calling it (under Ic::kilit)
};

}  // namespace

struct PdfGorunum::Ic {
    int fd = -1;
    uint64_t boyut = 0;
    std::shared_ptr<PdfMotoruDurumu> motor;
    // Known since ac_bitir, never changed after:
    int32_t sayfa_adedi = 0;
    bool sayfasiz = false;  // the engine refused the file: no pages, nothing to draw
    // Between ac_baslat and ac_bitir: the first load, owed by a helper of its own whose
    // call lock is held, and the time it is due by.
    std::shared_ptr<Yuklu> ilk;
    std::unique_lock<std::mutex> yukleme_kilidi;
    kanal::Saat::time_point yukleme_sonu;

    std::mutex kilit;
    std::condition_variable bosaldi;  // a loading was given back
    // Guarded by kilit:
    bool gecersiz = false;  // a helper died on this document: every later call fails
    std::vector<std::shared_ptr<Yuklu>> yukluler;
    // The sizes of each run of pages the helper sent, keyed by the run's first page: the
    // table grows with what really arrived, never with the count the helper claimed.
    std::unordered_map<int32_t, std::array<double, 2 * kBoyutGrubu>> olculer;

    ~Ic() {
        if (yukleme_kilidi.owns_lock()) {
            ilk->cizici->bitir();  // the load's answer was never read: no one else may get it
            yukleme_kilidi.unlock();
        }
        for (const std::shared_ptr<Yuklu>& y : yukluler) {
            std::lock_guard<std::mutex> tutan(y->cizici->cagri);
            if (!y->cizici->hazir()) continue;
            const kanal::Istek istek{kanal::Tur::kapat, y->no};
            kanal::yaz(y->cizici->kanal(), &istek, sizeof istek);  // no answer; a dead helper is fine
        }
        yukluler.clear();
        if (fd >= 0) ::close(fd);
    }

    // One request and its answer within `sure`, under the helper's call lock (held by the
    // caller). The payload, into `gelen`, must be `beklenen` bytes when durum is 1 and
    // empty otherwise. Anything late, broken or out of place kills the helper: false.
    static bool sor(PdfCizici& cizici, const kanal::Istek& istek, int tasinan, std::chrono::milliseconds sure,
                    kanal::Cevap& cevap, size_t beklenen, std::vector<uint8_t>& gelen) {
        const auto son = kanal::Saat::now() + sure;
        if (!kanal::yaz(cizici.kanal(), &istek, sizeof istek, tasinan)) {
            cizici.bitir();
            return false;
        }
        return cevap_al(cizici, istek, son, cevap, beklenen, gelen);
    }

    // The answer to `istek`, sent already, as sor reads it.
    static bool cevap_al(PdfCizici& cizici, const kanal::Istek& istek, kanal::Saat::time_point son,
                         kanal::Cevap& cevap, size_t beklenen, std::vector<uint8_t>& gelen) {
        bool yerinde = kanal::oku(cizici.kanal(), &cevap, sizeof cevap, son) && cevap.tur == istek.tur &&
                       cevap.belge == istek.belge && cevap.uzunluk == (cevap.durum == 1 ? beklenen : 0);
        if (yerinde && cevap.uzunluk > 0) {
            gelen.resize(cevap.uzunluk);
            yerinde = kanal::oku(cizici.kanal(), gelen.data(), cevap.uzunluk, son);
        }
        if (!yerinde) cizici.bitir();
        return yerinde;
    }

    // Hands the document to `y`'s helper, whose call lock the caller holds; false when
    // the helper is gone.
    bool yukleme_iste(Yuklu& y) {
        y.no = y.cizici->yeni_belge_no();
        yukleme_sonu = kanal::Saat::now() + motor->sureler.acma;
        const kanal::Istek istek{kanal::Tur::ac, y.no, 0, 0, 0, 0, boyut};
        if (!kanal::yaz(y.cizici->kanal(), &istek, sizeof istek, fd)) {
            y.cizici->bitir();
            return false;
        }
        return true;
    }

    // The load's answer, due by yukleme_sonu.
    Yukleme yukleme_sonucu(Yuklu& y, int32_t& adet) {
        kanal::Cevap cevap{};
        std::vector<uint8_t> bos;
        if (!cevap_al(*y.cizici, {kanal::Tur::ac, y.no}, yukleme_sonu, cevap, 0, bos)) return Yukleme::basarisiz;
        switch (static_cast<PdfAcmaSonucu>(cevap.durum)) {
            case PdfAcmaSonucu::acildi:
                if (cevap.sayfa_adedi < 0 || cevap.sayfa_adedi > kEnFazlaSayfa) break;
                adet = cevap.sayfa_adedi;
                return Yukleme::acildi;
            case PdfAcmaSonucu::sifreli: return Yukleme::sifreli;
            case PdfAcmaSonucu::bozuk: return Yukleme::bozuk;
            default: break;
        }
        y.cizici->bitir();
        return Yukleme::basarisiz;
    }

    // A loading of the document for the calling thread alone, until birak: a free one,
    // else one more in the thread's own helper (loaded now), else the first to be given
    // back. Null when the document is failed or no helper can be had.
    std::shared_ptr<Yuklu> yuklu_al() {
        std::unique_lock<std::mutex> tutan(kilit);
        return yuklu_al_kilitli(tutan);
    }

    std::shared_ptr<Yuklu> yuklu_al_kilitli(std::unique_lock<std::mutex>& tutan) {
        std::shared_ptr<PdfCizici> kendi;  // the calling thread's helper, once asked for
        for (;;) {
            if (gecersiz) return nullptr;
            std::erase_if(yukluler, [](const auto& y) { return !y->kullaniliyor && y->cizici->bitti(); });
            for (const std::shared_ptr<Yuklu>& y : yukluler) {
                if (!y->kullaniliyor) {
                    y->kullaniliyor = true;
                    return y;
                }
            }
            const bool kendinde = kendi && std::any_of(yukluler.begin(), yukluler.end(),
                                                       [&](const auto& y) { return y->cizici == kendi; });
            if (yukluler.size() < kEnFazlaYukleme && !kendinde) {
                if (kendi) break;
                tutan.unlock();
                kendi = motor->cizici_al(motor);  // the motor's lock is never taken under ours
                tutan.lock();
                if (!kendi) {
                    gecersiz = true;
                    return nullptr;
                }
                continue;
            }
            bosaldi.wait(tutan);
        }
        auto y = std::make_shared<Yuklu>();
        y->cizici = std::move(kendi);
        y->kullaniliyor = true;
        yukluler.push_back(y);
        tutan.unlock();
        bool yuklendi = false, olu = false;
        {
            std::unique_lock<std::mutex> cagri(y->cizici->cagri);
            int32_t adet = -1;
            olu = !y->cizici->hazir();  // died under another document: not this one's fault
            if (olu) {
                y->cizici->bitir();
            } else if (yukleme_iste(*y)) {
                const Yukleme sonuc = yukleme_sonucu(*y, adet);
                yuklendi = sonuc == Yukleme::acildi && adet == sayfa_adedi;
                if (sonuc == Yukleme::acildi && !yuklendi) y->cizici->bitir();
            }
        }
        tutan.lock();
        if (yuklendi) return y;
        std::erase(yukluler, y);
        bosaldi.notify_all();
        if (olu) return yuklu_al_kilitli(tutan);
        // Late, crashed, or loading otherwise than the first time: the document's fault.
        gecersiz = true;
        return nullptr;
    }

    void birak(const std::shared_ptr<Yuklu>& y) {
        std::lock_guard<std::mutex> tutan(kilit);
        y->kullaniliyor = false;
        bosaldi.notify_one();
    }

    // One call to the document in some helper holding it, as `cagir` makes it under that
    // helper's call lock; `cagir` gives false when the call killed the helper. A helper
    // found dead before the call (killed under another document) is dropped and the call
    // goes to another. False when the document is failed or the call failed.
    template <typename Cagri>
    bool cagir(Cagri&& cagri) {
        for (;;) {
            const std::shared_ptr<Yuklu> y = yuklu_al();
            if (!y) return false;
            bool sonuc = false, yapildi = false;
            {
                std::lock_guard<std::mutex> tutan(y->cizici->cagri);
                if (y->cizici->hazir()) {
                    yapildi = true;
                    sonuc = cagri(*y);
                } else {
                    y->cizici->bitir();
                }
            }
            if (yapildi && !sonuc && y->cizici->bitti()) {
                std::lock_guard<std::mutex> tutan(kilit);
                gecersiz = true;
            }
            birak(y);
            if (yapildi) return sonuc;
        }
    }

    // The sizes of the run of pages starting at `ilk_sayfa`; false when the helper failed.
    bool grubu_olc(int32_t ilk_sayfa, std::array<double, 2 * kBoyutGrubu>& hedef) {
        {
            std::lock_guard<std::mutex> tutan(kilit);
            if (const auto bulunan = olculer.find(ilk_sayfa); bulunan != olculer.end()) {
                hedef = bulunan->second;
                return true;
            }
        }
        const int32_t adet = std::min(kBoyutGrubu, sayfa_adedi - ilk_sayfa);
        const size_t bayt = static_cast<size_t>(adet) * 2 * sizeof(double);
        std::vector<uint8_t> gelen;
        bool cevapsiz = false;
        const bool olculdu = cagir([&](Yuklu& y) {
            kanal::Cevap cevap{};
            if (!sor(*y.cizici, {kanal::Tur::boyutlar, y.no, ilk_sayfa, adet}, -1, motor->sureler.acma, cevap, bayt,
                     gelen)) {
                return false;
            }
            if (cevap.durum == 1) return true;
            if (cevap.durum != 0) y.cizici->bitir();
            cevapsiz = true;
            return false;
        });
        if (!olculdu) {
            if (cevapsiz) {
                std::lock_guard<std::mutex> tutan(kilit);
                gecersiz = true;
            }
            return false;
        }
        hedef.fill(0);
        std::memcpy(hedef.data(), gelen.data(), bayt);
        for (size_t i = 0; i < static_cast<size_t>(adet) * 2; i += 2) {
            double& w = hedef[i];
            double& h = hedef[i + 1];
            const bool yerinde =
                std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w < kEnBuyukKenar && h < kEnBuyukKenar;
            if (!yerinde) w = h = 0;
        }
        std::lock_guard<std::mutex> tutan(kilit);
        olculer.emplace(ilk_sayfa, hedef);
        return true;
    }
};

PdfGorunum::PdfGorunum() : ic_(std::make_unique<Ic>()) {}
PdfGorunum::~PdfGorunum() = default;

std::unique_ptr<PdfGorunum> PdfGorunum::ac(const std::string& yol, PdfAcmaSonucu& sonuc, PdfMotoru& motor) {
    std::unique_ptr<PdfGorunum> g = ac_baslat(yol, sonuc, motor);
    if (g) sonuc = g->ac_bitir();
    if (sonuc != PdfAcmaSonucu::acildi && sonuc != PdfAcmaSonucu::bozuk) g.reset();
    return g;
}

std::unique_ptr<PdfGorunum> PdfGorunum::ac_baslat(const std::string& yol, PdfAcmaSonucu& sonuc, PdfMotoru& motor) {
    std::unique_ptr<PdfGorunum> g(new PdfGorunum());
    Ic& ic = *g->ic_;
    ic.motor = motor.durum_;
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    ic.fd = ::open(yol.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat bilgi {};
    if (ic.fd < 0 || ::fstat(ic.fd, &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) {
        sonuc = PdfAcmaSonucu::acilamadi;
        return nullptr;
    }
    ic.boyut = static_cast<uint64_t>(bilgi.st_size);
    if (ic.boyut > kEnBuyukBoyut) {
        sonuc = PdfAcmaSonucu::cok_buyuk;
        return nullptr;
    }
    ic.ilk = std::make_shared<Yuklu>();
    ic.ilk->cizici = ic.motor->yeni_cizici(ic.motor);
    if (ic.ilk->cizici) {
        std::unique_lock<std::mutex> tutan(ic.ilk->cizici->cagri);
        if (ic.yukleme_iste(*ic.ilk)) ic.yukleme_kilidi = std::move(tutan);
    }
    sonuc = PdfAcmaSonucu::acildi;
    return g;
}

PdfAcmaSonucu PdfGorunum::ac_bitir() {
    Ic& ic = *ic_;
    const std::shared_ptr<Yuklu> ilk = std::move(ic.ilk);
    if (!ic.yukleme_kilidi.owns_lock()) {
        // No helper started (the motor is stopped), or it died before it had the file.
        ic.gecersiz = true;
        return ilk->cizici ? PdfAcmaSonucu::yuklenemedi : PdfAcmaSonucu::acilamadi;
    }
    const std::unique_lock<std::mutex> tutan = std::move(ic.yukleme_kilidi);
    switch (ic.yukleme_sonucu(*ilk, ic.sayfa_adedi)) {
        case Yukleme::acildi: ic.yukluler.push_back(ilk); return PdfAcmaSonucu::acildi;
        case Yukleme::bozuk: ic.sayfasiz = true; return PdfAcmaSonucu::bozuk;
        case Yukleme::sifreli: ic.gecersiz = true; return PdfAcmaSonucu::sifreli;
        case Yukleme::basarisiz: break;
    }
    ic.gecersiz = true;
    return PdfAcmaSonucu::yuklenemedi;
}

int PdfGorunum::sayfa_sayisi() const { return ic_->sayfa_adedi; }

void PdfGorunum::sayfa_boyutu(int sayfa, double& genislik, double& yukseklik) const {
    genislik = 0;
    yukseklik = 0;
    std::array<double, 2 * kBoyutGrubu> grup{};
    if (sayfa < 0 || sayfa >= sayfa_sayisi() || !ic_->grubu_olc(sayfa / kBoyutGrubu * kBoyutGrubu, grup)) return;
    genislik = grup[static_cast<size_t>(sayfa % kBoyutGrubu) * 2];
    yukseklik = grup[static_cast<size_t>(sayfa % kBoyutGrubu) * 2 + 1];
}

bool PdfGorunum::ciz(int sayfa, int genislik, int yukseklik, int ceyrek, uint8_t* bgra) const {
    Ic& ic = *ic_;
    if (ic.sayfasiz || sayfa < 0 || sayfa >= sayfa_sayisi() || genislik <= 0 || yukseklik <= 0) return false;
    const size_t bayt = static_cast<size_t>(genislik) * static_cast<size_t>(yukseklik) * 4;
    std::vector<uint8_t> gelen;
    bool cizildi = false;
    ic.cagir([&](Yuklu& y) {
        kanal::Cevap cevap{};
        const kanal::Istek istek{kanal::Tur::ciz, y.no, sayfa, genislik, yukseklik, ((ceyrek % 4) + 4) % 4, 0};
        if (!Ic::sor(*y.cizici, istek, -1, ic.motor->sureler.cizim, cevap, bayt, gelen) ||
            (cevap.durum != 0 && cevap.durum != 1)) {
            y.cizici->bitir();
            return false;
        }
        cizildi = cevap.durum == 1;  // 0: the engine could not draw the page; the helper is fine
        return true;
    });
    if (!cizildi) return false;
    std::memcpy(bgra, gelen.data(), bayt);
    for (size_t i = 3; i < bayt; i += 4) bgra[i] = 255;  // whatever the helper sent
    return true;
}

uint64_t PdfGorunum::boyut() const { return ic_->boyut; }

size_t PdfGorunum::oku(uint64_t konum, void* hedef, size_t adet) const {
    if (konum >= ic_->boyut) return 0;
    return kanal::konumdan_oku(ic_->fd, konum, hedef, adet);
}

}  // namespace platform
