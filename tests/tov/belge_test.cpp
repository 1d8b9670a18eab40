// Opening and safe saving: the sentences the user sees, what is left on disk, and
// the progress a save reports.
#include "tov/belge.h"

#include <gtest/gtest.h>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

#include "ortak/beklemeden.h"
#include "ortak/dosya_sistemi_kancasi.h"
#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/surecler.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sistem.h"

namespace {

using ortak::GeciciKlasor;
using ortak::gurultulu_pdf;
using ortak::hata_metni;

std::u16string g(const std::string& s) { return tov::genislet(s); }

// The names in a folder, sorted.
std::vector<std::string> icindekiler(const std::string& klasor) {
    std::vector<std::string> adlar;
    for (const auto& girdi : std::filesystem::directory_iterator(klasor))
        adlar.push_back(girdi.path().filename().string());
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

// Each save test runs both ways a save may take: the unnamed file of this machine's
// file system, and the ".tmp" file of one without unnamed files (vfat), played.
struct KayitYolu {
    const char* ad;
    bool adsiz;
};
constexpr KayitYolu kKayitYollari[] = {{"adsiz", true}, {"gecici", false}};

// Plays a file system without unnamed files while it lives, on the ".tmp" way.
class Yolda {
public:
    explicit Yolda(const KayitYolu& yol) {
        if (!yol.adsiz) kanca_.emplace();
    }

private:
    std::optional<ortak::AdsizDosyaYok> kanca_;
};

tov::Rapor sessiz_rapor() { return tov::Rapor{}; }

// ---- opening ------------------------------------------------------------

TEST(BelgeAc, AcilamayanDosyalarinCumleleri) {
    GeciciKlasor k;
    ortak::dosya_yaz(k / "rapor.pdf", "Bu bir PDF değil.\n");
    ortak::sifreli_ornek_pdf(k / "Ödev şifreli.pdf", {100}, "gizli");
    {
        QPDF bos;
        bos.emptyPDF();
        ortak::belge_yaz(bos, k / "bos.pdf");
    }
    struct Durum {
        std::string ad;
        std::string cumle;
    };
    const Durum durumlar[] = {
        {"rapor.pdf", "“rapor.pdf” okunamadı. Dosya bozuk veya PDF değil."},
        {"Ödev şifreli.pdf", "“Ödev şifreli.pdf” şifreli olduğu için açılamadı."},
        {"bos.pdf", "“bos.pdf” içinde sayfa yok."},
        {"yok.pdf", "“yok.pdf” okunamadı. Dosya bozuk veya PDF değil."},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(hata_metni([&] { tov::belge_ac(g(k / d.ad)); }), d.cumle) << d.ad;
        EXPECT_EQ(hata_metni([&] { tov::sayfa_sayisi(g(k / d.ad)); }), d.cumle) << d.ad;
    }
}

// A FIFO or a folder named like a PDF never holds the job in its open.
TEST(BelgeAc, DosyaOlmayanYollarBeklemez) {
    GeciciKlasor k;
    const std::string boru = k / "boru.pdf";
    ASSERT_EQ(::mkfifo(boru.c_str(), 0600), 0);
    std::filesystem::create_directory(k / "klasor.pdf");
    for (const std::string& yol : {boru, k / "klasor.pdf"}) {
        std::string metin;
        ortak::beklemeden_calistir(boru, [&] { metin = hata_metni([&] { tov::belge_ac(g(yol)); }); });
        EXPECT_EQ(metin, "“" + tov::dosya_adi(g(yol)) + "” okunamadı. Dosya bozuk veya PDF değil.") << yol;
    }
}

TEST(BelgeAc, SayfaSayisi) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", std::vector<double>(12, 300));
    EXPECT_EQ(tov::sayfa_sayisi(g(k / "a.pdf")), 12);
}

TEST(BelgeAc, BosKullaniciSifresiAcilirVeKayitAyniSifreliKalir) {
    GeciciKlasor k;
    ortak::sifreli_ornek_pdf(k / "s.pdf", {100, 200}, "");
    auto belge = tov::belge_ac(g(k / "s.pdf"));
    auto rapor = sessiz_rapor();
    tov::kaydet(*belge, g(k / "c.pdf"), rapor, 0.0, 1.0, false);

    struct Sifreleme {
        int R = 0, P = 0, V = 0;
        QPDF::encryption_method_e akis{}, dizgi{}, dosya{};
        bool var = false;
    };
    auto sifrelemesi = [](const std::string& yol) {
        QPDF belge;
        belge.processFile(yol.c_str());
        Sifreleme s;
        s.var = belge.isEncrypted(s.R, s.P, s.V, s.akis, s.dizgi, s.dosya);
        return s;
    };
    const Sifreleme girdi = sifrelemesi(k / "s.pdf"), cikti = sifrelemesi(k / "c.pdf");
    ASSERT_TRUE(cikti.var);
    EXPECT_EQ(cikti.R, girdi.R);
    EXPECT_EQ(cikti.P, girdi.P);
    EXPECT_EQ(cikti.V, girdi.V);
    EXPECT_EQ(cikti.akis, QPDF::e_aesv3);
    EXPECT_EQ(cikti.dizgi, QPDF::e_aesv3);
    EXPECT_EQ(ortak::sayfa_genislikleri(k / "c.pdf"), (std::vector<double>{100, 200}));
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "c.pdf"));
}

