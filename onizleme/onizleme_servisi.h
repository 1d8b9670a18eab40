#pragma once
// The preview service: page and image thumbnails and document information, made on
// worker threads of its own (as many as the source serves at once) and handed to the UI
// thread as bitmaps and records.
//
// The UI thread never waits: what the service does not have yet is queued and a
// placeholder answer (a near-size bitmap, none, or a not-ready record) is returned at
// once. The workers serve the queue newest first, drop thumbnails the screens stopped
// asking for (staleness by frame stamps), share the PDFs they keep open (up to four per
// worker), and post one message per batch of answers; the window answers it with
// sonuclari_al. A PDF is opened on a thread of its own while the workers go on with
// other files, so that a file the engine stalls on holds up nothing else; its requests
// wait until it is open, and are answered with its sentence when it cannot be.
//
// Lock order: there is one lock, `kilit`; nothing else is locked while it is held, and
// neither rendering nor bitmap work ever happens under it.
// Ownership: the service owns its source and its bitmaps. Whoever receives the posted
// message must outlive the service: the destructor stops and joins the workers first.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "onizleme/belge_bilgisi.h"
#include "onizleme/istek_anahtari.h"
#include "onizleme/onizleme_kaynagi.h"
#include "ui/baglam.h"

// One queued request. The request and the cached result are separate records: the
// request lives on the worker's side of the lock, the bitmap only on the UI thread.
struct OnizlemeIstegi {
    IstekAnahtari anahtar;
};

// One answer of the worker, not yet taken by the UI thread.
struct OnizlemeIsi {
    IstekAnahtari anahtar;
    SayfaGoruntusu goruntu;  // width 0 and no bytes when there is no picture
    BelgeBilgisi bilgi;      // kind 2: the information; kinds 0, 1: only hazir and hata, on failure
};

class OnizlemeServisi {
public:
    // How the workers run: on threads of their own, or one stepped by the caller (tests).
    enum class IsciKipi { kendi_is_parcacigi, elle };
    // Posts the result message to the window; called by a worker under the lock, so it
    // must only post (never block or call back into the service). If it throws, the
    // message counts as not posted and the next answer posts again.
    using Haberci = std::function<void()>;

    // Limits, with their reasons.
    static constexpr uint64_t kOnbellekSiniri = 83886080;  // 80 MiB of thumbnail pixels
    static constexpr size_t kAcikBelgeSiniri = 4;          // per worker: spares reparsing; bounds memory and handles
    static constexpr size_t kEnFazlaAcikBelge = 8;         // in all: each holds a helper process of its own
    static constexpr int64_t kBayatlikPayi = 3;            // frames a thumbnail request stays wanted
    // Openings begun within kYeniAcilis of each other: opening allocates heavily, and more
    // side by side hold up each other's first thumbnail more than they gain. An opening
    // older than that (a file the engine stalls on) no longer holds up the next.
    static constexpr size_t kEsZamanliAcma = 4;
    static constexpr std::chrono::milliseconds kYeniAcilis{300};

    OnizlemeServisi(Haberci haber_ver, std::unique_ptr<OnizlemeKaynagi> kaynak,
                    IsciKipi kip = IsciKipi::kendi_is_parcacigi);
    // Stops the source (reader calls under way end at once), joins the workers, then
    // drops every bitmap.
    ~OnizlemeServisi();
    OnizlemeServisi(const OnizlemeServisi&) = delete;
    OnizlemeServisi& operator=(const OnizlemeServisi&) = delete;

    // ---- UI thread ----------------------------------------------------------------
    // The cached bitmap of the request, one of a nearby width class while it is made, or
    // null. Borrowed: draw it in this frame and keep nothing.
    const ui::Bitmap* onizleme(int32_t tur, const std::u16string& yol, int32_t sayfa, int32_t genislik);
    const ui::Bitmap* sayfa_onizleme(const std::u16string& yol, int32_t sayfa, int32_t genislik);
    const ui::Bitmap* gorsel_onizleme(const std::u16string& yol, int32_t genislik);
    // Whether making that thumbnail failed; it is then not asked for again until unut.
    bool onizleme_basarisiz(int32_t tur, const std::u16string& yol, int32_t sayfa, int32_t genislik) const;
    // The file's record, made not ready (and asked for) the first time; the reference
    // stays valid until unut of that path.
    const BelgeBilgisi& belge_bilgisi(const std::u16string& yol);
    void kare_basi(ui::Baglam& baglam);     // once at the start of every frame
    void sonuclari_al(ui::Baglam& baglam);  // on the posted message
    void unut(const std::u16string& yol);   // forget everything of the file
    size_t bekleyen_sayisi() const;         // requests still queued
    uint64_t onbellek_bayti() const { return onbellek_bayti_; }
    size_t onbellek_adedi() const { return bitmapler_.size(); }

    // 64-pixel classes from 64 to 2048; every request and cache key uses the class.
    static int32_t genislik_sinifi(int32_t genislik);

    // ---- worker, stepped by hand (IsciKipi::elle only) ---------------------------
    // Closes the documents of forgotten files and answers one queued request, opening its
    // PDF in this step; false when the queue was empty. Short of memory the request stays
    // queued (true all the same).
    bool isci_adimi();
    size_t acik_belge_sayisi() const;

private:
    // One worker thread's own state.
    struct Isci {
        // Guarded by kilit_:
        const IstekAnahtari* islenen = nullptr;  // the request being made unlocked, or null
        bool islenen_unutuldu = false;           // its file was forgotten meanwhile
    };

