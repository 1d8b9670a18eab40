/*
 * Tests opening a PDF with pdf_ac and drawing its pages with sayfa_ciz, which reaches a picture by
 * two routes: the general renderer behind belge->gorunum, or a fast path that uses the JPEG
 * covering the page. The choice runs in order: PdfOkuyucu::ac opens a reader on the view,
 * sayfa_olgulari fills a SayfaOlgulari record and hands out the JPEG bytes, and hizli_yol_uygun
 * judges that record. The rule is tried first on records filled by hand, then on files written for
 * the purpose, and the drawn pixels are compared with the renderer's own. Tests that need files
 * write them into a temporary folder of their own.
 */
#include "onizleme/pdf_sayfalari.h"

#include "ayirma_kancasi.h"
#include "onizleme/ornekler.h"
#include "onizleme/sayfa_olgulari.h"
#include "ortak/ornek_pdf.h"
#include "ortak/ornek_resim.h"
#include "ortak/resimli_pdf.h"
#include "ortak/surecler.h"
#include "tov/hata.h"
#include "tov/metin.h"

#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

std::u16string u(const std::string& s) { return tov::genislet(s); }

// Catches tov::Hata alone, so an exception of another type escapes and fails the test instead of
// passing as a message.
std::string hata_metni(const std::string& yol) {
    try {
        pdf_ac(u(yol));
    } catch (const tov::Hata& h) {
        return h.what();
    }
    // A file that opens yields this text, which equals none of the expected sentences, so an
    // unexpected success shows up as a mismatch.
    return "(açıldı)";
}

// Pixels are four bytes with alpha last, hence the start at 3 and the step of 4. An empty picture
// passes, so callers that care check the size separately.
bool hep_opak(const SayfaGoruntusu& g) {
    for (size_t i = 3; i < g.piksel.size(); i += 4) {
        if (g.piksel[i] != 255) return false;
    }
    return true;
}

// Takes x and y as fractions of the width and height, measured from the top left. Both must stay
// below 1: at exactly 1 the index falls on the next row or past the end. The pointer leads into
// g's own buffer, four bytes in the order blue, green, red, alpha, and is good only while g lives.
const uint8_t* piksel(const SayfaGoruntusu& g, double x, double y) {
    const int j = static_cast<int>(x * g.genislik), i = static_cast<int>(y * g.yukseklik);
    return &g.piksel[(static_cast<size_t>(i) * g.genislik + j) * 4];
}

// Mean absolute difference of two pictures of one size, over blue, green and red.
double fark(const SayfaGoruntusu& a, const std::vector<uint8_t>& b) {
    // b must hold at least as many bytes as a, since only a's size bounds the loop.
    double toplam = 0;
    for (size_t i = 0; i < a.piksel.size(); ++i) {
        if (i % 4 != 3) toplam += std::abs(int(a.piksel[i]) - int(b[i]));
    }
    // Three of every four bytes are colour, so a 99 x 128 picture of 50688 bytes is averaged over
    // 38016 samples. An empty picture gives NaN, which fails any "less than" check.
    return toplam / (a.piksel.size() * 3 / 4);
}

// The baseline that qualifies for the fast path: the default 612 x 792 page, filled edge to edge
// by one RGB JPEG. Tests copy it and change one thing, so a different outcome can be put down to
// that change.
ornek::ResimliSayfa tek_jpeg_sayfa() {
    ornek::ResimliSayfa s;
    s.veri = ornek::jpeg(ornek::dort_renkli(96, 128), 96, 128, 3);
    s.resim_genislik = 96;
    s.resim_yuksekligi = 128;
    return s;
}

