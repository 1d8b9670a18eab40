// The image intake under a small fuzzer: seed images made here (and the lying files
// found before: a 64-byte RLE8 BMP and a 35-byte GIF claiming 16,000 x 16,000, a real
// 8,000 x 8,000 1-bit PNG), each mutated in its header fields, its bytes and its
// length; every input is decoded as the thumbnail does (resim_bilgisi and a 256 box)
// and as "PDF Oluştur" does (resimden_pdf), each in a child process of its own, and the
// child's peak resident size above an idle child's is recorded.
//   resim_girdisi_bench [mutants per seed, 150] [folder, a fresh temporary one]
// Prints the named files' figures, then the worst mutated input of each kind. Goals: a
// file whose data cannot fill its size, and every mutated input, at most 100 MiB; the
// real scan at most one copy of its pixels at its own depth (8 MB) plus 100 MiB. Exits
// 1 when a goal is missed or a child crashed or hung.

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "onizleme/resim_onizleme.h"
#include "ortak/ornek_resim.h"
#include "tov/metin.h"
#include "tov/rapor.h"
#include "tov/resimden_pdf.h"

namespace {

std::string le16(uint32_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }
std::string le32(uint32_t v) { return le16(v & 0xFFFF) + le16(v >> 16); }
using ortak::be32;

std::string gurultu(size_t n, uint32_t tohum) {
    std::mt19937 r(tohum);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(r() & 0xFF);
    return s;
}

// `h` rows alike.
std::string satirlar(uint32_t h, const std::string& satir) {
    std::string s;
    for (uint32_t y = 0; y < h; ++y) s += satir;
    return s;
}

std::string png(uint32_t w, uint32_t h, uint8_t bit, uint8_t tur, const std::string& ornekler, const std::string& plte = "") {
    ortak::PngAyari ayar;
    ayar.genislik = w;
    ayar.yukseklik = h;
    ayar.bit_derinligi = bit;
    ayar.renk_turu = tur;
    if (!plte.empty()) ayar.ekler = {{"PLTE", plte}};
    return ortak::png(ayar, ornekler);
}

// Four colours, the indices taken modulo four.
std::string gif(uint16_t ew, uint16_t eh, uint16_t w, uint16_t h, std::string indeksler) {
    for (char& c : indeksler) c = static_cast<char>(c & 3);
    return ortak::gif(ew, eh, w, h, std::string("\0\0\0\xFF\x80\x20\x10\x90\xF0\xFF\xFF\xFF", 12), indeksler);
}

std::string jpeg(int w, int h, bool asamali) {
    jpeg_compress_struct c{};
    jpeg_error_mgr e{};
    c.err = jpeg_std_error(&e);
    jpeg_create_compress(&c);
    unsigned char* bellek = nullptr;
    unsigned long boy = 0;
    jpeg_mem_dest(&c, &bellek, &boy);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    if (asamali) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> satir(static_cast<size_t>(w) * 3);
    while (c.next_scanline < c.image_height) {
        for (size_t i = 0; i < satir.size(); ++i) satir[i] = static_cast<unsigned char>(i * 5 + c.next_scanline * 3);
        JSAMPROW p = satir.data();
        jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string veri(reinterpret_cast<char*>(bellek), boy);
    std::free(bellek);
    return veri;
}

constexpr long kPayKb = 100 * 1024;

struct Girdi {
    std::string ad;
    std::string baytlar;
    long sinir_kb = kPayKb;  // the goal above an idle child
};

std::vector<Girdi> tohumlar() {
    const std::string palet2("\0\0\0\0\xFF\xFF\xFF\0", 8);
    std::string rle;
    for (int y = 0; y < 64; ++y) rle += std::string("\x20\x01\x20\x00\x00\x00", 6);
    rle += std::string("\x00\x01", 2);
    return {
        {"rgba.png", png(48, 48, 8, 6, satirlar(48, gurultu(48 * 4, 1)))},
        {"palet1.png", png(600, 800, 1, 3, satirlar(800, std::string(75, '\0')), std::string("\x00\xA0\x00", 3))},
        {"gri16.png", png(32, 32, 16, 0, satirlar(32, gurultu(64, 2)))},
        {"rgb24.bmp", ortak::bmp_paletli(32, 32, 24, "", gurultu(32 * 32 * 3, 3))},
        {"palet8.bmp", ortak::bmp_paletli(32, -32, 8, palet2, gurultu(32 * 32, 4))},
        {"rle8.bmp", ortak::bmp_paletli(64, 64, 8, palet2, rle, 1)},
        {"kare.gif", gif(64, 64, 64, 64, gurultu(64 * 64, 5))},
        {"duz.jpg", jpeg(64, 64, false)},
        {"asamali.jpg", jpeg(64, 64, true)},
    };
}

std::vector<Girdi> adli_dosyalar() {
    const std::string palet2("\0\0\0\0\xFF\xFF\xFF\0", 8);
    return {
        {"rle8_16000.bmp", ortak::bmp_paletli(16000, 16000, 8, palet2, std::string("\x0A\x01\x00\x01", 4), 1)},
        {"ekran_16000.gif", gif(16000, 16000, 1, 1, std::string(1, '\x01'))},
        {"tarama_8000_1bit.png", png(8000, 8000, 1, 0, satirlar(8000, std::string(1000, '\xFF'))), 8000 * 1000 / 1024 + kPayKb},
        {"duz_200.png", png(200, 200, 8, 2, satirlar(200, gurultu(600, 6)))},
    };
}

// Header fields overwritten with large sizes (alone or two side by side, as a width
// and a height are stored), bytes flipped, the file cut short, a stretch repeated.
std::string boz(const std::string& tohum, std::mt19937& r) {
    std::string s = tohum;
    const auto konum = [&](size_t son) { return static_cast<size_t>(r() % std::max<size_t>(1, std::min(son, s.size()))); };
    static const uint32_t buyukler[] = {16000, 0xFFFF, 0x7FFF, 60000, 0x7FFFFFFF, 0x10000, 4000};
    const int adet = 1 + static_cast<int>(r() % 3);
    for (int i = 0; i < adet; ++i) {
        switch (r() % 6) {
            case 0: s[konum(s.size())] = static_cast<char>(r()); break;
            case 1: {
                const size_t p = konum(40);
                const uint32_t v = buyukler[r() % 7];
                const std::string alan = r() % 2 ? le16(v) : std::string{static_cast<char>(v >> 8), static_cast<char>(v)};
                if (p + 2 <= s.size()) s.replace(p, 2, alan);
                break;
            }
            case 2: {
                const size_t p = konum(40);
                const uint32_t v = buyukler[r() % 7];
                if (p + 4 <= s.size()) s.replace(p, 4, r() % 2 ? le32(v) : be32(v));
                break;
            }
            case 3: s.resize(konum(s.size()) + 1); break;
            case 4: {  // a width and a height side by side
                const size_t p = konum(40);
                const uint32_t v = buyukler[r() % 7], v2 = buyukler[r() % 7];
                const std::string alan = r() % 2 ? le16(v) + le16(v2) : be32(v) + be32(v2);
                if (p + alan.size() <= s.size()) s.replace(p, alan.size(), alan);
                break;
            }
            default: {
                const size_t p = konum(s.size());
                s.insert(p, s.substr(p, r() % 64));
                break;
            }
        }
    }
    return s;
}

// The child's peak resident size in KiB.
long cocukta(const std::string& yol, int tur, const std::string& cikti, bool& dustu) {
    const pid_t pid = fork();
    if (pid == 0) {
        alarm(30);
        const std::u16string u = tov::genislet(yol);
        try {
            if (tur == 1) {
                int w = 0, h = 0;
                if (resim_bilgisi(u, w, h)) (void)resim_onizleme(u, 256);
            } else if (tur == 2) {
                tov::Rapor rapor;
                tov::resimden_pdf({u}, tov::genislet(cikti), {0, 0}, 0, rapor);
            }
        } catch (...) {
        }
        _exit(0);
    }
    int durum = 0;
    rusage kullanim{};
    wait4(pid, &durum, 0, &kullanim);
    dustu = !WIFEXITED(durum) || WEXITSTATUS(durum) != 0;
    return kullanim.ru_maxrss;
}

struct Enkotu {
    long kb = 0;
    std::string ad;
};

}  // namespace

int main(int argc, char** argv) {
    const int adet = argc > 1 ? std::atoi(argv[1]) : 150;
    const std::filesystem::path klasor =
        argc > 2 ? std::filesystem::path(argv[2]) : std::filesystem::temp_directory_path() / ("resim_girdisi." + std::to_string(getpid()));
    std::filesystem::create_directories(klasor);
    const std::string cikti = (klasor / "o.pdf").string();
    bool dustu = false;
    // Load the libraries and the codec plug-ins before the idle figure: a first call
    // in the parent, so that every child starts from the same pages.
    {
        const std::string ilk = (klasor / "ilk.png").string();
        std::ofstream(ilk, std::ios::binary) << png(2, 2, 8, 2, satirlar(2, "abcdef"));
        int w = 0, h = 0;
        resim_bilgisi(tov::genislet(ilk), w, h);
        (void)resim_onizleme(tov::genislet(ilk), 16);
    }
    const long taban = cocukta("", 0, cikti, dustu);
    std::printf("idle child: %ld MiB\n", taban / 1024);
    const char* turler[] = {"", "thumbnail", "job"};

    const auto olc = [&](const Girdi& g, Enkotu (&enkotu)[3], int& sorun, bool yaz) {
        const std::string yol = (klasor / g.ad).string();
        std::ofstream(yol, std::ios::binary) << g.baytlar;
        for (int tur = 1; tur <= 2; ++tur) {
            bool d = false;
            const long kb = cocukta(yol, tur, cikti, d) - taban;
            if (d) {
                ++sorun;
                std::printf("CRASH or HANG: %s (%s)\n", g.ad.c_str(), turler[tur]);
                std::filesystem::copy_file(yol, klasor / ("sorun_" + g.ad), std::filesystem::copy_options::overwrite_existing);
            }
            if (kb > g.sinir_kb) {
                ++sorun;
                std::printf("OVER THE GOAL: %s (%s) %.1f MiB\n", g.ad.c_str(), turler[tur], kb / 1024.0);
            }
            if (yaz) std::printf("%-24s %8zu bytes  %-9s %6.1f MiB\n", g.ad.c_str(), g.baytlar.size(), turler[tur], kb / 1024.0);
            if (kb > enkotu[tur].kb) {
                enkotu[tur] = {kb, g.ad};
                std::filesystem::copy_file(yol, klasor / ("en_kotu_" + std::string(turler[tur])),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
    };

    int sorun = 0;
    Enkotu adli[3], bozuk[3];
    for (const Girdi& g : adli_dosyalar()) olc(g, adli, sorun, true);
    std::mt19937 r(20270101);
    int n = 0;
    for (const Girdi& tohum : tohumlar()) {
        for (int i = 0; i < adet; ++i, ++n) {
            const Girdi g{"m" + std::to_string(i) + "_" + tohum.ad, boz(tohum.baytlar, r), kPayKb};
            olc(g, bozuk, sorun, false);
            std::filesystem::remove(klasor / g.ad);
        }
    }
    std::printf("%d mutated inputs, each decoded in two children\n", n);
    for (int tur = 1; tur <= 2; ++tur)
        std::printf("worst %-9s %6.1f MiB  (%s, kept as %s)\n", turler[tur], bozuk[tur].kb / 1024.0, bozuk[tur].ad.c_str(),
                    (klasor / ("en_kotu_" + std::string(turler[tur]))).c_str());
    std::printf("crashes, hangs or goals missed: %d\n", sorun);
    return sorun == 0 ? 0 : 1;
}
