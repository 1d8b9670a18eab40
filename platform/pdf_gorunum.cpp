#include "platform/pdf_gorunum.h"

#include "platform/pdf_cizici.h"
#include "platform/pdf_kanali.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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

}  // namespace

struct PdfGorunum::Ic {
    int fd = -1;
    uint64_t boyut = 0;
    std::shared_ptr<PdfMotoruDurumu> motor;
    std::shared_ptr<PdfCizici> cizici;  // the helper holding the document; null before ac
    uint32_t no = 0;                    // the document's number in that helper
    int32_t sayfa_adedi = 0;
    bool sayfasiz = false;              // the engine refused the file: no pages, nothing to draw
    bool gecersiz = false;              // a helper died on this document: every later call fails
    std::vector<double> boyutlar;       // width and height of each page, once its run is asked for
    std::vector<bool> olculen_gruplar;  // the runs of kBoyutGrubu pages asked for
    std::vector<uint8_t> gelen;         // an answer's payload while it arrives
    // Between ac_baslat and ac_bitir: the helper's call lock, held while the load's
    // answer is owed, and the time it is due by.
    std::unique_lock<std::mutex> yukleme_kilidi;
    kanal::Saat::time_point yukleme_sonu;

    ~Ic() {
        if (yukleme_kilidi.owns_lock()) {
            cizici->bitir();  // the load's answer was never read: no one else may get it
            yukleme_kilidi.unlock();
        }
        if (cizici && cizici->hazir()) {
            std::lock_guard<std::mutex> tutan(cizici->cagri);
            const kanal::Istek istek{kanal::Tur::kapat, no};
            kanal::yaz(cizici->kanal(), &istek, sizeof istek);  // no answer; a dead helper is fine
        }
        cizici.reset();
        if (fd >= 0) ::close(fd);
    }

    // One request and its answer within `sure`, under the helper's call lock (held by the
    // caller). The payload, into `gelen`, must be `beklenen` bytes when durum is 1 and
    // empty otherwise. Anything late, broken or out of place kills the helper: false.
    bool sor(const kanal::Istek& istek, int tasinan, std::chrono::milliseconds sure, kanal::Cevap& cevap,
             size_t beklenen) {
        const auto son = kanal::Saat::now() + sure;
        if (!kanal::yaz(cizici->kanal(), &istek, sizeof istek, tasinan)) {
            cizici->bitir();
            return false;
        }
        return cevap_al(istek, son, cevap, beklenen);
    }

    // The answer to `istek`, sent already, as sor reads it.
    bool cevap_al(const kanal::Istek& istek, kanal::Saat::time_point son, kanal::Cevap& cevap, size_t beklenen) {
        bool yerinde = kanal::oku(cizici->kanal(), &cevap, sizeof cevap, son) && cevap.tur == istek.tur &&
                       cevap.belge == istek.belge && cevap.uzunluk == (cevap.durum == 1 ? beklenen : 0);
        if (yerinde && cevap.uzunluk > 0) {
            gelen.resize(cevap.uzunluk);
            yerinde = kanal::oku(cizici->kanal(), gelen.data(), cevap.uzunluk, son);
        }
        if (!yerinde) cizici->bitir();
        return yerinde;
    }

    // Loads the document into the calling thread's helper, starting one when needed.
    Yukleme yukle() { return yukleme_iste() ? yukleme_sonucu() : Yukleme::basarisiz; }

    // The first half of yukle: the document is handed to the helper, whose call lock is
    // then kept until yukleme_sonucu.
    bool yukleme_iste() {
        cizici = motor->cizici_al(motor);
        if (!cizici) return false;
        std::unique_lock<std::mutex> tutan(cizici->cagri);
        no = cizici->yeni_belge_no();
        yukleme_sonu = kanal::Saat::now() + motor->sureler.acma;
        const kanal::Istek istek{kanal::Tur::ac, no, 0, 0, 0, 0, boyut};
        if (!kanal::yaz(cizici->kanal(), &istek, sizeof istek, fd)) {
            cizici->bitir();
            return false;
        }
        yukleme_kilidi = std::move(tutan);
        return true;
    }

    Yukleme yukleme_sonucu() {
        const std::unique_lock<std::mutex> tutan = std::move(yukleme_kilidi);
        kanal::Cevap cevap{};
        if (!cevap_al({kanal::Tur::ac, no}, yukleme_sonu, cevap, 0)) return Yukleme::basarisiz;
        switch (static_cast<PdfAcmaSonucu>(cevap.durum)) {
            case PdfAcmaSonucu::acildi:
                if (cevap.sayfa_adedi < 0 || cevap.sayfa_adedi > kEnFazlaSayfa) break;
                sayfa_adedi = cevap.sayfa_adedi;
                return Yukleme::acildi;
            case PdfAcmaSonucu::sifreli: return Yukleme::sifreli;
            case PdfAcmaSonucu::bozuk: return Yukleme::bozuk;
            default: break;
        }
        cizici->bitir();
        return Yukleme::basarisiz;
    }