// ---- the check before the name ---------------------------------------------
// The written file is judged by its cross-reference data and page tree, read alone
// from the object stream that holds them or from the file: each damage that a
// reader would trip on is refused, a sound file passes.
TEST(YazilaniDenetle, SayfaAgaciVeCaprazVeri) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "duz.pdf", {100, 200});  // no object streams
    auto belge = tov::belge_ac(g(k / "duz.pdf"));
    auto rapor = sessiz_rapor();
    tov::kaydet(*belge, g(k / "akisli.pdf"), rapor, 0.0, 1.0, false);
    const std::string akisli = ortak::dosya_oku(k / "akisli.pdf");
    ASSERT_NE(akisli.find("/ObjStm"), std::string::npos);
    // The middle of the first object stream's compressed data.
    std::string bozuk_akis = akisli;
    const size_t veri = bozuk_akis.find("stream", bozuk_akis.find("/ObjStm")) + 12;
    for (size_t i = veri; i < veri + 8; ++i) bozuk_akis[i] = static_cast<char>(bozuk_akis[i] ^ 0x5a);
    const auto degistir = [](std::string metin, const std::string& eski, const std::string& yeni) {
        const size_t yer = metin.find(eski);
        EXPECT_NE(yer, std::string::npos) << eski;
        return yer == std::string::npos ? metin : metin.replace(yer, eski.size(), yeni);
    };
    const std::string duz = ortak::dosya_oku(k / "duz.pdf");
    struct Durum {
        const char* ad;
        std::string baytlar;
        size_t sayfa_adedi;
        bool saglam;
    };
    const Durum durumlar[] = {
        {"nesne akisli", akisli, 2, true},
        {"nesne akisli, sayi tutmaz", akisli, 3, false},
        {"nesne akisi bozuk", bozuk_akis, 2, false},
        {"duz", duz, 2, true},
        {"duz, sayi tutmaz", duz, 1, false},
        {"listelenmeyen cocuk", degistir(duz, "4 0 R ] /Type /Pages", "9 0 R ] /Type /Pages"), 2, false},
        {"listelenmeyen sayfa agaci", degistir(duz, "/Pages 2 0 R", "/Pages 9 0 R"), 2, false},
        {"yarim dosya", duz.substr(0, duz.size() / 2), 2, false},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ortak::dosya_yaz(k / "d.pdf", d.baytlar);
        std::string sonuc = "(hata yok)";
        try {
            tov::yazilani_denetle(k / "d.pdf", d.sayfa_adedi);
        } catch (const std::runtime_error& e) {
            sonuc = e.what();
        }
        EXPECT_EQ(sonuc, d.saglam ? "(hata yok)" : "yazılan dosya yeniden açılamadı.");
    }
}

// ---- saving -------------------------------------------------------------

TEST(Kaydet, GeciciKalmazIlerleme100Biter) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {100, 200, 300});
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        std::vector<int32_t> yuzdeler;
        tov::Rapor rapor;
        rapor.ilerleme = [&](int32_t p) { yuzdeler.push_back(p); };
        tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
        EXPECT_EQ(ortak::sayfa_genislikleri(k / "b.pdf"), (std::vector<double>{100, 200, 300})) << yol.ad;
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf", "b.pdf"})) << yol.ad;
        ASSERT_FALSE(yuzdeler.empty());
        EXPECT_EQ(yuzdeler.back(), 100);
        EXPECT_TRUE(std::is_sorted(yuzdeler.begin(), yuzdeler.end()));
        EXPECT_TRUE(ortak::qpdf_denetimi(k / "b.pdf")) << yol.ad;
    }
}

