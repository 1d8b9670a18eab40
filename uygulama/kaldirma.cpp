/*
 * Uninstalls in two stages: kaldirma_plani only reads the disk and turns a KaldirmaOrtami into an
 * ordered list of paths, then kaldirma_kipi, once the user has agreed, hands that list entry by
 * entry to ortam.sil. Contents come before the folder that holds them, because a folder can go
 * only when it is empty. A file test that ends in an error counts as a no, so a path that can't be
 * examined stays. Both stages add their reasons to birakilanlar, which ends up in the one closing
 * message.
 */
#include "uygulama/kaldirma.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/masaustu/ileti_kutusu.h"
#include "platform/masaustu/kullanici.h"
#include "platform/dosyalar/program_klasoru.h"
#include "tov/metin.h"

namespace fs = std::filesystem;

namespace {

constexpr const char16_t* kBaslik = u"PDF Tovuske";
constexpr const char* kProgramAdi = "pdf-tovuske";

// What the install rules (uygulama/CMakeLists.txt, platform/pdf_motoru/cizici/CMakeLists.txt) put in
// place besides the executable and the marker: in the program's folder, and under PREFIX.
constexpr const char* kKlasordekiler[] = {"pdf-tovuske-cizici"};
// Relative to PREFIX, like kPaylasilanlar, while kKlasordekiler holds bare names inside the
// program's folder.
constexpr const char* kBaglanti = "bin/pdf-tovuske";
constexpr const char* kPaylasilanlar[] = {
    "share/applications/pdf-tovuske.desktop",
    "share/icons/hicolor/scalable/apps/pdf-tovuske.svg",
};

// Folders of the system that no program folder may be, nor lie above.
constexpr const char* kSistemKlasorleri[] = {
    "/",      "/bin", "/boot", "/dev",  "/etc", "/home",      "/lib",       "/lib64",
    "/media", "/mnt", "/opt",  "/proc", "/root", "/run",      "/sbin",      "/srv",
    "/sys",   "/tmp", "/usr",  "/var",  "/usr/lib", "/usr/local", "/usr/local/lib",
};

std::string tirnakla(const std::string& yol) { return "“" + yol + "”"; }

// a is b or a folder above b.
bool ustunde_mi(const fs::path& a, const fs::path& b) {
    // Compares whole components, not characters: "/home/al" is not above "/home/ali", although it
    // is a prefix of the text.
    auto ai = a.begin(), bi = b.begin();
    for (; ai != a.end(); ++ai, ++bi) {
        // A trailing slash gives a path an empty last component, so "/home/u/" still counts as
        // above "/home/u" and "/home/u/x".
        if (bi == b.end() || *ai != *bi) return ai->empty() && std::next(ai) == a.end();
    }
    return true;
}

bool duz_dosya_mi(const fs::path& yol) {
    // symlink_status does not follow links, so a link to a regular file is refused, as is a
    // missing path.
    std::error_code h;
    return fs::symlink_status(yol, h).type() == fs::file_type::regular;
}

bool isaret_dogru_mu(const KaldirmaOrtami& ortam, const fs::path& isaret) {
    if (!duz_dosya_mi(isaret) || !ortam.kullanicinin_mi(isaret.string())) return false;
    // Read in binary and compared whole: one extra byte or a missing final newline fails, and so
    // does a file that can't be opened, since it reads as empty.
    std::ifstream dosya(isaret, std::ios::binary);
    const std::string metin((std::istreambuf_iterator<char>(dosya)), std::istreambuf_iterator<char>());
    return metin == kIsaretMetni;
}

// Why the folder is not the program's own install folder; empty when it is.
std::string kurulum_klasoru_degil(const KaldirmaOrtami& ortam, const fs::path& klasor) {
    const std::string neden = tirnakla(klasor.string()) + " bir kurulum klasörü olmadığı için silinmedi.";
    std::error_code h;
    // canonical also fails for a folder that does not exist; the error code turns that into a
    // refusal instead of an exception.
    if (!klasor.is_absolute() || fs::canonical(klasor, h) != klasor || h) return neden;
    if (klasor.filename() != kProgramAdi || klasor.parent_path().filename() != "lib") return neden;
    for (const char* sistem : kSistemKlasorleri)
        if (ustunde_mi(klasor, sistem)) return neden;
    for (const auto& korunan : ortam.korunan_klasorler)
        if (ustunde_mi(klasor, fs::path(korunan).lexically_normal())) return neden;
    if (!ortam.kullanicinin_mi(klasor.string())) return neden;
    if (!isaret_dogru_mu(ortam, klasor / kKurulumIsareti)) return neden;
    return {};
}

}  // namespace

