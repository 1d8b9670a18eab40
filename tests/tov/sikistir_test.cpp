// The compress operation end to end: what it writes, what it leaves alone, and how
// it ends when there is nothing to gain, on cancel and when a worker fails.
#include "tov/sikistir.h"

#include <gtest/gtest.h>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <atomic>
#include <filesystem>
#include <functional>
#include <new>

#include "ortak/ornek_pdf.h"
#include "ortak/resimli_pdf.h"
#include "tov/hata.h"
#include "tov/isci_havuzu.h"
#include "tov/jpeg.h"
#include "tov/metin.h"
#include "tov/resim_toplama.h"

namespace {

using H = QPDFObjectHandle;
using ortak::GeciciKlasor;

// No image reaches a worker under this setting, so whatever it saves comes from the save alone.
constexpr tov::SikistirmaAyari kHafif{0, 80, false};
constexpr tov::SikistirmaAyari kGuclu{120, 60, false};

std::u16string g(const std::string& s) { return tov::genislet(s); }
// Neither the output nor its temporary file is left.
bool iz_yok(const std::string& yol) {
    // The suffix has to match the temporary name used by the save; with another one the second
    // check would pass whatever was left behind.
    return !std::filesystem::exists(yol) && !std::filesystem::exists(yol + ".tmp");
}

// Builds a photo that is already a JPEG. The samples are encoded first and the result is stored
// unchanged under /DCTDecode, so the raw stream data is the JPEG itself.
H jpeg_akisi(QPDF& belge, int en, int boy, int kalite, unsigned tohum) {
    const std::string jpeg = tov::jpeg_kodla(ortak::foto_ornekleri(en, boy, 3, tohum), en, boy, 3, kalite);
    return ortak::resim_akisi(belge, en, boy, H::newName("/DeviceRGB"), jpeg, "/DCTDecode");
}

std::string metin(const std::shared_ptr<Buffer>& b) {
    // The length is passed because image data may hold zero bytes, where a plain C string would
    // stop.
    return std::string(reinterpret_cast<const char*>(b->getBuffer()), b->getSize());
}
std::string ham_veri(H akis) { return metin(akis.getRawStreamData()); }

// What an image holds apart from lossless re-packing: JPEG data as stored, the rest
// decoded (the strong save recompresses Flate data).
std::string icerik(H resim) {
    if (resim.getDict().getKey("/Filter").isNameAndEquals("/DCTDecode")) return ham_veri(resim);
    // This decode level undoes Flate but not JPEG, which is why JPEG streams have to leave through
    // the branch above.
    return metin(resim.getStreamData(qpdf_dl_generalized));
}

// The image /Im<i> of page `sayfa` of an opened document.
H sayfa_resmi(QPDF& belge, size_t sayfa, int i = 0) {
    // Pages count from zero and at() throws past the last one. Only the page's own /Resources is
    // looked up, so resources inherited from the page tree would not be found.
    return QPDFPageDocumentHelper(belge).getAllPages().at(sayfa).getObjectHandle()
        .getKey("/Resources").getKey("/XObject").getKey("/Im" + std::to_string(i));
}

// A4 with a 2400 x 1800 photo carrying a 600 x 450 soft mask.
void a4_fotolu_pdf(const std::string& yol) {
    auto belge = ortak::bos_belge();
    H resim = jpeg_akisi(*belge, 2400, 1800, 95, 7);
    // The mask is a stream with its own size and one component, so the photo can shrink while the
    // mask stays as it is.
    resim.getDict().replaceKey("/SMask", ortak::foto_akisi(*belge, 600, 450, 1, 8));
    ortak::resimli_sayfa(*belge, 595.28, 841.89, {resim});
    ortak::belge_yaz(*belge, yol);
}

// A pool of `isci` workers whose step first calls `once` with the job's number (1, 2, ...).
tov::HavuzAyari gozlenen_havuz(int isci, std::atomic<int>& sayac, std::function<void(int)> once) {
    // The counter is held by reference and must outlive the pool's run, while once is copied into
    // the step. The step runs in the workers, so once has to cope with calls made at the same
    // time.
    return {isci, [&sayac, once](tov::ResimIsi is, const tov::SikistirmaAyari& a) {
                // The atomic increment gives each job its own number, even when two workers arrive
                // together. This comes before the real step, so a callback that throws keeps that
                // image from being processed.
                once(++sayac);
                return tov::resim_isle(std::move(is), a);
            }};
}

// Collects the progress of a run and lets a test cancel it. rapor refers back into this object, so
// the object must stay in place while rapor is in use; the atomic member already rules out
// copying.
struct Calisma {
    std::atomic<bool> iptal{false};
    std::vector<int32_t> yuzdeler;
    tov::Rapor rapor;
    Calisma() {
        // No lock guards the vector, so this relies on progress being reported from one thread at
        // a time.
        rapor.ilerleme = [this](int32_t p) { yuzdeler.push_back(p); };
        rapor.iptal = &iptal;
    }
};

TEST(Sikistir, Duzey3BuyukResmiKucultur) {
    GeciciKlasor k;
    a4_fotolu_pdf(k / "g.pdf");
    for (const bool gri : {false, true}) {
        // Each round needs a new run, since the checks on the first and last percentage expect a
        // list that started empty.
        Calisma c;
        const std::string cikis = k / (gri ? "gri.pdf" : "renkli.pdf");
        const tov::SikistirmaSonucu s =
            tov::sikistir(g(k / "g.pdf"), g(cikis), {120, 60, gri}, c.rapor);
        EXPECT_EQ(s.kucultulen, 1);
        EXPECT_EQ(s.giris_boyutu, std::filesystem::file_size(k / "g.pdf"));
        EXPECT_EQ(s.cikis_boyutu, std::filesystem::file_size(cikis));
        EXPECT_LT(s.cikis_boyutu, s.giris_boyutu);
        EXPECT_TRUE(std::is_sorted(c.yuzdeler.begin(), c.yuzdeler.end()));
        EXPECT_EQ(c.yuzdeler.front(), 70);  // one image: 0.7 at once, then the save
        EXPECT_EQ(c.yuzdeler.back(), 100);
        EXPECT_TRUE(ortak::qpdf_denetimi(cikis));

        QPDF cikti;
        cikti.processFile(cikis.c_str());
        H resim = sayfa_resmi(cikti, 0);
        H sozluk = resim.getDict();
        EXPECT_TRUE(sozluk.getKey("/Filter").isNameAndEquals("/DCTDecode"));
        // The proportions are kept: 1403 * 1800 / 2400 is 1052.25, which gives 1052 rows.
        EXPECT_EQ(sozluk.getKey("/Width").getIntValue(), 1403);
        EXPECT_EQ(sozluk.getKey("/Height").getIntValue(), 1052);
        EXPECT_EQ(sozluk.getKey("/BitsPerComponent").getIntValue(), 8);
        EXPECT_TRUE(sozluk.getKey("/ColorSpace").isNameAndEquals(gri ? "/DeviceGray" : "/DeviceRGB"));
        EXPECT_FALSE(sozluk.hasKey("/DecodeParms"));
        // qpdf_dl_all decodes the JPEG as well, so the size confirms the component count: 1475956
        // bytes for gray and 4427868 for RGB.
        EXPECT_EQ(resim.getStreamData(qpdf_dl_all)->getSize(), 1403u * 1052u * (gri ? 1 : 3));
        H maske = sozluk.getKey("/SMask");
        EXPECT_EQ(maske.getDict().getKey("/Width").getIntValue(), 600);
        // Seed 8 is the one a4_fotolu_pdf used for the mask, so these are the samples that went
        // in.
        const std::vector<uint8_t> beklenen = ortak::foto_ornekleri(600, 450, 1, 8);
        EXPECT_TRUE(icerik(maske) == std::string(beklenen.begin(), beklenen.end()));
    }
}

TEST(Sikistir, HafifDuzeyResimlereDokunmaz) {
    GeciciKlasor k;
    auto belge = ortak::bos_belge();
    H resim = jpeg_akisi(*belge, 800, 600, 95, 3);
    // Raw bytes are kept for the comparison: equality then means the JPEG was carried over and not
    // encoded again.
    const std::string once = ham_veri(resim);
    H sayfa = ortak::resimli_sayfa(*belge, 595.28, 841.89, {resim});
    // The page thumbnail is expected to go even though no image job runs, which the last check
    // confirms.
    sayfa.replaceKey("/Thumb", ortak::foto_akisi(*belge, 100, 100, 3, 4));
    ortak::belge_yaz(*belge, k / "g.pdf");

    std::atomic<int> is_sayisi{0};
    const tov::HavuzAyari havuz = gozlenen_havuz(2, is_sayisi, [](int) {});
    Calisma c;
    const tov::SikistirmaSonucu s = tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kHafif, c.rapor, havuz);
    EXPECT_EQ(s.kucultulen, 0);
    EXPECT_EQ(is_sayisi.load(), 0);
    EXPECT_EQ(c.yuzdeler.front(), 70);  // nothing before the save
    QPDF cikti;
    cikti.processFile((k / "c.pdf").c_str());
    EXPECT_EQ(ham_veri(sayfa_resmi(cikti, 0)), once);
    EXPECT_FALSE(QPDFPageDocumentHelper(cikti).getAllPages().at(0).getObjectHandle().hasKey("/Thumb"));
}