// A file that took the output's name meanwhile (another program's, a second
// instance's) is kept on the unnamed way, and so is a link there, never followed; the
// ".tmp" way replaces a file as it always did.
TEST(Kaydet, VarOlanAd) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {100, 200});
        ortak::dosya_yaz(k / "b.pdf", "eski");
        ortak::dosya_yaz(k / "kurban", "dokunma");
        std::filesystem::create_symlink(k / "kurban", k / "bag.pdf");
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        auto rapor = sessiz_rapor();
        if (yol.adsiz) {
            EXPECT_EQ(hata_metni([&] { tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false); }),
                      "Dosya kaydedilemedi (b.pdf).");
            EXPECT_EQ(ortak::dosya_oku(k / "b.pdf"), "eski");
            EXPECT_EQ(hata_metni([&] { tov::kaydet(*belge, g(k / "bag.pdf"), rapor, 0.0, 1.0, false); }),
                      "Dosya kaydedilemedi (bag.pdf).");
            EXPECT_TRUE(std::filesystem::is_symlink(k / "bag.pdf"));
            EXPECT_EQ(ortak::dosya_oku(k / "kurban"), "dokunma");
        } else {
            tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
            EXPECT_EQ(ortak::sayfa_genislikleri(k / "b.pdf"), (std::vector<double>{100, 200}));
        }
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf", "b.pdf", "bag.pdf", "kurban"}))
            << yol.ad;
    }
}

// The content line of page 0 hex-coded, and run-length coded as one literal run.
std::string onaltilik(const std::string& veri) {
    const char* rakam = "0123456789abcdef";
    std::string sonuc;
    for (unsigned char c : veri) {
        sonuc += rakam[c >> 4];
        sonuc += rakam[c & 15];
    }
    return sonuc + ">";
}

std::string tek_parca_run_length(const std::string& veri) {
    return static_cast<char>(veri.size() - 1) + veri + static_cast<char>(128);
}

// An ordinary save decodes the generalized filters only (and deflates what it
// decoded), whatever the library's own default level is: an ASCIIHexDecode stream
// comes out deflated, a RunLengthDecode one as it was.
TEST(Kaydet, YalnizGenelSuzgeclerCozulur) {
    const std::string satir = "BT /F1 12 Tf 10 10 Td (" + ortak::sayfa_yazisi(0) + ") Tj ET";
    struct Durum {
        const char* suzgec;
        std::string veri;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"/ASCIIHexDecode", onaltilik(satir), "/FlateDecode"},
        {"/RunLengthDecode", tek_parca_run_length(satir), "/RunLengthDecode"},
    };
    for (const auto& d : durumlar) {
        GeciciKlasor k;
        auto kaynak = ortak::ornek_belge({100});
        QPDFObjectHandle sayfa = kaynak->getAllPages().at(0);
        sayfa.getKey("/Contents").replaceStreamData(d.veri, QPDFObjectHandle::newName(d.suzgec),
                                                    QPDFObjectHandle::newNull());
        // Written as it is: the test helper's writer would decode the filter away.
        const std::string girdi = k / "a.pdf";  // the writer keeps the pointer to the name
        QPDFWriter yazici(*kaynak, girdi.c_str());
        yazici.setDecodeLevel(qpdf_dl_none);
        yazici.setCompressStreams(false);
        yazici.write();

        auto belge = tov::belge_ac(g(girdi));
        tov::Rapor rapor;
        tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
        QPDF cikti;
        cikti.processFile((k / "b.pdf").c_str());
        QPDFObjectHandle cikan_sayfa = cikti.getAllPages().at(0);
        QPDFObjectHandle yazilan = cikan_sayfa.getKey("/Contents");
        EXPECT_TRUE(yazilan.getDict().getKey("/Filter").isNameAndEquals(d.beklenen))
            << d.suzgec << ": " << yazilan.getDict().unparse();
        const auto veri = yazilan.getStreamData(qpdf_dl_specialized);
        const std::string cozulmus(reinterpret_cast<const char*>(veri->getBuffer()), veri->getSize());
        EXPECT_EQ(cozulmus, satir) << d.suzgec;
    }
}

TEST(Kaydet, OlmayanKlasoreYazilamaz) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", {100});
    auto belge = tov::belge_ac(g(k / "a.pdf"));
    auto rapor = sessiz_rapor();
    const std::string metin =
        hata_metni([&] { tov::kaydet(*belge, g(k / "yok/b.pdf"), rapor, 0.0, 1.0, false); });
    EXPECT_EQ(metin.rfind("Dosya kaydedilemedi: ", 0), 0u) << metin;
    EXPECT_GT(metin.size(), std::string("Dosya kaydedilemedi: ").size());
    EXPECT_FALSE(std::filesystem::exists(k / "yok"));
}

