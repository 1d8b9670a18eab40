// Page thumbnails for the benchmark bench/onizleme.sh.
//   onizleme_olcum yap KLASOR   writes metin.pdf (200 text pages) and tarama.pdf (100 pages,
//                               each one full-page JPEG) into KLASOR
//   onizleme_olcum olc DOSYA    draws every page into a 192-pixel box, three times, and
//                               prints the page count and the best time in seconds
//   onizleme_olcum servis DOSYA [TUR]
//                               the same through the preview service, whose workers draw
//                               side by side, as the page grid asks for the pages; TUR
//                               runs (3 unless given)
#include "onizleme/onizleme_servisi.h"
#include "onizleme/pdf_sayfalari.h"
#include "platform/pencere/cizim.h"
#include "platform/pencere/oturum.h"
#include "platform/pencere/yazi.h"
#include "tov/jpeg.h"
#include "tov/metin.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// Finishes a page dictionary and puts it at the end of the document; the false means not first.
// The handle shares its dictionary with the caller's, so the callers parse a new dictionary for
// every page instead of reusing one.
void sayfa_ekle(QPDF& pdf, QPDFObjectHandle sayfa, const std::string& icerik) {
    sayfa.replaceKey("/Contents", pdf.newStream(icerik));
    QPDFPageDocumentHelper(pdf).addPage(QPDFPageObjectHelper(pdf.makeIndirectObject(sayfa)), false);
}

void yaz(QPDF& pdf, const std::string& yol) {
    QPDFWriter yazici(pdf, yol.c_str());
    // Packs objects that are not streams into compressed object streams, so a reader has to unpack
    // these before it reaches the pages. Must be set before write().
    yazici.setObjectStreamMode(qpdf_o_generate);
    yazici.write();
}

// A4 pages of 60 lines of running text in two fonts.
void metin_pdf(const std::string& yol) {
    QPDF pdf;
    pdf.emptyPDF();
    // Indirect, so that all 200 pages refer to the same two font objects instead of carrying
    // copies.
    QPDFObjectHandle f1 = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"));
    QPDFObjectHandle f2 = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Font /Subtype /Type1 /BaseFont /Times-Bold /Encoding /WinAnsiEncoding >>"));
    const char* kelimeler[] = {"belge", "sayfa", "rapor", "toplam", "hesap", "madde", "karar", "tarih",
                               "bilgi", "ornek", "kurul", "gider", "gelir", "liste", "sonuc", "talep"};
    // A fixed seed gives the same text on every run, which keeps timings comparable between runs.
    std::mt19937 rastgele(7);
    for (int s = 0; s < 200; ++s) {
        std::string icerik = "BT /F2 16 Tf 56 790 Td (Bolum " + std::to_string(s + 1) + ") Tj ET\n";
        // TL sets the 12-point step that T* moves down by. The 60 lines run from y = 760 to 760 -
        // 59 * 12 = 52, just above the rule drawn at y = 40.
        icerik += "BT /F1 10 Tf 12 TL 56 760 Td\n";
        for (int satir = 0; satir < 60; ++satir) {
            // Whole words are added until the line has at least 95 characters; the longest word
            // with its space is 7, so a line ends at 101 at most. The words hold no parentheses or
            // backslashes, so they need no escaping in the PDF string.
            std::string metin;
            while (metin.size() < 95) metin += std::string(kelimeler[rastgele() % 16]) + " ";
            icerik += "(" + metin + ") Tj T*\n";
        }
        icerik += "ET\n0.5 w 56 40 m 539 40 l S\n";
        QPDFObjectHandle sayfa = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << /Font << >> >> >>");
        sayfa.getKey("/Resources").getKey("/Font").replaceKey("/F1", f1);
        sayfa.getKey("/Resources").getKey("/Font").replaceKey("/F2", f2);
        sayfa_ekle(pdf, sayfa, icerik);
    }
    yaz(pdf, yol);
}

// A scanned page: A4 at 300 dpi (2480 x 3508), slightly uneven paper with grain in
// 3-pixel specks, and lines of words made of solid letter strokes.
constexpr int kTaramaGenisligi = 2480, kTaramaYuksekligi = 3508;

