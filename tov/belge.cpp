#include "tov/belge.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/Pl_Discard.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/QPDFExc.hh>

#include <map>
#include <new>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "platform/dosyalar/dosya.h"
#include "platform/dosyalar/dosya_bilgisi.h"
#include "platform/dosyalar/kayit_dosyasi.h"
#include "platform/dosyalar/klasor_silme.h"
#include "tov/hata.h"
#include "tov/iptal_borusu.h"
#include "tov/kayit_hatasi.h"
#include "tov/metin.h"
#include "tov/okuma_kaynagi.h"

namespace tov {

std::mutex kaydetme_kilidi;

namespace {

// The end of qpdf's writer: every byte goes through the checked writer, because
// qpdf's own file output does not check its final flush and close.
class DosyaBorusu : public Pipeline {
public:
    explicit DosyaBorusu(platform::KayitDosyasi& dosya) : Pipeline("cikti", nullptr), dosya_(dosya) {}
    void write(unsigned char const* veri, size_t uzunluk) override {
        if (!dosya_.yaz(veri, uzunluk)) kaydedilemedi(dosya_.hata());
    }
    void finish() override {}

private:
    platform::KayitDosyasi& dosya_;
};

// A strong save holds kaydetme_kilidi with qpdf's process-wide deflate level at 9.
// On the way out the level goes back to the default before the lock is released.
class GucluKayit {
public:
    explicit GucluKayit(bool en_iyi) : kilit_(kaydetme_kilidi, std::defer_lock) {
        if (!en_iyi) return;
        kilit_.lock();
        Pl_Flate::setCompressionLevel(9);
    }
    ~GucluKayit() {
        if (kilit_.owns_lock()) Pl_Flate::setCompressionLevel(-1);
    }
    GucluKayit(const GucluKayit&) = delete;
    GucluKayit& operator=(const GucluKayit&) = delete;

private:
    std::unique_lock<std::mutex> kilit_;
};

// Running out of memory reaches us in more shapes than std::bad_alloc: zlib's
// Z_MEM_ERROR, which qpdf words as "...: insufficient memory", and either of them
// turned by qpdf into a warning, because it reads objects lazily and puts null in
// place of one it cannot read. Such a document is not damaged but incomplete, and a
// save of it is not a failed save: the failure goes on as std::bad_alloc. Only the
// end of a text is compared, never a file name inside it.
bool bellek_yetmedi(std::string_view ayrinti) {
    return ayrinti.ends_with(std::bad_alloc().what()) || ayrinti.ends_with("insufficient memory");
}

std::string_view ayrinti(const std::exception& e) {
    const auto* qpdf_hatasi = dynamic_cast<const QPDFExc*>(&e);
    return qpdf_hatasi != nullptr ? std::string_view(qpdf_hatasi->getMessageDetail()) : e.what();
}

void bellek_yetmediyse_firlat(const std::exception& e) {
    if (bellek_yetmedi(ayrinti(e))) throw std::bad_alloc();
}

void uyarilarda_bellek_yetmediyse_firlat(QPDF& belge) {
    for (const auto& uyari : belge.getWarnings()) bellek_yetmediyse_firlat(uyari);
}

// qpdf refuses to change a page tree whose root /Count differs from the pages it
// found ("/Count is wrong"), and readers trust the count: the real one is set, in
// memory only.
void sayfa_sayisini_duzelt(QPDF& belge, size_t sayfa_adedi) {
    QPDFObjectHandle kok = belge.getRoot().getKey("/Pages");
    QPDFObjectHandle sayi = kok.getKey("/Count");
    const auto gercek = static_cast<long long>(sayfa_adedi);
    if (!sayi.isInteger() || sayi.getIntValue() != gercek)
        kok.replaceKey("/Count", QPDFObjectHandle::newInteger(gercek));
}

// qpdf's writer copies /Size into the cross-reference stream only when the trailer
// holds the key, and readers refuse a stream without it. A repaired file whose
// trailer misspells the key (or has none) must still save: any integer will do,
// since the writer puts the real size in its place.
void kuyrugu_duzelt(QPDF& belge) {
    QPDFObjectHandle kuyruk = belge.getTrailer();
    if (kuyruk.isDictionary() && !kuyruk.getKey("/Size").isInteger())
        kuyruk.replaceKey("/Size", QPDFObjectHandle::newInteger(0));
}

void yaz(QPDF& belge, Pipeline& boru, Rapor& rapor, double taban, double aralik, bool en_iyi,
         const AraBoru& ara_boru) {
    kuyrugu_duzelt(belge);
    // The writer's percent can lie a second of strong deflate apart; its blocks never do.
    IptalBorusu iptal(rapor, boru);
    std::unique_ptr<Pipeline> ara = ara_boru ? ara_boru(iptal) : nullptr;
    QPDFWriter yazici(belge);
    yazici.setOutputPipeline(ara ? ara.get() : &iptal);
    yazici.setObjectStreamMode(qpdf_o_generate);
    yazici.setStaticID(false);
    // Set, not left to the library default: a different level would change every output.
    yazici.setDecodeLevel(qpdf_dl_generalized);
    // With decoding on, qpdf 11 would drop the input's encryption; keep it.
    if (belge.isEncrypted()) yazici.copyEncryptionParameters(belge);
    if (en_iyi) {
        yazici.setCompressStreams(true);
        yazici.setRecompressFlate(true);
    }
    yazici.registerProgressReporter(std::make_shared<Ilerleme>(rapor, taban, aralik));
    yazici.write();
    uyarilarda_bellek_yetmediyse_firlat(belge);
}

// The nodes of the page tree, read in a loop of our own with the cancel check between
// them, so that getAllPages after it finds them parsed: on a long document whose pages
// lie in object streams that parse is most of the opening. Loops are walked once.
void sayfa_agacini_oku(QPDF& belge, const Rapor& rapor) {
    std::vector<QPDFObjectHandle> yigin{belge.getRoot().getKey("/Pages")};
    std::set<QPDFObjGen> gorulen;
    while (!yigin.empty()) {
        rapor.iptal_denetle();
        QPDFObjectHandle dugum = yigin.back();
        yigin.pop_back();
        if (dugum.isIndirect() && !gorulen.insert(dugum.getObjGen()).second) continue;
        if (!dugum.isDictionary()) continue;
        QPDFObjectHandle cocuklar = dugum.getKey("/Kids");
        if (cocuklar.isArray())
            for (const QPDFObjectHandle& cocuk : cocuklar.aitems()) yigin.push_back(cocuk);
    }
}

using CaprazVeri = std::map<QPDFObjGen, QPDFXRefEntry>;

// Object `no` as object stream `akis_no` holds it at place `sira`, parsed alone; its
// references stay unresolved. The library would parse every object of the stream
// to give one, which was most of a small file's check. Null when the stream does not
// hold that object there.
QPDFObjectHandle akistaki_nesne(QPDF& okuyucu, int akis_no, int sira, int no) {
    QPDFObjectHandle akis = okuyucu.getObject(akis_no, 0);
    if (!akis.isStream()) return QPDFObjectHandle::newNull();
    QPDFObjectHandle adet = akis.getDict().getKey("/N");
    QPDFObjectHandle ilk = akis.getDict().getKey("/First");
    if (!adet.isInteger() || !ilk.isInteger() || sira < 0 || sira >= adet.getIntValue())
        return QPDFObjectHandle::newNull();
    const std::shared_ptr<Buffer> veri = akis.getStreamData(qpdf_dl_generalized);
    const std::string_view metin(reinterpret_cast<const char*>(veri->getBuffer()), veri->getSize());
    const long long baslangic = ilk.getIntValue();
    if (baslangic < 0 || static_cast<size_t>(baslangic) > metin.size()) return QPDFObjectHandle::newNull();
    // The head: a number and an offset per object, the offsets counted from /First.
    std::istringstream bas{std::string(metin.substr(0, static_cast<size_t>(baslangic)))};
    std::vector<std::pair<long long, long long>> ciftler(static_cast<size_t>(adet.getIntValue()));
    for (auto& [numara, ofset] : ciftler)
        if (!(bas >> numara >> ofset)) return QPDFObjectHandle::newNull();
    const auto [numara, ofset] = ciftler[static_cast<size_t>(sira)];
    const size_t kalan = metin.size() - static_cast<size_t>(baslangic);
    if (numara != no || ofset < 0 || static_cast<size_t>(ofset) > kalan) return QPDFObjectHandle::newNull();
    // The object ends where the next one starts.
    size_t son = kalan;
    for (const auto& cift : ciftler)
        if (cift.second > ofset && static_cast<size_t>(cift.second) < son) son = static_cast<size_t>(cift.second);
    return QPDFObjectHandle::parse(
        &okuyucu, std::string(metin.substr(static_cast<size_t>(baslangic + ofset), son - static_cast<size_t>(ofset))));
}

// The object the cross-reference data lists for `og`, or null when it lists none.
QPDFObjectHandle listelenen_nesne(QPDF& okuyucu, const CaprazVeri& capraz, QPDFObjectHandle ref) {
    if (!ref.isIndirect()) return QPDFObjectHandle::newNull();
    const auto giris = capraz.find(ref.getObjGen());
    if (giris == capraz.end()) return QPDFObjectHandle::newNull();
    if (giris->second.getType() == 1) return okuyucu.getObject(ref.getObjGen());
    if (giris->second.getType() != 2) return QPDFObjectHandle::newNull();
    return akistaki_nesne(okuyucu, giris->second.getObjStreamNumber(), giris->second.getObjStreamIndex(),
                          ref.getObjectID());
}

// The root of the page tree counts the pages written, and each of its kids is an
// object the cross-reference data lists. The kids are not resolved: that would parse
// every object stream that holds a page, as much work as a quarter of the save.
bool sayfa_agaci_saglam(QPDF& okuyucu, size_t sayfa_adedi) {
    const CaprazVeri capraz = okuyucu.getXRefTable();
    QPDFObjectHandle katalog = listelenen_nesne(okuyucu, capraz, okuyucu.getTrailer().getKey("/Root"));
    if (!katalog.isDictionary()) return false;
    QPDFObjectHandle kok = listelenen_nesne(okuyucu, capraz, katalog.getKey("/Pages"));
    if (!kok.isDictionary()) return false;
    QPDFObjectHandle sayi = kok.getKey("/Count");
    QPDFObjectHandle cocuklar = kok.getKey("/Kids");
    if (!sayi.isInteger() || sayi.getIntValue() != static_cast<long long>(sayfa_adedi) || !cocuklar.isArray())
        return false;
    for (const QPDFObjectHandle& cocuk : cocuklar.aitems()) {
        if (!cocuk.isIndirect() || capraz.count(cocuk.getObjGen()) == 0) return false;
    }
    return cocuklar.getArrayNItems() > 0;
}

}  // namespace

[[noreturn]] void okuma_hatasi(const std::u16string& yol, const std::exception& e) {
    const auto* qpdf_hatasi = dynamic_cast<const QPDFExc*>(&e);
    if (qpdf_hatasi != nullptr && qpdf_hatasi->getErrorCode() == qpdf_e_password)
        throw Hata(tirnakli(yol) + " şifreli olduğu için açılamadı.");
    bellek_yetmediyse_firlat(e);
    throw Hata(tirnakli(yol) + " okunamadı. Dosya bozuk veya PDF değil.");
}

void yazilani_denetle(const std::string& yol, size_t sayfa_adedi) {
    bool saglam = false;
    try {
        QPDF okuyucu;
        okuyucu.setSuppressWarnings(true);
        okuyucu.setAttemptRecovery(false);
        // Through positioned reads, not the library's stdio reader: a split checks
        // thousands of files, and each of its seeks and tells would be a system call.
        const std::shared_ptr<InputSource> kaynak = okuma_kaynagi(genislet(yol));
        if (!kaynak) throw std::runtime_error("okunamadı");
        okuyucu.processInputSource(kaynak);
        // Warnings are not counted: an odd name of the input (a stray '#') is written
        // back as it came and warns again, in a file every reader opens.
        saglam = sayfa_agaci_saglam(okuyucu, sayfa_adedi);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        bellek_yetmediyse_firlat(e);
    }
    if (!saglam) throw std::runtime_error("yazılan dosya yeniden açılamadı.");
}

Ilerleme::~Ilerleme() = default;

void Ilerleme::reportProgress(int yuzde) {
    rapor->iptal_denetle();
    // The hair keeps, say, 1/3 + 2/3 from truncating to 99.
    rapor->bildir((yuzde * aralik) / 100.0 + taban + 1e-9);
}

namespace {

// The source of the input at `yol`. A file that cannot be opened is unreadable, with
// the cause where it is not the file's: no permission to read it, no descriptor left
// (another program's fault), no memory. A FIFO or a device would hold the job in its
// open for good, and a folder is no PDF: both are refused as unreadable.
std::shared_ptr<OkumaKaynagi> girdi_kaynagi(const std::u16string& yol) {
    platform::SistemHatasi neden;
    std::shared_ptr<OkumaKaynagi> kaynak = okuma_kaynagi(yol, &neden);
    if (kaynak) return kaynak;
    switch (neden.tur) {
        case platform::SistemHatasiTuru::izin_yok:
            throw Hata(tirnakli(yol) + " okunamadı. Dosyayı okuma izniniz yok.");
        case platform::SistemHatasiTuru::cok_dosya_acik:
            throw Hata(tirnakli(yol) + " açılamadı. " + sistem_hatasi_cumlesi(neden));
        case platform::SistemHatasiTuru::bellek_yetmedi: throw std::bad_alloc();
        default: throw Hata(tirnakli(yol) + " okunamadı. Dosya bozuk veya PDF değil.");
    }
}

// belge_ac through `kaynak`, with the page tree read under the cancel check when the
// job can be cancelled. A file cut while it is read gives its change sentence, not one
// about damage.
std::unique_ptr<QPDF> kaynaktan_ac(const std::u16string& yol, const std::shared_ptr<OkumaKaynagi>& kaynak,
                                   const Rapor& rapor) {
    auto belge = std::make_unique<QPDF>();
    belge->setSuppressWarnings(true);
    size_t sayfa_adedi = 0;
    try {
        belge->processInputSource(kaynak);
        if (rapor.iptal != nullptr) sayfa_agacini_oku(*belge, rapor);
        sayfa_adedi = belge->getAllPages().size();
        uyarilarda_bellek_yetmediyse_firlat(*belge);
        sayfa_sayisini_duzelt(*belge, sayfa_adedi);
    } catch (const Hata&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        kaynak->degismedigini_denetle();
        okuma_hatasi(yol, e);
    }
    // The repair of a file cut short may find no page.
    kaynak->degismedigini_denetle();
    if (sayfa_adedi == 0) throw Hata(tirnakli(yol) + " içinde sayfa yok.");
    return belge;
}

}  // namespace

std::unique_ptr<QPDF> belge_ac(const std::u16string& yol) {
    return kaynaktan_ac(yol, girdi_kaynagi(yol), Rapor{});
}

int32_t sayfa_sayisi(const std::u16string& yol) {
    return static_cast<int32_t>(belge_ac(yol)->getAllPages().size());
}

Girdiler::Girdiler() = default;
Girdiler::~Girdiler() = default;

std::unique_ptr<QPDF> Girdiler::ac(const std::u16string& yol, const Rapor& rapor) {
    std::shared_ptr<OkumaKaynagi> kaynak = girdi_kaynagi(yol);
    std::unique_ptr<QPDF> belge = kaynaktan_ac(yol, kaynak, rapor);
    kaynaklar_.push_back(std::move(kaynak));
    return belge;
}

void Girdiler::denetle() const {
    for (const auto& kaynak : kaynaklar_) kaynak->degismedigini_denetle();
}

namespace {

// What a save throws: the system's failures as their sentences (kaydedilemedi, thrown
// where they are met), tov::Iptal and std::bad_alloc as they are; a failure of any
// kind while an input changed under it gives that input's change sentence. A failure
// of the library while it writes is the document's own damage and passes on, for the
// caller's okurken to word as the file's sentence; one that says memory ran out
// becomes std::bad_alloc. One after a cancel is the cancel: the library words a
// tov::Iptal thrown inside it as its own failure, and the user asked for the stop.
template <typename Is>
void kayit_hatalariyla(const Rapor& rapor, const Girdiler& okunanlar, Is&& is) {
    try {
        is();
    } catch (const Iptal&) {
        throw;
    } catch (const Hata&) {
        okunanlar.denetle();
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        rapor.iptal_denetle();
        okunanlar.denetle();
        bellek_yetmediyse_firlat(e);
        throw;
    }
}

// A name that could not be given: taken meanwhile (the output's own sentence), or
// refused by the system for a cause of its own.
[[noreturn]] void adlandirilamadi(const platform::KayitDosyasi& dosya, const std::u16string& cikti) {
    if (dosya.hata().tur == platform::SistemHatasiTuru::ad_dolu)
        throw Hata("Dosya kaydedilemedi (" + dosya_adi(cikti) + ").");
    kaydedilemedi(dosya.hata());
}

// Writes the document into the opened file and checks what was written; `esitlesin`
// false leaves the bytes with the system for a sync of many files at once.
void yaz_ve_denetle(QPDF& belge, platform::KayitDosyasi& dosya, Rapor& rapor, double taban, double aralik,
                    bool en_iyi, const AraBoru& ara_boru, bool esitlesin) {
    const size_t sayfa_adedi = belge.getAllPages().size();
    DosyaBorusu boru(dosya);
    try {
        yaz(belge, boru, rapor, taban, aralik, en_iyi, ara_boru);
    } catch (const Hata&) {
        throw;
    } catch (const std::exception&) {
        // The file's failure wins over whatever the writer made of it.
        if (dosya.hata().tur != platform::SistemHatasiTuru::yok) kaydedilemedi(dosya.hata());
        throw;
    }
    // The sync and the check take a tenth of a second or more on a large file.
    rapor.iptal_denetle();
    if (!(esitlesin ? dosya.bitir() : dosya.sisteme_ver())) kaydedilemedi(dosya.hata());
    rapor.iptal_denetle();
    try {
        yazilani_denetle(dosya.okuma_yolu(), sayfa_adedi);
    } catch (const std::runtime_error& e) {
        throw Hata(std::string("Dosya kaydedilemedi: ") + e.what());  // the check's own text
    }
    rapor.iptal_denetle();
}

// Every single save: the file is named only once written, on the disk and checked,
// and its folder is synced after.
void dosyaya_kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban,
                    double aralik, bool en_iyi, const AraBoru& ara_boru, const Girdiler& okunanlar) {
    const std::string hedef = daralt(cikti);
    GucluKayit guclu(en_iyi);
    // Given up on the way out of this function, it leaves nothing behind.
    platform::KayitDosyasi dosya;
    kayit_hatalariyla(rapor, okunanlar, [&] {
        if (!dosya.ac(hedef)) kaydedilemedi(dosya.hata());
        yaz_ve_denetle(belge, dosya, rapor, taban, aralik, en_iyi, ara_boru, true);
    });
    // What was read while writing is what was opened, or the output is not named.
    okunanlar.denetle();
    if (!dosya.adlandir()) adlandirilamadi(dosya, cikti);
    platform::SistemHatasi hata;
    if (!platform::klasoru_esitle(dosya.klasor(), hata)) {
        // A success that a power cut may undo is not reported as one.
        platform::dosya_sil(hedef);
        kaydedilemedi(hata);
    }
}

}  // namespace

void kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik,
            bool en_iyi) {
    const Girdiler hic;
    dosyaya_kaydet(belge, cikti, rapor, taban, aralik, en_iyi, nullptr, hic);
}

void kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik,
            bool en_iyi, const Girdiler& okunanlar) {
    dosyaya_kaydet(belge, cikti, rapor, taban, aralik, en_iyi, nullptr, okunanlar);
}

void kaydet(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik,
            bool en_iyi, const AraBoru& ara_boru) {
    const Girdiler hic;
    dosyaya_kaydet(belge, cikti, rapor, taban, aralik, en_iyi, ara_boru, hic);
}

void yazmayi_dene(QPDF& belge, Rapor& rapor) {
    Pl_Discard hic;
    yaz(belge, hic, rapor, 0.0, 0.0, false, nullptr);
}

TopluKayit::TopluKayit(const Girdiler& okunanlar, const std::u16string& yeni_klasor)
    : okunanlar_(okunanlar), yeni_klasor_(daralt(yeni_klasor)) {}
// Files of a failed or cancelled batch are given up without waiting for them.
TopluKayit::~TopluKayit() { platform::KayitDosyasi::arkada_birak(std::move(bekleyenler_)); }

void TopluKayit::klasoru_yap() {
    if (yeni_klasor_.empty() || klasor_yapildi_) return;
    // Exclusively: a folder that appeared since its name was chosen is someone else's.
    if (!platform::yeni_klasor(yeni_klasor_)) throw Hata("Çıktı klasörü oluşturulamadı.");
    klasor_yapildi_ = true;
}