// The ".tmp" way's name is created exclusively: a file or link already standing there
// is neither emptied, nor followed, nor deleted.
TEST(Kaydet, HazirBekleyenGeciciAdaDokunmaz) {
    ortak::AdsizDosyaYok gecici_yolu;
    GeciciKlasor k;
    ortak::ornek_pdf(k / "a.pdf", {100});
    ortak::dosya_yaz(k / "kurban", "dokunma");
    ortak::dosya_yaz(k / "dosya.pdf.tmp", "benim");
    std::filesystem::create_symlink(k / "kurban", k / "bag.pdf.tmp");
    auto belge = tov::belge_ac(g(k / "a.pdf"));
    auto rapor = sessiz_rapor();
    for (const char* ad : {"dosya.pdf", "bag.pdf"}) {
        const std::string metin =
            hata_metni([&] { tov::kaydet(*belge, g(k / ad), rapor, 0.0, 1.0, false); });
        EXPECT_EQ(metin.rfind("Dosya kaydedilemedi: ", 0), 0u) << metin;
        EXPECT_FALSE(std::filesystem::exists(k / ad));
    }
    EXPECT_EQ(ortak::dosya_oku(k / "dosya.pdf.tmp"), "benim");
    EXPECT_TRUE(std::filesystem::is_symlink(k / "bag.pdf.tmp"));
    EXPECT_EQ(ortak::dosya_oku(k / "kurban"), "dokunma");
}

TEST(Kaydet, YuzdeOtuzdaIptal) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", std::vector<double>(300, 200));
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        std::atomic<bool> iptal{false};
        int32_t son = -1;
        tov::Rapor rapor;
        rapor.iptal = &iptal;
        rapor.ilerleme = [&](int32_t p) {
            son = p;
            if (p >= 30) iptal = true;
        };
        try {
            tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
            ADD_FAILURE() << "iptal edilmedi";
        } catch (const tov::Iptal& i) {
            EXPECT_STREQ(i.what(), "İşlem iptal edildi.");
        }
        EXPECT_GE(son, 30);
        EXPECT_LT(son, 100);
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf"})) << yol.ad;
    }
}

// A process killed in the middle of a large save (the session ends, SIGKILL) leaves
// the folder exactly as it was on a file system with unnamed files: no output, no
// temporary file.
TEST(Kaydet, OldurulenKayitIzBirakmaz) {
    GeciciKlasor k;
    if (!ortak::adsiz_dosya_olur(k.yol().c_str())) GTEST_SKIP() << "no unnamed files here";
    gurultulu_pdf(k / "a.pdf", 200'000, 60);  // 12 MB: much of it is on the disk by 30 %
    const std::vector<std::string> once = icindekiler(k.yol());
    ASSERT_TRUE(ortak::yuzdede_oldurulur(30, [&](tov::Rapor& rapor) {
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
    }));
    EXPECT_EQ(icindekiler(k.yol()), once);
}

TEST(Kaydet, AdVerilemezseDosyaKalmaz) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {100});
        std::filesystem::create_directory(k / "klasör.pdf");
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        auto rapor = sessiz_rapor();
        EXPECT_EQ(hata_metni([&] { tov::kaydet(*belge, g(k / "klasör.pdf"), rapor, 0.0, 1.0, false); }),
                  "Dosya kaydedilemedi (klasör.pdf).");
        EXPECT_TRUE(std::filesystem::is_empty(k / "klasör.pdf"));
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf", "klasör.pdf"})) << yol.ad;
    }
}

// A folder that cannot be synced after the name is given makes the save a failure:
// a power cut could still take the name away. The name is taken back.
TEST(Kaydet, KlasorEsitlenemezse) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {100});
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        auto rapor = sessiz_rapor();
        ortak::KlasorEsitlenmez bozuk;
        EXPECT_EQ(hata_metni([&] { tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false); }),
                  "Dosya kaydedilemedi: Diske yazılırken bir aygıt hatası oldu. Diski denetleyip yeniden deneyin.");
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf"})) << yol.ad;
    }
}