// The file again, encrypted with an empty user password (it opens without asking).
void bos_sifreyle_yaz(const std::string& giris, const std::string& cikis) {
    // qpdf reads the input on demand while writing, so giris and cikis must be different files.
    QPDF pdf;
    pdf.processFile(giris.c_str());
    QPDFWriter yazici(pdf, cikis.c_str());
    // The user password is empty and only the owner password is set. The six flags and
    // qpdf_r3p_full grant every permission; the last flag encrypts the metadata as well.
    yazici.setR6EncryptionParameters("", "sahip", true, true, true, true, true, true, qpdf_r3p_full, true);
    yazici.write();
}

}  // namespace

// The page is scaled to fit the box with its proportions kept and the sides rounded: 595.28 x
// 841.89 in 256 gives 256 / 841.89 * 595.28 = 181.01, so 181 x 256. A turn of 90 swaps the sides,
// and -270 must count as the same turn. An index outside the document gives a square of half the
// box, rounded down: 256 gives 128 and 3 gives 1.
TEST(SayfaCiz, KutuyaSigdirmaVeBoyutlar) {
    ortak::GeciciKlasor klasor;
    const std::string yol = klasor / "boyut.pdf";
    ornek::bos_pdf(yol, {{595.28, 841.89}, {841.89, 595.28}, {612, 792}});
    auto belge = pdf_ac(u(yol));
    ASSERT_EQ(pdf_sayfa_sayisi(*belge), 3);
    struct Durum { int sayfa, kutu, donus, genislik, yukseklik; };
    for (const Durum d : {Durum{0, 256, 0, 181, 256}, Durum{0, 256, 90, 256, 181}, Durum{0, 256, -270, 256, 181},
                          Durum{1, 256, 0, 256, 181}, Durum{2, 512, 0, 396, 512}, Durum{3, 256, 0, 128, 128},
                          Durum{-1, 3, 0, 1, 1}}) {
        const SayfaGoruntusu g = sayfa_ciz(*belge, d.sayfa, d.kutu, d.kutu, d.donus);
        EXPECT_EQ(g.genislik, d.genislik) << d.sayfa << " " << d.donus;
        EXPECT_EQ(g.yukseklik, d.yukseklik) << d.sayfa << " " << d.donus;
        ASSERT_EQ(g.piksel.size(), size_t(g.genislik) * g.yukseklik * 4);
        EXPECT_TRUE(hep_opak(g));
        EXPECT_EQ(piksel(g, 0.5, 0.5)[0], 255);  // blank pages and bad indices are white
    }
    double w = 0, h = 0;
    pdf_sayfa_boyutu(*belge, 1, w, h);
    EXPECT_NEAR(w, 841.89, 0.01);
    EXPECT_NEAR(h, 595.28, 0.01);
    // w and h still hold the size of page 1 here, so the zeros below prove that a bad index
    // overwrites them rather than leaving them alone.
    pdf_sayfa_boyutu(*belge, 7, w, h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

// Each kind of failure has its own sentence, and the sentence names only the last part of the
// path, as "/dev/zero" shows with “zero”.
TEST(PdfAc, HataCumleleri) {
    ortak::GeciciKlasor klasor;
    // Opening a FIFO for reading normally blocks until someone writes to it, so a plain blocking
    // open would hang the test here.
    const std::string fifo = klasor / "boru.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string sifreli = klasor / "sifreli.pdf";
    ortak::sifreli_ornek_pdf(sifreli, {300}, "gizli");
    const std::string metin = klasor / "metin.pdf";
    ortak::dosya_yaz(metin, "Bu bir PDF değil.\n");
    const std::string buyuk = klasor / "buyuk.pdf";
    ortak::dosya_yaz(buyuk, "");
    // 2^32 bytes is the first size refused as too large. The file one byte smaller passes the size
    // check and fails later, because its zeros are no PDF; together the two pin the limit from
    // both sides.
    std::filesystem::resize_file(buyuk, 4294967296ull);  // sparse: takes no space
    const std::string sinirda = klasor / "sinirda.pdf";
    ortak::dosya_yaz(sinirda, "");
    std::filesystem::resize_file(sinirda, 4294967295ull);
    std::filesystem::create_directory(klasor / "klasor.pdf");

    EXPECT_EQ(hata_metni(klasor / "yok.pdf"), "“yok.pdf” açılamadı.");
    EXPECT_EQ(hata_metni(klasor / "klasor.pdf"), "“klasor.pdf” açılamadı.");
    EXPECT_EQ(hata_metni(fifo), "“boru.pdf” açılamadı.");  // and does not wait for a writer
    EXPECT_EQ(hata_metni("/dev/zero"), "“zero” açılamadı.");
    EXPECT_EQ(hata_metni(buyuk), "“buyuk.pdf” önizleme için çok büyük (4 GB üstü).");
    EXPECT_EQ(hata_metni(sinirda), "“sinirda.pdf” okunamadı. Dosya bozuk veya PDF değil.");
    EXPECT_EQ(hata_metni(sifreli), "“sifreli.pdf” şifreli olduğu için açılamadı.");
    EXPECT_EQ(hata_metni(metin), "“metin.pdf” okunamadı. Dosya bozuk veya PDF değil.");
}

// An empty user password must not be reported as encryption, and a document without pages is a
// valid one with a count of 0, not a damaged file.
TEST(PdfAc, BosSifreVeSayfasizBelgeAcilir) {
    ortak::GeciciKlasor klasor;
    const std::string bos_sifre = klasor / "bos_sifre.pdf";
    ortak::sifreli_ornek_pdf(bos_sifre, {300, 400}, "");
    EXPECT_EQ(pdf_sayfa_sayisi(*pdf_ac(u(bos_sifre))), 2);
    const std::string sayfasiz = klasor / "sayfasiz.pdf";
    ornek::bos_pdf(sayfasiz, {});
    EXPECT_EQ(pdf_sayfa_sayisi(*pdf_ac(u(sayfasiz))), 0);
}

// The fast-path rule over a facts record: each row changes one fact of a page that
// qualifies.
TEST(HizliYol, KararTablosu) {
    // Fields not set here keep their defaults. The image matrix is a = 612 and d = 792, exactly
    // the page, so each row below starts from full cover.
    SayfaOlgulari temel;
    temel.genislik = 612;
    temel.yukseklik = 792;
    temel.nesne_sayisi = 1;
    temel.resim = true;
    temel.filtre_sayisi = 1;
    temel.filtre = "DCTDecode";
    temel.a = 612;
    temel.d = 792;
    temel.renk_bilesen = 3;
    struct Satir {
        const char* ad;
        // Captureless lambdas convert to this plain function pointer, which keeps the table a
        // simple array.
        void (*degistir)(SayfaOlgulari&);
        bool beklenen;
    };
    // The image may fall slightly short of the page: 600 of 612 points (98.04%) passes, 599
    // (97.88%) does not. Skew gets no such slack, and NaN is listed because it makes ordinary
    // comparisons false and could slip past a check for "too large". The offset counts from the
    // page box, so e = 50 is fine when kutu_x is 50 too. On a turned page genislik and yukseklik
    // are the sides as shown, while a and d stay in the unturned space: 612 x 792 still fits a
    // page shown as 792 x 612.
    const Satir satirlar[] = {
        {"olduğu gibi", [](SayfaOlgulari&) {}, true},
        {"a=600", [](SayfaOlgulari& o) { o.a = 600; }, true},
        {"a=599", [](SayfaOlgulari& o) { o.a = 599; }, false},
        {"b=1e-6", [](SayfaOlgulari& o) { o.b = 1e-6; }, false},
        {"c NaN", [](SayfaOlgulari& o) { o.c = std::nan(""); }, false},
        {"aynalı", [](SayfaOlgulari& o) { o.a = -612; o.e = 612; }, false},
        {"iki filtre", [](SayfaOlgulari& o) { o.filtre_sayisi = 2; }, false},
        {"Flate", [](SayfaOlgulari& o) { o.filtre = "FlateDecode"; }, false},
        {"yazı işleci", [](SayfaOlgulari& o) { o.nesne_sayisi = 2; }, false},
        {"resim değil", [](SayfaOlgulari& o) { o.resim = false; }, false},
        {"notlar", [](SayfaOlgulari& o) { o.notlar = true; }, false},
        {"sayfa dışına kaydırılmış", [](SayfaOlgulari& o) { o.e = 300; }, false},
        {"kutu ile kaydırılmış", [](SayfaOlgulari& o) { o.e = 50; o.kutu_x = 50; }, true},
        {"Decode", [](SayfaOlgulari& o) { o.decode = true; }, false},
        {"maske", [](SayfaOlgulari& o) { o.maske = true; }, false},
        {"katman", [](SayfaOlgulari& o) { o.katman = true; }, false},
        {"gri", [](SayfaOlgulari& o) { o.renk_bilesen = 1; }, true},
        {"CMYK", [](SayfaOlgulari& o) { o.renk_bilesen = 4; }, true},
        {"ICC", [](SayfaOlgulari& o) { o.renk_bilesen = 0; }, false},
        {"çeyrek dönmüş sayfa", [](SayfaOlgulari& o) { o.donus = 1; o.genislik = 792; o.yukseklik = 612; }, true},
        {"dönmüş sayfada yatık resim", [](SayfaOlgulari& o) {
             o.donus = 1; o.genislik = 792; o.yukseklik = 612; o.a = 792; o.d = 612; }, false},
    };
    for (const Satir& s : satirlar) {
        // A fresh copy for each row keeps one row's change from leaking into the next.
        SayfaOlgulari o = temel;
        s.degistir(o);
        EXPECT_EQ(hizli_yol_uygun(o), s.beklenen) << s.ad;
    }
}

// The facts as read from real files, through the same rule.
TEST(HizliYol, DosyadanOkunanOlgular) {
    ortak::GeciciKlasor klasor;
    const ornek::ResimliSayfa temel = tek_jpeg_sayfa();
    struct Satir {
        const char* ad;
        void (*degistir)(ornek::ResimliSayfa&);
        bool beklenen;
    };
    // These rows make the reader derive the facts from PDF syntax. Nested cm operators must be
    // multiplied together: 2 * 306 = 612 and 2 * 396 = 792 fill the page. Text in mode 3 paints
    // nothing, yet it is still a second object and rules the page out. Shifted by 400, the image
    // covers only 212 of the 612 points.
    const Satir satirlar[] = {
        {"tek JPEG", [](ornek::ResimliSayfa&) {}, true},
        {"a=600", [](ornek::ResimliSayfa& s) { s.icerik = "q 600 0 0 792 6 0 cm /Im0 Do Q"; }, true},
        {"a=599", [](ornek::ResimliSayfa& s) { s.icerik = "q 599 0 0 792 6 0 cm /Im0 Do Q"; }, false},
        {"iç içe cm", [](ornek::ResimliSayfa& s) { s.icerik = "q 2 0 0 2 0 0 cm q 306 0 0 396 0 0 cm /Im0 Do Q Q"; }, true},
        {"filtre dizisi", [](ornek::ResimliSayfa& s) { s.filtre = "[/FlateDecode /DCTDecode]"; }, false},
        {"yazı katmanı", [](ornek::ResimliSayfa& s) {
             s.icerik += " BT /F1 12 Tf 3 Tr 10 10 Td (metin) Tj ET"; }, false},
        {"notlu", [](ornek::ResimliSayfa& s) { s.not_var = true; }, false},
        {"sayfa dışında", [](ornek::ResimliSayfa& s) { s.icerik = "q 612 0 0 792 400 0 cm /Im0 Do Q"; }, false},
        {"Decode", [](ornek::ResimliSayfa& s) { s.ek = "/Decode [1 0 1 0 1 0]"; }, false},
        {"ICC", [](ornek::ResimliSayfa& s) { s.renk = "[/Indexed /DeviceRGB 0 <000000>]"; }, false},
        {"gs", [](ornek::ResimliSayfa& s) { s.icerik = "/G0 gs " + s.icerik; }, false},
        {"kırpma", [](ornek::ResimliSayfa& s) { s.icerik = "0 0 10 10 re W n " + s.icerik; }, false},
    };
    for (const Satir& satir : satirlar) {
        ornek::ResimliSayfa s = temel;
        satir.degistir(s);
        // The same name is reused for each row; the document and reader of the previous row are
        // gone by the time it is written again.
        const std::string yol = klasor / "olgu.pdf";
        ornek::resimli_pdf(yol, {s});
        auto belge = pdf_ac(u(yol));
        auto okuyucu = PdfOkuyucu::ac(*belge->gorunum);
        ASSERT_TRUE(okuyucu) << satir.ad;
        SayfaOlgulari olgu;
        std::string veri;
        // The order matters: the record is judged only if sayfa_olgulari succeeded in filling it.
        const bool uygun = okuyucu->sayfa_olgulari(0, olgu, veri) && hizli_yol_uygun(olgu);
        EXPECT_EQ(uygun, satir.beklenen) << satir.ad;
        if (uygun) {
            // For a qualifying page the bytes handed out must be the stored JPEG, unchanged.
            EXPECT_EQ(veri, s.veri) << satir.ad;
        }
    }
}

// Taken or not, the picture is the page: the fast path's pixels match the renderer's,
// for the page's own turn, an extra turn, and a gray image.
TEST(HizliYol, CizimIleAyniGorunur) {
    ortak::GeciciKlasor klasor;
    ornek::ResimliSayfa duz = tek_jpeg_sayfa();
    ornek::ResimliSayfa donmus = duz;
    donmus.dondur = 90;
    ornek::ResimliSayfa gri = duz;
    std::vector<uint8_t> gri_ornek(96 * 128);
    // A horizontal ramp repeated on every row, from 0 at the left to 95 * 2 = 190 at the right, so
    // it never wraps in a byte.
    for (size_t i = 0; i < gri_ornek.size(); ++i) gri_ornek[i] = static_cast<uint8_t>(i % 96 * 2);
    gri.veri = ornek::jpeg(gri_ornek, 96, 128, 1);
    gri.renk = "/DeviceGray";
    const std::string yol = klasor / "tarama.pdf";
    ornek::resimli_pdf(yol, {duz, donmus, gri});
    const std::string sifreli = klasor / "sifreli_tarama.pdf";
    bos_sifreyle_yaz(yol, sifreli);
    auto belge = pdf_ac(u(yol));
    struct Durum { int sayfa, donus; };
    // The asked turn adds to the page's own: page 1 has /Rotate 90, so 270 more makes a full
    // circle and shows it upright again.
    for (const Durum d : {Durum{0, 0}, Durum{0, 90}, Durum{1, 0}, Durum{1, 270}, Durum{2, 0}}) {
        const SayfaGoruntusu hizli = sayfa_ciz(*belge, d.sayfa, 128, 128, d.donus);
        std::vector<uint8_t> cizilen(hizli.piksel.size());
        // The renderer is given the size sayfa_ciz settled on, so both buffers match byte for byte
        // in layout. It counts quarter turns, not degrees: 270 becomes 3.
        ASSERT_TRUE(belge->gorunum->ciz(d.sayfa, hizli.genislik, hizli.yukseklik, d.donus / 90, cizilen.data()));
        // Scaling and decoding may differ a little between the routes, so a mean difference under
        // 4 of 255 is accepted. A wrong turn would move whole quadrants and go far beyond that.
        EXPECT_LT(fark(hizli, cizilen), 4.0) << d.sayfa << " " << d.donus;
        EXPECT_TRUE(hep_opak(hizli));
    }
    // Encrypted data reaches the decoder decrypted: the same picture.
    auto sifreli_belge = pdf_ac(u(sifreli));
    // Equality is exact here, unlike the comparison above, because both documents hold the same
    // JPEG and should take the same route.
    EXPECT_EQ(sayfa_ciz(*sifreli_belge, 0, 128, 128, 0).piksel, sayfa_ciz(*belge, 0, 128, 128, 0).piksel);
    SayfaOlgulari olgu;
    std::string veri;
    auto okuyucu = PdfOkuyucu::ac(*sifreli_belge->gorunum);
    ASSERT_TRUE(okuyucu);
    // Shows that encryption does not push the page off the fast path, so the equality above is not
    // between two different routes.
    EXPECT_TRUE(okuyucu->sayfa_olgulari(0, olgu, veri) && hizli_yol_uygun(olgu));
    // Page 1 turned a quarter clockwise: the stored top left (red) is now top right.
    const SayfaGoruntusu g = sayfa_ciz(*belge, 1, 128, 128, 0);
    EXPECT_GT(g.genislik, g.yukseklik);
    // The middle of the top right quadrant. High red with low blue fits only the red one: green
    // and blue have red at 30, and white has blue at 250.
    const uint8_t* sag_ust = piksel(g, 0.75, 0.25);
    EXPECT_GT(sag_ust[2], 180);
    EXPECT_LT(sag_ust[0], 80);
    const SayfaGoruntusu gg = sayfa_ciz(*belge, 2, 128, 128, 0);
    // A gray image must come out with its one sample repeated in blue, green and red.
    for (size_t i = 0; i < gg.piksel.size(); i += 4) {
        ASSERT_EQ(gg.piksel[i], gg.piksel[i + 1]);
        ASSERT_EQ(gg.piksel[i], gg.piksel[i + 2]);
    }
}

// Pages the fast path leaves alone are rendered with what is on them.
TEST(SayfaCiz, NotlarVeBozukJpegCizilir) {
    ortak::GeciciKlasor klasor;
    ornek::ResimliSayfa notlu = tek_jpeg_sayfa();
    notlu.not_var = true;
    ornek::ResimliSayfa bozuk = tek_jpeg_sayfa();
    // The first two bytes, the JPEG start marker, are kept and junk follows, so the data looks
    // like a JPEG at first and fails only when decoded.
    bozuk.veri = bozuk.veri.substr(0, 2) + std::string(200, '\x55');
    const std::string yol = klasor / "karisik.pdf";
    ornek::resimli_pdf(yol, {notlu, bozuk});
    auto belge = pdf_ac(u(yol));
    const SayfaGoruntusu g = sayfa_ciz(*belge, 0, 256, 256, 0);
    // The annotation's black square stands at 100..200 points from the lower left.
    const uint8_t* kare = piksel(g, 150.0 / 612, 1 - 150.0 / 792);
    EXPECT_LT(kare[0] + kare[1] + kare[2], 60);
    const SayfaGoruntusu b = sayfa_ciz(*belge, 1, 256, 256, 0);
    // An undecodable image must not cost the page: it still comes out opaque and at its full size,
    // 612 * 256 / 792 = 197.8, so 198 wide.
    EXPECT_EQ(b.genislik, 198);
    EXPECT_TRUE(hep_opak(b));
}

// Content the viewer hides (optional content switched off) stays hidden: the fast path
// would show the image where the render shows white paper. Page 0 hides the image
// through its /OC entry, page 1 through marked content, page 2 decodes with
// /ColorTransform 0 as the renderer does; page 3 hides nothing and keeps the fast path.
TEST(HizliYol, GizliIcerikVeRenkDonusumu) {
    ortak::GeciciKlasor klasor;
    ornek::ResimliSayfa isaretli = tek_jpeg_sayfa();
    isaretli.icerik = "/OC /kat BDC " + isaretli.icerik + " EMC";
    ornek::ResimliSayfa donusumsuz = tek_jpeg_sayfa();
    donusumsuz.ek = "/DecodeParms << /ColorTransform 0 >>";
    const std::string ham = klasor / "ham.pdf", yol = klasor / "katmanli.pdf";
    ornek::resimli_pdf(ham, {tek_jpeg_sayfa(), isaretli, donusumsuz, tek_jpeg_sayfa()});
    {
        QPDF pdf;
        pdf.processFile(ham.c_str());
        // The group has to be one indirect object. /OCGs, /OFF, the image's /OC and the page's
        // /Properties must all refer to the same group, or switching it off would not reach the
        // content.
        QPDFObjectHandle kat = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /OCG /Name (kat) >>"));
        pdf.getRoot().replaceKey("/OCProperties", QPDFObjectHandle::parse("<< >>"));
        // The handle shares the object stored in the root, so changes made through it land in the
        // document without being put back.
        QPDFObjectHandle ozellik = pdf.getRoot().getKey("/OCProperties");
        ozellik.replaceKey("/OCGs", QPDFObjectHandle::newArray({kat}));
        ozellik.replaceKey("/D", QPDFObjectHandle::parse("<< /OFF [] >>"));
        ozellik.getKey("/D").getKey("/OFF").appendItem(kat);
        std::vector<QPDFObjectHandle> sayfalar = pdf.getAllPages();
        QPDFObjectHandle resim0 = sayfalar[0].getKey("/Resources").getKey("/XObject").getKey("/Im0");
        // An image is a stream, so the entry goes into the stream's dictionary.
        resim0.getDict().replaceKey("/OC", kat);
        QPDFObjectHandle kaynak1 = sayfalar[1].getKey("/Resources");
        kaynak1.replaceKey("/Properties", QPDFObjectHandle::parse("<< >>"));
        // This is where the name /kat used by "/OC /kat BDC" in the content stream is looked up.
        kaynak1.getKey("/Properties").replaceKey("/kat", kat);
        QPDFWriter yazici(pdf, yol.c_str());
        yazici.write();
    }
    auto belge = pdf_ac(u(yol));
    for (int sayfa = 0; sayfa < 4; ++sayfa) {
        const SayfaGoruntusu g = sayfa_ciz(*belge, sayfa, 128, 128, 0);
        std::vector<uint8_t> cizilen(g.piksel.size());
        ASSERT_TRUE(belge->gorunum->ciz(sayfa, g.genislik, g.yukseklik, 0, cizilen.data()));
        EXPECT_LT(fark(g, cizilen), 4.0) << sayfa;
    }
    const SayfaGoruntusu bos = sayfa_ciz(*belge, 0, 128, 128, 0);
    // Every byte at 255 means opaque white paper, with no trace of the hidden image.
    EXPECT_EQ(bos.piksel, std::vector<uint8_t>(bos.piksel.size(), 255));
    auto okuyucu = PdfOkuyucu::ac(*belge->gorunum);
    ASSERT_TRUE(okuyucu);
    SayfaOlgulari olgu;
    std::string veri;
    // A switched-off group somewhere in the document is no reason to refuse a page that does not
    // use it.
    EXPECT_TRUE(okuyucu->sayfa_olgulari(3, olgu, veri) && hizli_yol_uygun(olgu));
}

// A content stream of a few kilobytes may inflate to megabytes of operands, operators
// or nested q. Reading the facts stops early instead of holding every token: had it
// gone on, the armed allocation failure would come out of it.
TEST(HizliYol, UzunIcerikErkenBiter) {
    ortak::GeciciKlasor klasor;
    const std::string ham = klasor / "ham.pdf", yol = klasor / "uzun.pdf";
    ornek::resimli_pdf(ham, {tek_jpeg_sayfa(), tek_jpeg_sayfa(), tek_jpeg_sayfa()});
    {
        QPDF pdf;
        pdf.processFile(ham.c_str());
        std::vector<QPDFObjectHandle> sayfalar = pdf.getAllPages();
        // One filler for each page: operands that pile up without an operator, operators without
        // operands, and saved states that are never restored.
        const char* dolgular[] = {"0 ", "n ", "q "};
        for (size_t i = 0; i < sayfalar.size(); ++i) {
            std::string icerik;
            for (int k = 0; k < 300000; ++k) icerik += dolgular[i];
            // The usual drawing comes after 600,000 bytes of filler, so a reader that stops early
            // never gets to the image.
            icerik += tek_jpeg_sayfa().icerik;
            sayfalar[i].getKey("/Contents").replaceStreamData(
                ortak::deflate(icerik), QPDFObjectHandle::newName("/FlateDecode"), QPDFObjectHandle::newNull());
        }
        QPDFWriter yazici(pdf, yol.c_str());
        // Keeps the writer from decoding streams, so the compressed contents are stored as they
        // were set.
        yazici.setDecodeLevel(qpdf_dl_none);
        yazici.write();
    }
    auto belge = pdf_ac(u(yol));
    auto okuyucu = PdfOkuyucu::ac(*belge->gorunum);
    ASSERT_TRUE(okuyucu);
    for (int sayfa = 0; sayfa < 3; ++sayfa) {
        SayfaOlgulari olgu;
        std::string veri;
        // Armed only after the document and reader are open, so that their own allocations stay
        // out of it, and taken down again before the next page.
        ayirma::bozmaya_kur(100000);
        // Starts as false so that it has a defined value even if the call below throws.
        bool uygun = false;
        EXPECT_NO_THROW(uygun = okuyucu->sayfa_olgulari(sayfa, olgu, veri) && hizli_yol_uygun(olgu)) << sayfa;
        EXPECT_FALSE(ayirma::kaldir()) << sayfa;
        // Giving up means "not suitable", never a guess from the part that was read; such a page
        // is left to the renderer.
        EXPECT_FALSE(uygun) << sayfa;
    }
}

// The look for a JPEG that decides whether a qpdf reader is opened at all: a stream
// filtered /DCTDecode anywhere in the file, also where the name runs across two of the
// blocks it reads (1 MiB each).
TEST(PdfSayfalari, JpegOlabilirDosyaninHerYerineBakar) {
    ortak::GeciciKlasor klasor;
    platform::PdfMotoru motor(ortak::sahte_cizici());
    const size_t mib = size_t{1} << 20;
    // The name is 10 bytes long. At mib - 4 the first block ends after "/DCT" and the second
    // begins with "Decode"; at mib it starts exactly on the boundary; at 2 * mib + 5 it lies in
    // the short last block of 44 bytes.
    const struct {
        size_t konum;  // where the name starts; 0: nowhere
        bool beklenen;
    } durumlar[] = {{0, false}, {100, true}, {mib - 4, true}, {mib, true}, {2 * mib + 5, true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.konum);
        std::string icerik = "IYI " + std::string(2 * mib + 40, ' ');
        // Replaces as many bytes as it inserts, so the file's length is the same in every case.
        if (d.konum != 0) icerik.replace(d.konum, 10, "/DCTDecode");
        {
            // The stream is a temporary, so the file is flushed and closed before it is opened
            // below.
            std::ofstream(klasor / "a.pdf", std::ios::binary) << icerik;
        }
        platform::PdfAcmaSonucu sonuc{};
        const auto g = platform::PdfGorunum::ac(klasor / "a.pdf", sonuc, motor);
        ASSERT_TRUE(g);
        EXPECT_EQ(PdfOkuyucu::jpeg_olabilir(*g), d.beklenen);
    }
}