void TopluKayit::geri_al() {
    // The unnamed files first: on the ".tmp" way they are in the folder.
    platform::KayitDosyasi::arkada_birak(std::move(bekleyenler_));
    bekleyenler_.clear();
    for (const auto& yol : adlandirilanlar_) platform::dosya_sil(daralt(yol));
    adlandirilanlar_.clear();
    if (klasor_yapildi_) platform::bos_klasoru_sil(yeni_klasor_);
}

void TopluKayit::ekle(QPDF& belge, const std::u16string& cikti, Rapor& rapor, double taban, double aralik) {
    if (bekleyenler_.size() >= TOPLU_KAYIT_SINIRI) grubu_adlandir(rapor);
    kayit_hatalariyla(rapor, okunanlar_, [&] {
        const std::string hedef = daralt(cikti);
        const std::string bekleme =
            yeni_klasor_.empty() || klasor_yapildi_ ? "" : platform::ust_klasor(yeni_klasor_);
        auto dosya = std::make_unique<platform::KayitDosyasi>();
        if (!dosya->ac(hedef, bekleme)) {
            if (bekleme.empty()) kaydedilemedi(dosya->hata());
            // No unnamed files there (the ".tmp" way writes in the folder itself), or
            // the folder above refuses: the folder is made now, or says why not.
            klasoru_yap();
            dosya = std::make_unique<platform::KayitDosyasi>();
            if (!dosya->ac(hedef)) kaydedilemedi(dosya->hata());
        }
        yaz_ve_denetle(belge, *dosya, rapor, taban, aralik, false, nullptr, false);
        bekleyenler_.push_back(std::move(dosya));
        bekleyen_adlar_.push_back(cikti);
    });
}

