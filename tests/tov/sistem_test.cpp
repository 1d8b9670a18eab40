/*
 * Checks the file queries, worker count, thread priority and memory figures of tov against the
 * real system. File paths go through tov::genislet to UTF-16 first, and a separate platform query
 * confirms the priority that tov sets. The file test writes to the system's temporary directory
 * and removes its own folder at the end.
 */
#include "tov/sistem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sistem/sistem.h"
#include "tov/metin.h"

namespace {

namespace fs = std::filesystem;

TEST(Sistem, DosyaBoyutuVeVarligi) {
    const fs::path klasor = fs::temp_directory_path() / "tovuske_sistem_test";
    fs::create_directories(klasor);
    const fs::path dosya = klasor / "büyük.bin";
    { std::ofstream(dosya) << "x"; }
    // 5 GiB does not fit in 32 bits: a size cut to 32 bits would come back as 1073741824.
    fs::resize_file(dosya, 5368709120ull);  // sparse: takes no disk space
    const std::u16string yol = tov::genislet(dosya.string());
    EXPECT_EQ(tov::dosya_boyutu(yol), 5368709120ull);
    EXPECT_TRUE(tov::dosya_var_mi(yol));
    EXPECT_TRUE(tov::dosya_var_mi(tov::genislet(klasor.string())));
    EXPECT_EQ(tov::dosya_boyutu(yol + u"yok"), 0u);
    EXPECT_FALSE(tov::dosya_var_mi(yol + u"yok"));
    fs::remove_all(klasor);
}

TEST(Sistem, IsciSayisi) {
    struct Durum { unsigned islemci; int isci; };
    // The expected values are one less than the processor count, held between 1 and 6: 4 gives 3,
    // 8 stops at 6, and 0 still gets one worker.
    for (const Durum d : {Durum{0, 1}, Durum{1, 1}, Durum{2, 1}, Durum{4, 3}, Durum{7, 6},
                          Durum{8, 6}, Durum{64, 6}}) {
        EXPECT_EQ(tov::isci_sayisi_icin(d.islemci), d.isci) << d.islemci;
    }
    EXPECT_GE(tov::isci_sayisi(), 1);
    EXPECT_LE(tov::isci_sayisi(), 6);
}

TEST(Sistem, OncelikYalnizcaCagiranIsParcacigindaDegisir) {
    // If the priority cannot be read, both readings become -100 and still compare equal.
    const int once = platform::is_parcacigi_onceligi().value_or(-100);
    std::thread([] {
        int eski = -100;
        EXPECT_TRUE(tov::onceligi_dusur(eski));
        EXPECT_EQ(eski, 0);
        EXPECT_EQ(platform::is_parcacigi_onceligi(), 5);
        tov::onceligi_geri_al(eski);
    }).join();
    // The thread that started the job keeps its own priority.
    EXPECT_EQ(platform::is_parcacigi_onceligi().value_or(-100), once);
}

TEST(Sistem, BellekBilgisi) {
    const tov::BellekBilgisi b = tov::bellek_bilgisi();
    EXPECT_GT(b.calisma_kumesi, 0u);
    EXPECT_GE(b.tepe_calisma_kumesi, b.calisma_kumesi);
    EXPECT_GT(b.ozel_bellek, 0u);
}

}  // namespace
