// Left-overs of an update go, and nothing else does.
#include "uygulama/artiklar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ortak/ornek_pdf.h"

namespace fs = std::filesystem;

namespace {

// A name counts as a left-over when it begins with the program's name followed by ".eski";
// whatever comes after is free, so "pdf-tovuske.eski2" matches. The dot is required, letter case
// matters, and a leading "x" already rules the name out.
TEST(Artiklar, AdTablosu) {
    const struct {
        const char* ad;
        bool artik;
    } durumlar[] = {
        {"pdf-tovuske.eski", true},    {"pdf-tovuske.eski2", true},
        {"pdf-tovuske.eski.1", true},  {"pdf-tovuske", false},
        {"pdf-tovuske.esk", false},    {"baska.eski", false},
        {"xpdf-tovuske.eski", false},  {"pdf-tovuske.ESKI", false},
        {".eski", false},              {"pdf-tovuskeeski", false},
    };
    for (const auto& d : durumlar) EXPECT_EQ(artik_mi(d.ad, "pdf-tovuske"), d.artik) << d.ad;
    // With no program name the expected prefix would shrink to ".eski" and fit this name exactly,
    // yet the answer must still be false.
    EXPECT_FALSE(artik_mi(".eski", ""));
}

TEST(Artiklar, YalnizcaProgramKlasorundekiArtiklarSilinir) {
    const ortak::GeciciKlasor gecici;
    const fs::path kok = gecici.yol();
    fs::create_directories(kok / "alt");
    auto yaz = [](const fs::path& p) { std::ofstream(p) << "x"; };
    for (const char* ad : {"pdf-tovuske", "pdf-tovuske.eski", "pdf-tovuske.eski7", "belge.eski", "alt/pdf-tovuske.eski"})
        yaz(kok / ad);
    fs::create_directory(kok / "pdf-tovuske.eski.klasor");
    yaz(kok / "hedef");
    // The link's name fits the pattern, but neither the link nor the file it points to may go.
    fs::create_symlink(kok / "hedef", kok / "pdf-tovuske.eski.bag");

    artiklari_sil((kok / "pdf-tovuske").string());

    EXPECT_FALSE(fs::exists(kok / "pdf-tovuske.eski"));
    EXPECT_FALSE(fs::exists(kok / "pdf-tovuske.eski7"));
    for (const char* ad : {"pdf-tovuske", "belge.eski", "alt/pdf-tovuske.eski", "pdf-tovuske.eski.klasor", "hedef"})
        EXPECT_TRUE(fs::exists(kok / ad)) << ad;
    // is_symlink looks at the link itself, while exists would follow it to "hedef".
    EXPECT_TRUE(fs::is_symlink(kok / "pdf-tovuske.eski.bag"));
}

}  // namespace