TEST(Sikistir, KazancYoksaKayitYapilmaz) {
    GeciciKlasor k;
    ortak::ornek_pdf(k / "g.pdf", {300, 400, 500});
    Calisma c;
    // This pass has to succeed, because its output serves as the input with nothing left to gain.
    // An exception here would fail the test before the try block.
    tov::sikistir(g(k / "g.pdf"), g(k / "bir.pdf"), kHafif, c.rapor);
    try {
        tov::sikistir(g(k / "bir.pdf"), g(k / "iki.pdf"), kHafif, c.rapor);
        FAIL() << "kazanç yokken kayıt yapıldı";
    } catch (const tov::Hata& h) {
        EXPECT_STREQ(h.what(), "Dosya zaten optimize edilmiş, daha fazla küçültülemedi. Kayıt yapılmadı.");
    }
    EXPECT_TRUE(iz_yok(k / "iki.pdf"));
}

// Eight candidates, each a 300 x 300 photo stored as Flate.
void sekiz_resimli_pdf(const std::string& yol) {
    auto belge = ortak::bos_belge();
    // One photo per page, each from its own seed, so that there are eight separate image objects
    // to hand out as jobs.
    for (unsigned i = 0; i < 8; ++i)
        ortak::resimli_sayfa(*belge, 595.28, 841.89, {ortak::foto_akisi(*belge, 300, 300, 3, i)});
    ortak::belge_yaz(*belge, yol);
}

