// A save the system refuses: real failures (a read-only disk, a full one, a missing
// folder, a name too long, a folder without write permission, no descriptor left) and
// the ones only a disk can give, played at its flush. Each gives its Turkish sentence
// through the operations, on both ways a save takes, and leaves nothing behind. And an
// input the system will not open for a cause that is not the file's.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "ortak/dosya_sistemi_kancasi.h"
#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/surecler.h"
#include "tov/belge.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"

namespace {

using ortak::GeciciKlasor;

std::u16string g(const std::string& s) { return tov::genislet(s); }

constexpr char kAtla[] = "(atla)";

// Leaves the process `fazla` descriptors beyond those it holds; false where that
// cannot be done. Not under the sanitizers: their runtime opens files of its own while
// it checks a type, and reports a false error when it finds no descriptor.
bool tanimlayicilari_sinirla(int fazla) {
#ifdef __SANITIZE_ADDRESS__
    (void)fazla;
    return false;
#else
    const int bos = ::dup(0);
    if (bos < 0) return false;
    ::close(bos);
    const rlim_t sinir_degeri = static_cast<rlim_t>(bos) + static_cast<rlim_t>(fazla);
    const rlimit sinir{sinir_degeri, sinir_degeri};
    return ::setrlimit(RLIMIT_NOFILE, &sinir) == 0;
#endif
}

bool dosyaya_yaz(const char* yol, const std::string& metin) {
    std::ofstream f(yol);
    return static_cast<bool>(f << metin);
}

// In the child: a mount namespace of its own, so that a tmpfs mounted there is seen by
// nobody else and goes when the child ends. Root needs only the namespace; anyone else
// gets one inside a user namespace of their own, where the kernel allows that.
bool kendi_baglamalari() {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0) return false;
    } else {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!dosyaya_yaz("/proc/self/setgroups", "deny") ||
            !dosyaya_yaz("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
            !dosyaya_yaz("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool tmpfs_bagla(const std::string& klasor, unsigned long bayrak, const std::string& secenek) {
    std::filesystem::create_directory(klasor);
    return kendi_baglamalari() && ::mount("tmpfs", klasor.c_str(), "tmpfs", bayrak, secenek.c_str()) == 0;
}

// Becomes nobody when root, for whom no permission is ever missing.
bool izinlerle_calis() {
    return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setresgid(65534, 65534, 65534) == 0 &&
                                ::setresuid(65534, 65534, 65534) == 0);
}

// How the child makes the system refuse, before the save into `klasor`; false skips.
struct Ariza {
    const char* ad;
    std::function<bool(const GeciciKlasor& k, std::string& klasor, std::string& ad)> hazirla;
    const char* cumle;
};

const std::vector<Ariza>& arizalar() {
    static const std::vector<Ariza> hepsi = {
        {"salt okunur disk",
         [](const GeciciKlasor& k, std::string& klasor, std::string&) {
             klasor = k / "disk";
             return tmpfs_bagla(klasor, MS_RDONLY, "size=1m");
         },
         "Dosya kaydedilemedi: Disk yalnızca okunabilir. Başka bir klasöre kaydedin."},
        {"dolan disk",
         [](const GeciciKlasor& k, std::string& klasor, std::string&) {
             klasor = k / "disk";
             return tmpfs_bagla(klasor, 0, "size=64k");
         },
         "Dosya kaydedilemedi: Diskte yer kalmadı. Biraz yer açıp yeniden deneyin."},
        {"olmayan klasor",
         [](const GeciciKlasor& k, std::string& klasor, std::string&) {
             klasor = k / "silinmis";
             return true;
         },
         "Dosya kaydedilemedi: Kayıt klasörü bulunamadı. Başka bir klasör seçip yeniden deneyin."},
        {"cok uzun ad",
         [](const GeciciKlasor& k, std::string& klasor, std::string& ad) {
             klasor = k.yol();
             ad = std::string(300, 'u') + ".pdf";
             return true;
         },
         "Dosya kaydedilemedi: Dosyanın adı ya da yolu çok uzun. Daha kısa bir ad ya da klasör seçin."},
        // Root writes anywhere: it becomes nobody, after the input is open.
        {"yazma izni yok",
         [](const GeciciKlasor& k, std::string& klasor, std::string&) {
             klasor = k / "kilitli";
             std::filesystem::create_directory(klasor);
             ::chmod(klasor.c_str(), 0555);
             return izinlerle_calis();
         },
         "Dosya kaydedilemedi: Bu klasöre yazma izniniz yok. Başka bir klasöre kaydedin."},
        // One descriptor more, for the input: none for the output.
        {"tanimlayici kalmadi",
         [](const GeciciKlasor& k, std::string& klasor, std::string&) {
             klasor = k.yol();
             return tanimlayicilari_sinirla(1);
         },
         "Dosya kaydedilemedi: Açık dosya sayısı sınıra ulaştı. Birkaç programı kapatıp yeniden deneyin."},
    };
    return hepsi;
}

// The operations whose saves differ: one file (reorder), the split's batch.
struct Kayit {
    const char* ad;
    std::function<void(const std::string& girdi, const std::string& cikti)> calistir;
};

const Kayit kKayitlar[] = {
    {"sirala",
     [](const std::string& a, const std::string& b) {
         tov::Rapor r;
         tov::sayfalari_sirala(g(a), {1, 0}, g(b), r);
     }},
    {"bol",
     [](const std::string& a, const std::string& b) {
         tov::Rapor r;
         tov::bol(g(a), {{1}, {0}}, {g(b), g(b + ".2.pdf")}, r);
     }},
};

std::vector<std::string> icindekiler(const std::string& klasor) {
    std::vector<std::string> adlar;
    std::error_code hata;
    for (const auto& girdi : std::filesystem::directory_iterator(klasor, hata))
        adlar.push_back(girdi.path().filename().string());
    return adlar;
}

TEST(KayitHatasi, SistemReddedinceNedeninCumlesi) {
    for (const Ariza& ariza : arizalar()) {
        for (const Kayit& kayit : kKayitlar) {
            for (const bool adsiz : {true, false}) {
                SCOPED_TRACE(std::string(ariza.ad) + ", " + kayit.ad + (adsiz ? ", adsiz" : ", .tmp"));
                GeciciKlasor k;
                // The input lies apart, readable by anyone: the child may have become nobody.
                GeciciKlasor girdiler;
                const std::string girdi = girdiler / "a.pdf";
                ortak::gurultulu_pdf(girdi, 100'000, 2);
                ::chmod(girdiler.yol().c_str(), 0755);
                ::chmod(girdi.c_str(), 0644);
                const std::string cevap = ortak::cocukta([&]() -> std::string {
                    std::optional<ortak::AdsizDosyaYok> gecici_yolu;
                    if (!adsiz) gecici_yolu.emplace();
                    std::string klasor, ad = "b.pdf";
                    if (!ariza.hazirla(k, klasor, ad)) return kAtla;
                    const std::vector<std::string> once = icindekiler(klasor);
                    std::string cumle = ortak::hata_metni([&] { kayit.calistir(girdi, klasor + "/" + ad); });
                    if (icindekiler(klasor) != once) cumle += " (artık kaldı)";
                    return cumle;
                });
                if (cevap == kAtla) {
                    std::printf("atlandı: %s (bu makinede kurulamaz)\n", ariza.ad);
                    continue;
                }
                EXPECT_EQ(cevap, ariza.cumle);
                EXPECT_EQ(ortak::ingilizce_sozcuk(cevap), "");
            }
        }
    }
}

TEST(KayitHatasi, GirdiAcilamayinca) {
    struct Durum {
        const char* ad;
        std::function<bool()> hazirla;
        const char* cumle;
    };
    const Durum durumlar[] = {
        {"okuma izni yok", izinlerle_calis, "“a.pdf” okunamadı. Dosyayı okuma izniniz yok."},
        {"tanimlayici kalmadi",
         [] { return tanimlayicilari_sinirla(0); },
         "“a.pdf” açılamadı. Açık dosya sayısı sınıra ulaştı. Birkaç programı kapatıp yeniden deneyin."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {100});
        ::chmod(k.yol().c_str(), 0755);
        ::chmod((k / "a.pdf").c_str(), 0);
        const std::string cevap = ortak::cocukta([&]() -> std::string {
            if (!d.hazirla()) return kAtla;
            return ortak::hata_metni([&] { tov::sayfa_sayisi(g(k / "a.pdf")); });
        });
        if (cevap == kAtla) continue;
        EXPECT_EQ(cevap, d.cumle);
    }
}

// What a disk refuses only at the flush: the causes without a real fixture here, and one
// without a sentence of its own, which still carries no English.
TEST(KayitHatasi, DiskinEsitlemedeReddettigi) {
    struct Durum {
        int kod;
        std::string cumle;
    };
    const Durum durumlar[] = {
        {EDQUOT, "Dosya kaydedilemedi: Size ayrılan disk alanı doldu. Biraz yer açıp yeniden deneyin."},
        {EIO, "Dosya kaydedilemedi: Diske yazılırken bir aygıt hatası oldu. Diski denetleyip yeniden deneyin."},
        {ENFILE, "Dosya kaydedilemedi: Açık dosya sayısı sınıra ulaştı. Birkaç programı kapatıp yeniden deneyin."},
        {EXDEV, "Dosya kaydedilemedi: Sistem bir hata bildirdi (kod " + std::to_string(EXDEV) + "). Yeniden deneyin."},
    };
    for (const Durum& d : durumlar) {
        for (const bool adsiz : {true, false}) {
            SCOPED_TRACE(std::to_string(d.kod) + (adsiz ? ", adsiz" : ", .tmp"));
            GeciciKlasor k;
            ortak::ornek_pdf(k / "a.pdf", {100, 200});
            std::optional<ortak::AdsizDosyaYok> gecici_yolu;
            if (!adsiz) gecici_yolu.emplace();
            const ortak::DosyaEsitlenmez bozuk(d.kod);
            const std::string cumle = ortak::hata_metni([&] {
                tov::Rapor r;
                tov::sayfalari_sirala(g(k / "a.pdf"), {1, 0}, g(k / "b.pdf"), r);
            });
            EXPECT_EQ(cumle, d.cumle);
            EXPECT_EQ(ortak::ingilizce_sozcuk(cumle), "");
            EXPECT_EQ(icindekiler(k.yol()), std::vector<std::string>{"a.pdf"});
        }
    }
}

}  // namespace