// A writer that writes a broken file (here: only its first 100 bytes reach the
// disk) is caught by the check before the move: the old output stays, nothing else.
class IlkYuzBayt : public Pipeline {
public:
    explicit IlkYuzBayt(Pipeline& sonraki) : Pipeline("kesik", &sonraki) {}
    void write(unsigned char const* veri, size_t uzunluk) override {
        const size_t gecen = std::min(uzunluk, kalan_);
        getNext()->write(veri, gecen);
        kalan_ -= gecen;
    }
    void finish() override { getNext()->finish(); }

private:
    size_t kalan_ = 100;
};

TEST(Kaydet, BozukYazilanDosyaTasinmaz) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", {100, 200});
        ortak::dosya_yaz(k / "b.pdf", "eski");
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        auto rapor = sessiz_rapor();
        const tov::AraBoru kesen = [](Pipeline& dosya) { return std::make_unique<IlkYuzBayt>(dosya); };
        EXPECT_EQ(hata_metni([&] { tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false, kesen); }),
                  "Dosya kaydedilemedi: yazılan dosya yeniden açılamadı.");
        EXPECT_EQ(ortak::dosya_oku(k / "b.pdf"), "eski");
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf", "b.pdf"})) << yol.ad;
        tov::kaydet(*belge, g(k / "c.pdf"), rapor, 0.0, 1.0, false);
        EXPECT_EQ(tov::sayfa_sayisi(g(k / "c.pdf")), 2);
    }
}

// Between the writer and the file: raises the cancel flag with the first block it passes
// on and counts the blocks it is given.
class IlkBloktaIptal : public Pipeline {
public:
    IlkBloktaIptal(Pipeline& sonraki, std::atomic<bool>& iptal, int& bloklar)
        : Pipeline("iptal eden", &sonraki), iptal_(iptal), bloklar_(bloklar) {}
    void write(unsigned char const* veri, size_t uzunluk) override {
        iptal_ = true;
        ++bloklar_;
        getNext()->write(veri, uzunluk);
    }
    void finish() override { getNext()->finish(); }

private:
    std::atomic<bool>& iptal_;
    int& bloklar_;
};

// A cancel requested while the writer writes stops it at the very next block it hands
// the file, not at its next percent, and leaves nothing.
TEST(Kaydet, IptalYazicininSonrakiBlogundaDurur) {
    for (const auto& yol : kKayitYollari) {
        Yolda yolda(yol);
        GeciciKlasor k;
        ortak::ornek_pdf(k / "a.pdf", std::vector<double>(50, 200));
        auto belge = tov::belge_ac(g(k / "a.pdf"));
        std::atomic<bool> iptal{false};
        int bloklar = 0;
        tov::Rapor rapor;
        rapor.iptal = &iptal;
        const tov::AraBoru iptal_eden = [&](Pipeline& dosya) {
            return std::make_unique<IlkBloktaIptal>(dosya, iptal, bloklar);
        };
        EXPECT_THROW(tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false, iptal_eden), tov::Iptal)
            << yol.ad;
        EXPECT_EQ(bloklar, 1) << yol.ad;
        EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf"})) << yol.ad;
    }
}