TEST(Sikistir, IptalCiktiBirakmaz) {
    GeciciKlasor k;
    sekiz_resimli_pdf(k / "g.pdf");
    {
        Calisma c;
        // Set before the call, so the cancel must be noticed even at the level that starts no
        // image job.
        c.iptal = true;
        EXPECT_THROW(tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kHafif, c.rapor), tov::Iptal);
    }
    // Pressed while images are in the workers: the pool stops within one image each.
    Calisma c;
    std::atomic<int> is_sayisi{0};
    // Each job raises the flag before its real work starts. A worker that finishes a job therefore
    // finds it raised, and two workers can count at most two jobs.
    const tov::HavuzAyari havuz = gozlenen_havuz(2, is_sayisi, [&](int) { c.iptal = true; });
    EXPECT_THROW(tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kGuclu, c.rapor, havuz), tov::Iptal);
    EXPECT_LE(is_sayisi.load(), 2);
    EXPECT_TRUE(iz_yok(k / "c.pdf"));
}

TEST(Sikistir, IscideBellekBitinceIsBiter) {
    GeciciKlasor k;
    sekiz_resimli_pdf(k / "g.pdf");
    std::atomic<int> is_sayisi{0};
    // Job 2 fails inside its worker while others may still be running. The exception has to cross
    // to the calling thread and arrive there as std::bad_alloc.
    const tov::HavuzAyari havuz = gozlenen_havuz(3, is_sayisi, [](int sira) {
        if (sira == 2) throw std::bad_alloc();
    });
    Calisma c;
    EXPECT_THROW(tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kGuclu, c.rapor, havuz), std::bad_alloc);
    // Fewer than the eight candidates: the failure also has to keep waiting jobs from starting.
    EXPECT_LT(is_sayisi.load(), 8);
    EXPECT_TRUE(iz_yok(k / "c.pdf"));
}