    // A PDF open for every worker.
    struct AcikBelge {
        std::u16string yol;
        std::shared_ptr<OnizlemeBelgesi> belge;
    };

    // A PDF being opened on a thread of its own.
    struct Acilis {
        std::u16string yol;
        std::chrono::steady_clock::time_point baslangic;
        bool bitti = false;      // its thread has nothing left to do but end
        bool unutuldu = false;   // its file was forgotten meanwhile: the document is dropped
        std::thread is_parcacigi;
    };

    struct OnbellekKaydi {
        std::unique_ptr<ui::Bitmap> bitmap;
        uint64_t bayt = 0;  // width x height x 4 of the pixels it was made from
        std::list<IstekAnahtari>::iterator konum;
    };
    using AnahtarHaritasi = std::unordered_map<IstekAnahtari, int64_t, IstekAnahtariOzeti>;

    // ---- worker thread: everything here runs without the UI thread's state ---------
    // What one step of the worker did: nothing to do, answered a request, could not make
    // room for an answer (the request stays queued), or every queued request waits on an
    // opening.
    enum class Adim { bos, cevaplandi, yer_yok, bekliyor };
    void isci_dongusu(Isci& isci);
    // Under `kilit` (held by `kilit_tutan`): closes forgotten documents, takes the newest
    // request that can be answered now (beginning the openings it needs), answers it and
    // posts once per batch. Throws nothing.
    Adim bir_istek_isle(Isci& isci, std::unique_lock<std::mutex>& kilit_tutan);
    // The newest queued request that can be answered now, and its open document (null
    // when it needs none or, stepped by hand, when it is to be opened in this step);
    // begins the openings that requests newer than it need. istekler_.size() when none.
    size_t istek_sec(std::shared_ptr<OnizlemeBelgesi>& belge);
    // Fills the answer of cevap.anahtar; every failure becomes its sentence (yedek_hata
    // when there is no memory even for the sentence).
    void cevapla(OnizlemeIsi& cevap, std::shared_ptr<OnizlemeBelgesi> belge, std::string yedek_hata) noexcept;
    // Under `kilit`: the open document of the file, moved to the front; null when closed.
    std::shared_ptr<OnizlemeBelgesi> acik_belge(const std::u16string& yol);
    // Under `kilit`: adds an opened document at the front, dropping the least used.
    void belge_ekle(const std::u16string& yol, std::shared_ptr<OnizlemeBelgesi> belge);
    void acilis_baslat(const std::u16string& yol);  // under `kilit`; throws when no thread starts
    void ac(std::list<Acilis>::iterator acilis);  // the opening's thread
    // Under `kilit` (held by `kilit_tutan`), which it lets go meanwhile: closes the
    // documents left to close.
    void birakilacaklari_kapat(std::unique_lock<std::mutex>& kilit_tutan);
    void biten_acilislari_topla();  // under `kilit`: joins the threads of finished openings

    // ---- UI thread ------------------------------------------------------------------
    // One thumbnail answer into the cache (or the failure into basarisizlar_); on an
    // exception nothing is kept.
    void resmi_sakla(ui::Baglam& baglam, const OnizlemeIsi& cevap);
    void sinira_indir();
    void bitmapleri_birak();
    void kaydi_sil(std::unordered_map<IstekAnahtari, OnbellekKaydi, IstekAnahtariOzeti>::iterator kayit);

    Haberci haber_ver_;
    std::unique_ptr<OnizlemeKaynagi> kaynak_;  // workers and openings only (and its durdur)
    const bool elle_;                          // stepped by hand: openings happen in the step
    std::vector<Isci> isciler_;                // as many as the source serves at once; one when stepped by hand
    std::vector<std::thread> is_parcaciklari_;  // one per worker, unless stepped by hand

    mutable std::mutex kilit_;
    std::condition_variable kosul_;
    // Guarded by kilit_:
    std::list<AcikBelge> belgeler_;  // most recently used first, at most kAcikBelgeSiniri per worker, kEnFazlaAcikBelge in all
    std::list<Acilis> acilislar_;
    // Documents of forgotten or dropped files, closed by a worker outside the lock: the
    // last user of a document closes it, which may wait on its helper.
    std::vector<std::shared_ptr<OnizlemeBelgesi>> birakilacaklar_;
    std::deque<OnizlemeIstegi> istekler_;  // appended at the back, taken from the back
    AnahtarHaritasi damgalar_;             // frame of the last ask; -1 never goes stale
    std::vector<OnizlemeIsi> sonuclar_;
    std::unordered_set<IstekAnahtari, IstekAnahtariOzeti> istenenler_;  // queued or being made
    int64_t kare_sayaci_ = 0;
    bool dur_ = false;
    bool mesaj_gonderildi_ = false;

    // UI thread only:
    std::unordered_map<IstekAnahtari, OnbellekKaydi, IstekAnahtariOzeti> bitmapler_;
    std::list<IstekAnahtari> kullanim_sirasi_;  // most recently used first
    std::unordered_map<std::u16string, BelgeBilgisi> bilgiler_;
    // Thumbnails whose making failed: not asked for again until their file is forgotten,
    // so an unreadable file in a list leaves the worker idle.
    std::unordered_set<IstekAnahtari, IstekAnahtariOzeti> basarisizlar_;
    uint64_t onbellek_bayti_ = 0;
    uint64_t gorulen_kusak_ = 0;
};
