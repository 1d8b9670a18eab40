// The allocator's normal setting is in force after every job that may change it,
// however the job ended. The C library cannot read its settings back, so the test
// looks at what they do: under the normal setting a block of 8 MiB gets pages of its
// own (a mapping), under the images job's setting it comes from the heap. Fixtures are
// made under the normal setting, so that they leave no hole in the heap that large.
#include "platform/sistem/bellek_ayari.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <functional>

#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/resimli_pdf.h"
#include "tov/metin.h"
#include "tov/resimden_pdf.h"
#include "tov/sikistir.h"

namespace {

using ortak::GeciciKlasor;

std::u16string g(const std::string& s) { return tov::genislet(s); }

bool buyuk_blok_ayri_sayfalarda() {
    const size_t once = mallinfo2().hblks;
    // volatile: a block that is never used may be left out by the compiler.
    char* volatile blok = static_cast<char*>(std::malloc(size_t{8} << 20));
    blok[0] = 1;
    const size_t sonra = mallinfo2().hblks;
    std::free(blok);
    return sonra == once + 1;
}

struct IsSonu {
    const char* ad;
    std::function<void(const GeciciKlasor&, tov::Rapor&)> is;
    bool iptal;  // the cancel flag is set before the job starts
};

TEST(BellekAyari, HerIsinSonundaOlaganAyar) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator takes no settings";
#endif
    platform::olagan_bellek_ayari();
    ASSERT_TRUE(buyuk_blok_ayri_sayfalarda());
    platform::buyuk_bloklari_yeniden_kullan();
    ASSERT_FALSE(buyuk_blok_ayri_sayfalarda());

    const IsSonu isler[] = {
        {"resimden_pdf biter",
         [](const GeciciKlasor& k, tov::Rapor& r) { tov::resimden_pdf({g(k / "a.jpg")}, g(k / "o.pdf"), {}, 0, r); },
         false},
        {"resimden_pdf basarisiz",
         [](const GeciciKlasor& k, tov::Rapor& r) { tov::resimden_pdf({g(k / "yok.jpg")}, g(k / "o.pdf"), {}, 0, r); },
         false},
        {"resimden_pdf iptal",
         [](const GeciciKlasor& k, tov::Rapor& r) { tov::resimden_pdf({g(k / "a.jpg")}, g(k / "o.pdf"), {}, 0, r); },
         true},
        {"sikistir biter",
         [](const GeciciKlasor& k, tov::Rapor& r) { tov::sikistir(g(k / "f.pdf"), g(k / "c.pdf"), {120, 60, false}, r); },
         false},
        {"sikistir basarisiz",
         [](const GeciciKlasor& k, tov::Rapor& r) { tov::sikistir(g(k / "yok.pdf"), g(k / "c.pdf"), {120, 60, false}, r); },
         false},
        {"sikistir iptal",
         [](const GeciciKlasor& k, tov::Rapor& r) { tov::sikistir(g(k / "f.pdf"), g(k / "c.pdf"), {120, 60, false}, r); },
         true},
    };
    for (const IsSonu& d : isler) {
        SCOPED_TRACE(d.ad);
        platform::olagan_bellek_ayari();
        GeciciKlasor k;
        ortak::dosya_yaz(k / "a.jpg", ortak::jpeg(64, 48, 3));
        auto belge = ortak::bos_belge();
        ortak::resimli_sayfa(*belge, 595.28, 841.89, {ortak::foto_akisi(*belge, 1600, 1200, 3, 5)});
        ortak::belge_yaz(*belge, k / "f.pdf");
        std::atomic<bool> iptal{d.iptal};
        tov::Rapor rapor;
        rapor.iptal = &iptal;
        platform::buyuk_bloklari_yeniden_kullan();
        const std::string cumle = ortak::hata_metni([&] { d.is(k, rapor); });
        EXPECT_EQ(cumle == "(hata yok)", std::string(d.ad).ends_with("biter")) << cumle;
        EXPECT_TRUE(buyuk_blok_ayri_sayfalarda());
    }
}

}  // namespace