TEST(Sikistir, DokunulmayanlarVeSayim) {
    GeciciKlasor k;
    auto belge = ortak::bos_belge();
    // The same object goes on both pages below, so it must be processed and counted once.
    H paylasilan = jpeg_akisi(*belge, 1200, 900, 95, 1);
    H tek = ortak::foto_akisi(*belge, 500, 400, 1, 2);
    H renk_anahtarli = jpeg_akisi(*belge, 1200, 900, 95, 3);
    // Color key ranges are compared with sample values. Lossy encoding or resampling would move
    // samples in or out of 0 to 10 and change which pixels are transparent.
    renk_anahtarli.getDict().replaceKey("/Mask", H::parse("[0 10 0 10 0 10]"));
    H matte_li = jpeg_akisi(*belge, 1200, 900, 95, 4);
    H yumusak = ortak::foto_akisi(*belge, 1200, 900, 1, 5);
    // /Matte means the photo's colors were blended using the mask beforehand. Undoing that needs
    // both at the same size with matching samples, so neither may be changed alone.
    yumusak.getDict().replaceKey("/Matte", H::parse("[0 0 0]"));
    matte_li.getDict().replaceKey("/SMask", yumusak);
    // Claims 200 x 200 but expands to 64 times more.
    const std::vector<uint8_t> foto = ortak::foto_ornekleri(200, 200, 3, 6);
    // The 120000 bytes that the dictionary promises come first, then 7680000 zeros, which deflate
    // to very little.
    H bomba = ortak::resim_akisi(*belge, 200, 200, H::newName("/DeviceRGB"),
                                 ortak::deflate(std::string(foto.begin(), foto.end()) +
                                                std::string(foto.size() * 64, '\0')),
                                 "/FlateDecode");
    H kazancsiz = jpeg_akisi(*belge, 600, 600, 20, 6);  // re-encoded at 60 it only grows
    H yalanci = jpeg_akisi(*belge, 1200, 900, 95, 7);
    yalanci.getDict().replaceKey("/Height", H::newInteger(450));  // the JPEG has twice as many rows
    // The order must match sonraki below, since the two lists are compared by index. yumusak is
    // not placed on a page itself and is reached through the /SMask of matte_li.
    std::vector<H> dokunulmaz = {renk_anahtarli, matte_li, yumusak, bomba, kazancsiz, yalanci};
    std::vector<std::string> onceki;
    for (H r : dokunulmaz) onceki.push_back(icerik(r));
    ortak::resimli_sayfa(*belge, 595.28, 841.89, {paylasilan, tek, renk_anahtarli});
    ortak::resimli_sayfa(*belge, 595.28, 841.89, {paylasilan, matte_li, bomba, kazancsiz, yalanci});
    ortak::belge_yaz(*belge, k / "g.pdf");

    Calisma c;
    const tov::SikistirmaSonucu s = tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kGuclu, c.rapor);
    EXPECT_EQ(s.kucultulen, 2);  // the shared photo once, and the gray one
    QPDF cikti;
    cikti.processFile((k / "c.pdf").c_str());
    EXPECT_TRUE(sayfa_resmi(cikti, 0, 0).getDict().getKey("/Filter").isNameAndEquals("/DCTDecode"));
    // Equal object numbers show that both pages still share one image instead of each receiving a
    // copy.
    EXPECT_EQ(sayfa_resmi(cikti, 1, 0).getObjGen(), sayfa_resmi(cikti, 0, 0).getObjGen());
    EXPECT_TRUE(sayfa_resmi(cikti, 0, 1).getDict().getKey("/ColorSpace").isNameAndEquals("/DeviceGray"));
    // Names follow the order in which the images were placed. The shared photo is /Im0 on both
    // pages, so renk_anahtarli is /Im2 on the first and matte_li to yalanci are /Im1 to /Im4 on
    // the second.
    std::vector<H> sonraki = {sayfa_resmi(cikti, 0, 2), sayfa_resmi(cikti, 1, 1),
                                    sayfa_resmi(cikti, 1, 1).getDict().getKey("/SMask"),
                                    sayfa_resmi(cikti, 1, 2), sayfa_resmi(cikti, 1, 3),
                                    sayfa_resmi(cikti, 1, 4)};
    for (size_t i = 0; i < sonraki.size(); ++i) {
        EXPECT_EQ(sonraki[i].getDict().getKey("/Width").getIntValue(),
                  dokunulmaz[i].getDict().getKey("/Width").getIntValue()) << i;
        EXPECT_TRUE(icerik(sonraki[i]) == onceki[i]) << i;
    }
}