// A full disk, played by a file-size limit in a child process: the failed write is
// reported, never taken for success, and nothing is left behind. Small files fail
// only at the final flush, large ones in the middle of writing.
TEST(Kaydet, DiskDolunca) {
    struct Durum {
        size_t gurultu;
        rlim_t sinir;
    };
    for (const auto& yol : kKayitYollari) {
        for (const Durum d : {Durum{20'000, 4'096}, Durum{2'000'000, 600'000}}) {
            Yolda yolda(yol);
            GeciciKlasor k;
            gurultulu_pdf(k / "a.pdf", d.gurultu);
            const pid_t cocuk = ::fork();
            ASSERT_GE(cocuk, 0);
            if (cocuk == 0) {
                std::signal(SIGXFSZ, SIG_IGN);
                const rlimit sinir{d.sinir, d.sinir};
                ::setrlimit(RLIMIT_FSIZE, &sinir);
                int kod = 1;
                try {
                    auto belge = tov::belge_ac(g(k / "a.pdf"));
                    auto rapor = sessiz_rapor();
                    tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false);
                    kod = 2;
                } catch (const tov::Hata& h) {
                    if (std::string(h.what()).rfind("Dosya kaydedilemedi: ", 0) == 0) kod = 0;
                } catch (...) {
                    kod = 3;
                }
                ::_exit(kod);
            }
            int durum = 0;
            ASSERT_EQ(::waitpid(cocuk, &durum, 0), cocuk);
            ASSERT_TRUE(WIFEXITED(durum));
            EXPECT_EQ(WEXITSTATUS(durum), 0) << yol.ad << " sinir " << d.sinir;
            EXPECT_EQ(icindekiler(k.yol()), (std::vector<std::string>{"a.pdf"})) << yol.ad;
        }
    }
}

// Stream data that cannot be had for lack of memory.
class BellekYetmez : public QPDFObjectHandle::StreamDataProvider {
public:
    void provideStreamData(QPDFObjGen const&, Pipeline*) override { throw std::bad_alloc(); }
};

TEST(Kaydet, BellekYetmeyinceBadAllocGecer) {
    GeciciKlasor k;
    auto belge = ortak::ornek_belge({100});
    QPDFObjectHandle akis = belge->newStream();
    akis.replaceStreamData(std::make_shared<BellekYetmez>(), QPDFObjectHandle::newNull(),
                           QPDFObjectHandle::newNull());
    QPDFObjectHandle sayfa = belge->getAllPages().at(0);
    sayfa.replaceKey("/Contents", akis);
    auto rapor = sessiz_rapor();
    EXPECT_THROW(tov::kaydet(*belge, g(k / "b.pdf"), rapor, 0.0, 1.0, false), std::bad_alloc);
    EXPECT_FALSE(std::filesystem::exists(k / "b.pdf"));
    EXPECT_FALSE(std::filesystem::exists(k / "b.pdf.tmp"));
}

// After a failed strong save the lock is free and an ordinary save compresses as
// before it.
TEST(Kaydet, BasarisizGucluKayittanSonraVarsayilanDuzey) {
    GeciciKlasor k;
    auto belge = ortak::ornek_belge({100});
    std::string metin;
    for (int i = 0; i < 3000; ++i) metin += "(satir " + std::to_string(i * 7919 % 1000) + ") Tj\n";
    QPDFObjectHandle sayfa = belge->getAllPages().at(0);
    sayfa.replaceKey("/Contents", belge->newStream(metin));
    ortak::belge_yaz(*belge, k / "a.pdf");
    auto acik = tov::belge_ac(g(k / "a.pdf"));
    auto rapor = sessiz_rapor();
    tov::kaydet(*acik, g(k / "once.pdf"), rapor, 0.0, 1.0, false);
    EXPECT_NE(hata_metni([&] { tov::kaydet(*acik, g(k / "yok/b.pdf"), rapor, 0.0, 1.0, true); }),
              "(hata yok)");
    ASSERT_TRUE(tov::kaydetme_kilidi.try_lock());
    tov::kaydetme_kilidi.unlock();
    tov::kaydet(*acik, g(k / "sonra.pdf"), rapor, 0.0, 1.0, false);
    tov::kaydet(*acik, g(k / "guclu.pdf"), rapor, 0.0, 1.0, true);
    EXPECT_EQ(tov::dosya_boyutu(g(k / "sonra.pdf")), tov::dosya_boyutu(g(k / "once.pdf")));
    EXPECT_LT(tov::dosya_boyutu(g(k / "guclu.pdf")), tov::dosya_boyutu(g(k / "once.pdf")));
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "guclu.pdf"));
}

// ---- progress -----------------------------------------------------------

TEST(Ilerleme, PayinaGoreYuzde) {
    std::vector<int32_t> yuzdeler;
    tov::Rapor rapor;
    rapor.ilerleme = [&](int32_t p) { yuzdeler.push_back(p); };
    tov::Ilerleme ilerleme(rapor, 0.4, 0.6);
    for (int p : {0, 50, 100}) ilerleme.reportProgress(p);
    EXPECT_EQ(yuzdeler, (std::vector<int32_t>{40, 70, 100}));
}

// The last of g parts must end at 100 although i/g + 1/g may round below 1.
TEST(Ilerleme, SonParcaTamYuzde) {
    for (int parca = 1; parca <= 100; ++parca) {
        tov::Rapor rapor;
        int32_t son = -1;
        rapor.ilerleme = [&](int32_t p) { son = p; };
        tov::Ilerleme(rapor, static_cast<double>(parca - 1) / parca, 1.0 / parca).reportProgress(100);
        EXPECT_EQ(son, 100) << parca;
    }
}

TEST(Ilerleme, BayrakKalkinincaIptal) {
    std::atomic<bool> iptal{true};
    tov::Rapor rapor;
    rapor.iptal = &iptal;
    EXPECT_THROW(tov::Ilerleme(rapor, 0.0, 1.0).reportProgress(10), tov::Iptal);
}

}  // namespace