void TopluKayit::grubu_adlandir(const Rapor& rapor) {
    if (bekleyenler_.empty()) return;
    rapor.iptal_denetle();  // a cancelled batch is never synced nor named
    okunanlar_.denetle();
    std::set<std::string> klasorler;
    for (const auto& dosya : bekleyenler_) klasorler.insert(dosya->bekleme());
    platform::SistemHatasi hata;
    for (const auto& klasor : klasorler) {
        if (!platform::dosya_sistemini_esitle(klasor, hata, rapor.iptal)) {
            rapor.iptal_denetle();  // the wait was given up
            kaydedilemedi(hata);
        }
    }
    klasoru_yap();
    for (size_t i = 0; i < bekleyenler_.size(); ++i) {
        bekleyenler_[i]->esitlendi();
        if (!bekleyenler_[i]->adlandir()) adlandirilamadi(*bekleyenler_[i], bekleyen_adlar_[i]);
        adlandirilanlar_.push_back(bekleyen_adlar_[i]);
        bekleyenler_[i].reset();  // its descriptor goes now, not with the batch
    }
    bekleyenler_.clear();
    bekleyen_adlar_.clear();
}

void TopluKayit::bitir(const Rapor& rapor) {
    grubu_adlandir(rapor);
    klasorleri_esitle(adlandirilanlar_);
}

void klasorleri_esitle(const std::vector<std::u16string>& ciktilar) {
    std::set<std::string> klasorler;
    for (const auto& cikti : ciktilar) {
        const std::string klasor = platform::ust_klasor(daralt(cikti));
        klasorler.insert(platform::ust_klasor(klasor));
        klasorler.insert(klasor);
    }
    platform::SistemHatasi hata;
    for (const auto& klasor : klasorler)
        if (!platform::klasoru_esitle(klasor, hata)) kaydedilemedi(hata);
}

}  // namespace tov