TEST(Sikistir, SifreliGirdiSifreliKalir) {
    GeciciKlasor k;
    auto belge = ortak::bos_belge();
    ortak::resimli_sayfa(*belge, 595.28, 841.89, {jpeg_akisi(*belge, 1600, 1200, 95, 9)});
    {
        const std::string yol = k / "g.pdf";  // the writer keeps the pointer
        QPDFWriter yazici(*belge, yol.c_str());
        yazici.setR6EncryptionParameters("", "sahip", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        yazici.write();
    }
    Calisma c;
    EXPECT_EQ(tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kGuclu, c.rapor).kucultulen, 1);
    QPDF cikti;
    cikti.processFile((k / "c.pdf").c_str());
    EXPECT_TRUE(cikti.isEncrypted());
    int r = 0, p = 0, v = 0;
    QPDF::encryption_method_e akis_yontemi, dizi_yontemi, dosya_yontemi;
    // ASSERT ends the test on failure, because the three method variables have no value until this
    // call fills them.
    ASSERT_TRUE(cikti.isEncrypted(r, p, v, akis_yontemi, dizi_yontemi, dosya_yontemi));
    EXPECT_EQ(r, 6);
    EXPECT_EQ(akis_yontemi, QPDF::e_aesv3);
    // 1600 columns come down to the same 1403 as 2400 did in the first test: on the same page size
    // and setting, the source width makes no difference.
    EXPECT_EQ(sayfa_resmi(cikti, 0).getDict().getKey("/Width").getIntValue(), 1403);
}


// JPEG data that ends early, as in a damaged scan, is completed the way JPEG readers
// complete it and re-encoded; decoding it leaks nothing (the sanitizer build checks),
// whether the job thread or a worker decodes it.
TEST(Sikistir, KesikJpegSizdirmaz) {
    GeciciKlasor k;
    auto belge = ortak::bos_belge();
    const std::string jpeg = tov::jpeg_kodla(ortak::foto_ornekleri(1600, 1200, 3, 3), 1600, 1200, 3, 95);
    // Keeping three fifths of the bytes leaves the headers intact but cuts off the last part of
    // the image data and the end marker.
    const std::string kesik = jpeg.substr(0, jpeg.size() * 3 / 5);
    std::vector<H> resimler;
    for (const char* filtre : {"/DCTDecode", "/DCT"})
        resimler.push_back(ortak::resim_akisi(*belge, 1600, 1200, H::newName("/DeviceRGB"), kesik, filtre));
    ortak::resimli_sayfa(*belge, 595.28, 841.89, resimler);
    ortak::belge_yaz(*belge, k / "g.pdf");
    Calisma c;
    // The short name is left alone: only plain /DCTDecode data is ever decoded.
    EXPECT_EQ(tov::sikistir(g(k / "g.pdf"), g(k / "c.pdf"), kGuclu, c.rapor).kucultulen, 1);
    std::vector<uint8_t> ornekler;
    // Decoding must report success although the data is cut. This direct call runs on the test's
    // own thread.
    EXPECT_TRUE(tov::dct_coz(kesik, 1600, 1200, 3, ornekler));
}

}  // namespace