    // A usable helper with the document loaded: when the helper died under another
    // document, this one goes into a fresh helper, unnoticed unless that load fails too.
    bool hazirla() {
        if (gecersiz) return false;
        if (!cizici->hazir() && yukle() != Yukleme::acildi) gecersiz = true;
        return !gecersiz;
    }

    // The sizes of the run of pages holding `sayfa`; false when the helper failed.
    bool grubu_olc(int32_t sayfa) {
        const int32_t grup = sayfa / kBoyutGrubu;
        if (olculen_gruplar.empty()) {
            olculen_gruplar.assign(static_cast<size_t>((sayfa_adedi + kBoyutGrubu - 1) / kBoyutGrubu), false);
            boyutlar.assign(static_cast<size_t>(sayfa_adedi) * 2, 0.0);
        }
        if (olculen_gruplar[static_cast<size_t>(grup)]) return true;
        if (!hazirla()) return false;
        const int32_t ilk = grup * kBoyutGrubu, adet = std::min(kBoyutGrubu, sayfa_adedi - ilk);
        std::lock_guard<std::mutex> tutan(cizici->cagri);
        kanal::Cevap cevap{};
        const size_t bayt = static_cast<size_t>(adet) * 2 * sizeof(double);
        if (!sor({kanal::Tur::boyutlar, no, ilk, adet}, -1, motor->sureler.acma, cevap, bayt) || cevap.durum != 1) {
            if (cevap.durum != 0) cizici->bitir();
            gecersiz = true;
            return false;
        }
        std::memcpy(&boyutlar[static_cast<size_t>(ilk) * 2], gelen.data(), bayt);
        for (size_t i = static_cast<size_t>(ilk) * 2; i < static_cast<size_t>(ilk + adet) * 2; i += 2) {
            double& w = boyutlar[i];
            double& h = boyutlar[i + 1];
            const bool olculdu =
                std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w < kEnBuyukKenar && h < kEnBuyukKenar;
            if (!olculdu) w = h = 0;
        }
        olculen_gruplar[static_cast<size_t>(grup)] = true;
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
    ic.gecersiz = !ic.yukleme_iste();
    sonuc = PdfAcmaSonucu::acildi;
    return g;
}

PdfAcmaSonucu PdfGorunum::ac_bitir() {
    Ic& ic = *ic_;
    switch (ic.gecersiz ? Yukleme::basarisiz : ic.yukleme_sonucu()) {
        case Yukleme::acildi: return PdfAcmaSonucu::acildi;
        case Yukleme::bozuk: ic.sayfasiz = true; return PdfAcmaSonucu::bozuk;
        case Yukleme::sifreli: ic.gecersiz = true; return PdfAcmaSonucu::sifreli;
        case Yukleme::basarisiz: break;
    }
    ic.gecersiz = true;
    return PdfAcmaSonucu::acilamadi;
}

int PdfGorunum::sayfa_sayisi() const { return ic_->sayfa_adedi; }

void PdfGorunum::sayfa_boyutu(int sayfa, double& genislik, double& yukseklik) const {
    genislik = 0;
    yukseklik = 0;
    if (sayfa < 0 || sayfa >= sayfa_sayisi() || !ic_->grubu_olc(sayfa)) return;
    genislik = ic_->boyutlar[static_cast<size_t>(sayfa) * 2];
    yukseklik = ic_->boyutlar[static_cast<size_t>(sayfa) * 2 + 1];
}

bool PdfGorunum::ciz(int sayfa, int genislik, int yukseklik, int ceyrek, uint8_t* bgra) const {
    Ic& ic = *ic_;
    if (ic.sayfasiz || sayfa < 0 || sayfa >= sayfa_sayisi() || genislik <= 0 || yukseklik <= 0 || !ic.hazirla()) {
        return false;
    }
    const size_t bayt = static_cast<size_t>(genislik) * static_cast<size_t>(yukseklik) * 4;
    std::lock_guard<std::mutex> tutan(ic.cizici->cagri);
    kanal::Cevap cevap{};
    const kanal::Istek istek{kanal::Tur::ciz, ic.no, sayfa, genislik, yukseklik, ((ceyrek % 4) + 4) % 4, 0};
    if (!ic.sor(istek, -1, ic.motor->sureler.cizim, cevap, bayt) || (cevap.durum != 0 && cevap.durum != 1)) {
        ic.cizici->bitir();
        ic.gecersiz = true;
        return false;
    }
    if (cevap.durum == 0) return false;  // the engine could not draw the page; the helper is fine
    std::memcpy(bgra, ic.gelen.data(), bayt);
    for (size_t i = 3; i < bayt; i += 4) bgra[i] = 255;  // whatever the helper sent
    return true;
}

uint64_t PdfGorunum::boyut() const { return ic_->boyut; }

size_t PdfGorunum::oku(uint64_t konum, void* hedef, size_t adet) const {
    if (konum >= ic_->boyut) return 0;
    return kanal::konumdan_oku(ic_->fd, konum, hedef, adet);
}

}  // namespace platform