// Paints one page into an RGB buffer and encodes it; the seed decides both grain and word lengths,
// so equal seeds give equal pages.
std::string tarama_jpeg(unsigned tohum) {
    const int w = kTaramaGenisligi, h = kTaramaYuksekligi;
    std::mt19937 rastgele(tohum);
    // One grain value of 0 to 3 for each 3 x 3 block. The + 1 covers the remainder: x = 2479 falls
    // in column 826, the last of 827.
    std::vector<uint8_t> kagit(static_cast<size_t>(w / 3 + 1) * (h / 3 + 1));
    for (auto& k : kagit) k = static_cast<uint8_t>(rastgele() % 4);
    // Word spans of each text line: start and end columns.
    std::vector<std::vector<std::pair<int, int>>> kelimeler(static_cast<size_t>(h / 60 + 1));
    for (auto& satir : kelimeler) {
        // A word starts before column 2080 and is at most 279 wide, so it ends by 2358, inside the
        // page.
        for (int x = 240; x < w - 400;) {
            const int uzunluk = 60 + static_cast<int>(rastgele() % 220);
            satir.push_back({x, x + uzunluk});
            x += uzunluk + 28;
        }
    }
    std::vector<uint8_t> ornek(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const int satir_no = y / 60, satir_ici = y % 60;
        // Leaves four text lines free at the top and bottom: of 58 full lines, 4 to 53 carry text,
        // in rows 14 to 45 of their 60.
        const bool yazi_satiri = satir_no >= 4 && satir_no < h / 60 - 4 && satir_ici >= 14 && satir_ici < 46;
        for (int x = 0; x < w; ++x) {
            // Ranges from 232 to 242, brightening to the right. With ink at 35, the subtractions
            // below stay within a byte.
            int v = 232 + (x * 8 / w) + kagit[static_cast<size_t>(y / 3) * (w / 3 + 1) + x / 3];
            if (yazi_satiri) {
                for (const auto& [bas, son] : kelimeler[static_cast<size_t>(satir_no)]) {
                    // Upright strokes 5 pixels wide, repeated every 17.
                    if (x >= bas && x < son && (x - bas) % 17 < 5) v = 35;
                    // Bars in the top and bottom four rows of the letters, 17 pixels on and 17
                    // off, which link every other stroke to the next.
                    if (x >= bas && x < son && (satir_ici < 18 || satir_ici > 41) && (x - bas) % 34 < 17) v = 35;
                }
            }
            uint8_t* p = &ornek[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<uint8_t>(v);
            p[1] = static_cast<uint8_t>(v - 3);
            p[2] = static_cast<uint8_t>(v - 10);
        }
    }
    return tov::jpeg_kodla(ornek, w, h, 3, 75);
}

void tarama_pdf(const std::string& yol) {
    QPDF pdf;
    pdf.emptyPDF();
    // Four different scans are encoded once and used in turn, 25 pages each. Every page still gets
    // its own image stream, so the file holds 100 image objects.
    std::vector<std::string> jpegler;
    size_t toplam = 0;
    for (unsigned i = 0; i < 4; ++i) {
        jpegler.push_back(tarama_jpeg(i + 1));
        toplam += jpegler.back().size();
    }
    std::printf("taranmış sayfa: %dx%d piksel, JPEG ortalama %zu KB\n", kTaramaGenisligi, kTaramaYuksekligi,
                toplam / jpegler.size() / 1024);
    for (int s = 0; s < 100; ++s) {
        QPDFObjectHandle resim = pdf.newStream();
        // The data is already JPEG, so it is stored as it is with its filter named.
        resim.replaceStreamData(jpegler[static_cast<size_t>(s) % jpegler.size()], QPDFObjectHandle::newName("/DCTDecode"),
                                QPDFObjectHandle::newNull());
        QPDFObjectHandle ek = QPDFObjectHandle::parse(
            "<< /Type /XObject /Subtype /Image /Width " + std::to_string(kTaramaGenisligi) + " /Height " +
            std::to_string(kTaramaYuksekligi) + " /ColorSpace /DeviceRGB /BitsPerComponent 8 >>");
        // Keys are copied one by one into the stream's own dictionary, because replacing that
        // dictionary would lose the filter set above.
        for (const auto& anahtar : ek.getKeys()) resim.getDict().replaceKey(anahtar, ek.getKey(anahtar));
        QPDFObjectHandle sayfa = QPDFObjectHandle::parse(
            "<< /Type /Page /MediaBox [0 0 595.28 841.89] /Resources << /XObject << >> >> >>");
        sayfa.getKey("/Resources").getKey("/XObject").replaceKey("/Im0", resim);
        // An image fills the unit square; the matrix stretches it to the whole page.
        sayfa_ekle(pdf, sayfa, "q 595.28 0 0 841.89 0 0 cm /Im0 Do Q\n");
    }
    yaz(pdf, yol);
}

int olc(const std::string& yol) {
    double en_iyi = 1e30;
    int sayfa_adedi = 0;
    // The document is opened anew each round, and the best round counts, which damps disturbance
    // from other load.
    for (int tur = 0; tur < 3; ++tur) {
        const auto bas = std::chrono::steady_clock::now();
        auto belge = pdf_ac(tov::genislet(yol));  // opening is part of the work, as for pdftoppm
        sayfa_adedi = pdf_sayfa_sayisi(*belge);
        size_t toplam = 0;
        for (int i = 0; i < sayfa_adedi; ++i) toplam += sayfa_ciz(*belge, i, 192, 192, 0).piksel.size();
        const double sure = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
        // Zero means no pages or no pixels at all, so there is no time worth reporting.
        if (toplam == 0) return 1;
        en_iyi = std::min(en_iyi, sure);
    }
    std::printf("%d %.6f\n", sayfa_adedi, en_iyi);
    return 0;
}

// Every page through a fresh preview service (opening is part of the work): each frame
// asks for the pages that have not come yet, the posted message brings the answers in.
// A page counts once it has come, so that a document whose thumbnails do not all fit in
// the cache at once (the oldest are dropped) ends too.
int servis_olc(const std::string& yol, int turlar, int argc, char** argv) {
    platform::Oturum oturum(argc, argv);
    ui::Baglam baglam;
    baglam.kur(std::make_unique<platform::ResimGrafigi>(64, 64, 1.0f), platform::qt_yazi_fabrikasi(), nullptr);
    baglam.hedef_olustur();
    const std::u16string yol16 = tov::genislet(yol);
    double en_iyi = 1e30;
    int sayfa_adedi = 0;
    for (int tur = 0; tur < turlar; ++tur) {
        std::atomic<bool> mesaj{false};
        OnizlemeServisi servis([&] { mesaj = true; }, gercek_kaynak());
        const auto bas = std::chrono::steady_clock::now();
        const BelgeBilgisi& bilgi = servis.belge_bilgisi(yol16);
        std::vector<bool> gelen;
        int gelen_adedi = 0;
        for (;;) {
            servis.kare_basi(baglam);
            if (mesaj.exchange(false)) servis.sonuclari_al(baglam);
            if (bilgi.hazir && !bilgi.hata.empty()) return 1;
            gelen.resize(static_cast<size_t>(bilgi.sayfa_adedi), false);
            for (int i = 0; i < bilgi.sayfa_adedi; ++i) {
                if (gelen[static_cast<size_t>(i)] || servis.sayfa_onizleme(yol16, i, 192) == nullptr) continue;
                gelen[static_cast<size_t>(i)] = true;
                ++gelen_adedi;
            }
            if (bilgi.hazir && gelen_adedi == bilgi.sayfa_adedi) break;
            for (int bekle = 0; bekle < 10 && !mesaj; ++bekle) std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        en_iyi = std::min(en_iyi, std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count());
        sayfa_adedi = bilgi.sayfa_adedi;
    }
    std::printf("%d %.6f\n", sayfa_adedi, en_iyi);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "yap") == 0) {
        const std::string klasor = argv[2];
        metin_pdf(klasor + "/metin.pdf");
        tarama_pdf(klasor + "/tarama.pdf");
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "olc") == 0) return olc(argv[2]);
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "servis") == 0) {
        return servis_olc(argv[2], argc == 4 ? std::max(1, std::atoi(argv[3])) : 3, argc, argv);
    }
    std::fprintf(stderr, "kullanım: %s yap KLASOR | olc DOSYA | servis DOSYA [TUR]\n", argv[0]);
    return 2;
}