KaldirmaPlani kaldirma_plani(const KaldirmaOrtami& ortam) {
    KaldirmaPlani plan;
    std::error_code h;
    // Settings are planned before the folder is judged, so they go even when the program itself
    // stays. Missing ones are skipped and never reported as failures. The given order is kept, so
    // a settings file must be listed before its folder.
    for (const auto& ayar : ortam.ayar_dosyalari)
        if (fs::exists(fs::symlink_status(ayar, h)) && ortam.kullanicinin_mi(ayar))
            plan.silinecekler.push_back(ayar);

    const fs::path program(ortam.program_yolu);
    const fs::path klasor = program.parent_path();
    if (const std::string neden = kurulum_klasoru_degil(ortam, klasor); !neden.empty()) {
        plan.birakilanlar.push_back(neden);
        return plan;
    }
    // From "/home/u/.local/lib/pdf-tovuske" two steps up give "/home/u/.local", so the link looked
    // for is "/home/u/.local/bin/pdf-tovuske".
    const fs::path onek = klasor.parent_path().parent_path();
    const fs::path baglanti = onek / kBaglanti;
    if (fs::is_symlink(fs::symlink_status(baglanti, h)) && fs::canonical(baglanti, h) == program &&
        ortam.kullanicinin_mi(baglanti.string()))
        plan.silinecekler.push_back(baglanti.string());
    for (const char* paylasilan : kPaylasilanlar) {
        const fs::path yol = onek / paylasilan;
        if (duz_dosya_mi(yol) && ortam.kullanicinin_mi(yol.string())) plan.silinecekler.push_back(yol.string());
    }
    for (const char* ad : kKlasordekiler) {
        const fs::path yol = klasor / ad;
        if (duz_dosya_mi(yol) && ortam.kullanicinin_mi(yol.string())) plan.silinecekler.push_back(yol.string());
    }
    if (duz_dosya_mi(program)) plan.silinecekler.push_back(program.string());
    // Needs no test of its own, since kurulum_klasoru_degil has already checked the marker.
    plan.silinecekler.push_back((klasor / kKurulumIsareti).string());
    plan.program_klasoru = klasor.string();
    plan.silinecekler.push_back(plan.program_klasoru);
    return plan;
}

int kaldirma_kipi(const KaldirmaOrtami& ortam) {
    using platform::IletiTuru;
    if (ortam.yonetici) {
        platform::ileti_goster(nullptr, IletiTuru::hata, kBaslik,
                               u"PDF Tovuske yönetici (root) hesabıyla kaldırılamaz. "
                               u"Kendi kullanıcınla yeniden dene.");
        // The only nonzero exit code: declining the question and failed deletions both return 0.
        return 1;
    }
    if (!platform::ileti_goster(nullptr, IletiTuru::soru, kBaslik,
                                u"PDF Tovuske kaldırılsın mı?\n\nKaydettiğin PDF'lere dokunulmaz."))
        return 0;

    KaldirmaPlani plan = kaldirma_plani(ortam);
    bool program_silindi = false, ayar_silindi = false;
    // A failed deletion does not stop the loop; the remaining paths are still tried.
    for (const auto& yol : plan.silinecekler) {
        if (ortam.sil(yol)) {
            program_silindi = program_silindi || yol == ortam.program_yolu;
            for (const auto& ayar : ortam.ayar_dosyalari) ayar_silindi = ayar_silindi || yol == ayar;
            continue;
        }
        if (yol == plan.program_klasoru)
            plan.birakilanlar.push_back(tirnakla(yol) + " içinde başka dosyalar olduğu için silinmedi.");
        else
            plan.birakilanlar.push_back(tirnakla(yol) + " silinemedi.");
    }
    // The first line says what was done, not what was asked.
    std::string metin = program_silindi ? "PDF Tovuske kaldırıldı."
                        : ayar_silindi  ? "PDF Tovuske'nin ayarları silindi; programın kendisi kaldırılmadı."
                                        : "Hiçbir şey silinmedi; PDF Tovuske kaldırılmadı.";
    for (std::size_t i = 0; i < plan.birakilanlar.size(); ++i)
        metin += (i == 0 ? "\n\n" : "\n") + plan.birakilanlar[i];
    platform::ileti_goster(nullptr, IletiTuru::bilgi, kBaslik, tov::genislet(metin));
    return 0;
}

KaldirmaOrtami kaldirma_ortami(std::vector<std::string> ayar_dosyalari) {
    KaldirmaOrtami ortam;
    ortam.program_yolu = platform::program_yolu();
    ortam.ayar_dosyalari = std::move(ayar_dosyalari);
    ortam.yonetici = platform::yonetici_mi();
    ortam.korunan_klasorler = platform::kullanici_klasorleri();
    ortam.kullanicinin_mi = platform::kullanicinin_mi;
    // In-process, no shell: std::filesystem::remove takes a file, a link (not its target)
    // or an empty folder, never a tree.
    ortam.sil = [](const std::string& yol) {
        std::error_code h;
        fs::remove(yol, h);
        // The return value of remove is ignored because it is false for a path that was already
        // missing, which counts as gone here.
        return !h && !fs::exists(fs::symlink_status(yol, h));
    };
    return ortam;
}
