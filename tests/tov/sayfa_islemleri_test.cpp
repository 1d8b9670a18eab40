// Page operations: results read back from the written files, every refusal by its
// sentence, and what a deleted page or another part leaves in a file (nothing).
#include "tov/sayfa_islemleri.h"

#include <gtest/gtest.h>
#include <qpdf/QPDFObjectHandle.hh>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <system_error>
#include <utility>

#include "ortak/dosya_sistemi_kancasi.h"
#include "ortak/hata_metni.h"
#include "ortak/ornek_pdf.h"
#include "tov/belge.h"
#include "tov/hata.h"
#include "tov/metin.h"

namespace {

using ortak::GeciciKlasor;
using ortak::hata_metni;
using Genislikler = std::vector<double>;

std::u16string g(const std::string& s) { return tov::genislet(s); }

bool var(const std::string& yol) { return std::filesystem::exists(yol); }

// Input a.pdf of the given widths in a fresh folder; output b.pdf.
struct Ortam {
    // The members are initialised before this body runs, so the folder and the path are ready when
    // the input is written.
    explicit Ortam(const Genislikler& genislikler) { ortak::ornek_pdf(girdi, genislikler); }
    // Has to stay the first member: girdi and cikti are built from it, and members are initialised
    // in declaration order.
    GeciciKlasor k;
    std::string girdi = k / "a.pdf";
    std::string cikti = k / "b.pdf";
    tov::Rapor rapor;
};

// The pages have different widths, so the widths read back show which page went where.
TEST(Sirala, YeniSira) {
    struct Durum {
        std::vector<int32_t> sira;
        Genislikler beklenen;
    };
    // Entry i of sira is the zero-based input page that becomes output page i, so {2, 0, 1} gives
    // 300, 100, 200. Taken the other way, as the new place of page i, it would give 200, 300, 100.
    // The unchanged order is accepted too and still writes a file.
    for (const auto& d : {Durum{{2, 0, 1}, {300, 100, 200}}, Durum{{0, 1, 2}, {100, 200, 300}}}) {
        Ortam o({100, 200, 300});
        tov::sayfalari_sirala(g(o.girdi), d.sira, g(o.cikti), o.rapor);
        EXPECT_EQ(ortak::sayfa_genislikleri(o.cikti), d.beklenen);
        EXPECT_TRUE(ortak::qpdf_denetimi(o.cikti));
    }
}

TEST(Sirala, GecersizSira) {
    // An order must name each page exactly once. The rows break that by a repeat, a missing page,
    // an empty list, an index equal to the page count, and a negative index.
    for (const auto& sira : std::vector<std::vector<int32_t>>{{0, 0, 1}, {0, 1}, {}, {0, 1, 3}, {-1, 0, 1}}) {
        Ortam o({100, 200, 300});
        EXPECT_EQ(hata_metni([&] { tov::sayfalari_sirala(g(o.girdi), sira, g(o.cikti), o.rapor); }),
                  "Sayfa sırası geçersiz.");
        EXPECT_FALSE(var(o.cikti));
    }
}

TEST(Sil, KalanlarSirayla) {
    Ortam o({100, 200, 300, 400, 500});
    // Indices count from zero and a repeated one counts once: 1 and 3 take out the pages of width
    // 200 and 400, and the rest keep their order.
    tov::sayfalari_sil(g(o.girdi), {1, 1, 3}, g(o.cikti), o.rapor);
    EXPECT_EQ(ortak::sayfa_genislikleri(o.cikti), (Genislikler{100, 300, 500}));
    EXPECT_TRUE(ortak::qpdf_denetimi(o.cikti));
}

TEST(Sil, Retler) {
    struct Durum {
        std::vector<int32_t> silinecek;
        const char* cumle;
    };
    // With five pages, 5 is the first index past the end. In the third row a valid 2 does not save
    // the request from the -1 beside it. The last row would leave a document without pages.
    const Durum durumlar[] = {
        {{}, "Silinecek sayfa seçilmedi."},
        {{5}, "Sayfa numarası geçersiz."},
        {{-1, 2}, "Sayfa numarası geçersiz."},
        {{0, 1, 2, 3, 4}, "Tüm sayfalar silinemez; en az 1 sayfa kalmalı."},
    };
    for (const auto& d : durumlar) {
        Ortam o({100, 200, 300, 400, 500});
        EXPECT_EQ(hata_metni([&] { tov::sayfalari_sil(g(o.girdi), d.silinecek, g(o.cikti), o.rapor); }),
                  d.cumle);
        EXPECT_FALSE(var(o.cikti));
    }
}

TEST(Dondur, GoreliDonusler) {
    Ortam o({100, 200, 300, 400});
    // One turn per page, in degrees clockwise. Whole circles drop out and negatives wrap: -90
    // becomes 270, 360 becomes 0 and 450 becomes 90.
    tov::sayfalari_dondur(g(o.girdi), {90, -90, 360, 450}, g(o.cikti), o.rapor);
    EXPECT_EQ(ortak::sayfa_acilari(o.cikti), (std::vector<int>{90, 270, 0, 90}));
    EXPECT_TRUE(ortak::qpdf_denetimi(o.cikti));
}

// The turn adds to what the page has, inherited from the page tree or odd
// (negative, beyond 360, not a multiple of 90), and always lands in 0..270.
TEST(Dondur, VarOlanAciyaEklenir) {
    GeciciKlasor k;
    auto belge = ortak::ornek_belge({100, 200, 300, 400, 500, 600, 700, 800});
    const auto sayfalar = belge->getAllPages();
    // Parsed as PDF text, so a real number such as 90.0 can be tried beside the integers. Page i
    // gets entry i.
    const char* acilar[] = {"90", "-90", "450", "-630", "45", "135", "90.0", "-100"};
    for (size_t i = 0; i < std::size(acilar); ++i) {
        // A handle is a reference: changing this copy changes the page in the document. The copy
        // is needed because the elements of the const vector cannot be modified through it.
        QPDFObjectHandle sayfa = sayfalar[i];
        sayfa.replaceKey("/Rotate", QPDFObjectHandle::parse(acilar[i]));
    }
    ortak::belge_yaz(*belge, k / "a.pdf");
    tov::Rapor rapor;
    // Worked through: 90 + 270 = 360 gives 0, 450 + 90 = 540 gives 180, and -630 + 90 = -540 gives
    // 180 as well. Angles off the grid lose their remainder towards zero, so 45 counts as 0, 135
    // as 90 and -100 as -90, ending at 90, 180 and 0.
    tov::sayfalari_dondur(g(k / "a.pdf"), {270, 90, 90, 90, 90, 90, 90, 90}, g(k / "b.pdf"), rapor);
    EXPECT_EQ(ortak::sayfa_acilari(k / "b.pdf"), (std::vector<int>{0, 0, 180, 180, 90, 180, 180, 0}));
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "b.pdf"));

    auto miras = ortak::ornek_belge({100, 200});
    QPDFObjectHandle agac = miras->getRoot().getKey("/Pages");
    // The angle sits on the root of the page tree and not on the pages, so page 0 gets it by
    // inheritance; a tool that looked at the page's own dictionary alone would end at 90 instead
    // of 180.
    agac.replaceKey("/Rotate", QPDFObjectHandle::newInteger(90));
    ortak::belge_yaz(*miras, k / "m.pdf");
    tov::sayfalari_dondur(g(k / "m.pdf"), {90, 0}, g(k / "n.pdf"), rapor);
    EXPECT_EQ(ortak::sayfa_acilari(k / "n.pdf")[0], 180);
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "n.pdf"));
}

// The /Count of the root of the page tree as written; -1 when it is not an integer.
long long kok_sayfa_sayisi(const std::string& yol) {
    QPDF belge;
    belge.processFile(yol.c_str());
    // Reads the stored key and does not count the pages, so a wrong number left by a tool would
    // show up here.
    QPDFObjectHandle sayi = belge.getRoot().getKey("/Pages").getKey("/Count");
    // -1 cannot match the counts of 2 and 3 that the test expects, so a non-integer fails the
    // comparison instead of raising an error.
    return sayi.isInteger() ? sayi.getIntValue() : -1;
}

// A root /Count that does not match the page tree (too small, too large, not a
// number) is set right on opening, so every tool works on the real pages and writes
// a sound count.
TEST(SayfaAgaci, YanlisSayfaSayisiDuzeltilir) {
    // For three pages: one too few, two too many, and a string where a number belongs.
    for (const char* sayi : {"2", "5", "(x)"}) {
        GeciciKlasor k;
        auto belge = ortak::ornek_belge({100, 200, 300});
        belge->getRoot().getKey("/Pages").replaceKey("/Count", QPDFObjectHandle::parse(sayi));
        ortak::belge_yaz(*belge, k / "a.pdf");
        tov::Rapor rapor;
        // Taking the count of 2 at its word would lose the last page here; the expected widths
        // show that both remaining pages are found.
        tov::sayfalari_sil(g(k / "a.pdf"), {0}, g(k / "sil.pdf"), rapor);
        EXPECT_EQ(ortak::sayfa_genislikleri(k / "sil.pdf"), (Genislikler{200, 300})) << sayi;
        tov::sayfalari_sirala(g(k / "a.pdf"), {2, 0, 1}, g(k / "sirala.pdf"), rapor);
        EXPECT_EQ(ortak::sayfa_genislikleri(k / "sirala.pdf"), (Genislikler{300, 100, 200})) << sayi;
        tov::sayfalari_dondur(g(k / "a.pdf"), {90, 0, 0}, g(k / "dondur.pdf"), rapor);
        // The first element spells out std::pair so that the element type of the list can be
        // deduced. Deleting leaves two pages, the other two tools keep three.
        for (const auto& [ad, adet] : {std::pair{"sil.pdf", 2}, {"sirala.pdf", 3}, {"dondur.pdf", 3}}) {
            EXPECT_EQ(kok_sayfa_sayisi(k / ad), adet) << sayi << " " << ad;
            EXPECT_TRUE(ortak::qpdf_denetimi(k / ad)) << sayi << " " << ad;
        }
    }
}

TEST(Dondur, Retler) {
    struct Durum {
        std::vector<int32_t> acilar;
        const char* cumle;
    };
    // Four pages need four angles. A request in which nothing turns is refused, and whole circles
    // count as nothing: 360 and -720 are treated like 0. A single 45 spoils a list that also holds
    // a valid 90.
    const Durum durumlar[] = {
        {{90, 90, 90}, "Döndürme bilgisi sayfa sayısıyla uyuşmuyor."},
        {{0, 0, 0, 0}, "Döndürülecek sayfa seçilmedi."},
        {{360, -720, 0, 0}, "Döndürülecek sayfa seçilmedi."},
        {{90, 0, 0, 45}, "Döndürme açısı 90'ın katı olmalı."},
    };
    for (const auto& d : durumlar) {
        Ortam o({100, 200, 300, 400});
        EXPECT_EQ(hata_metni([&] { tov::sayfalari_dondur(g(o.girdi), d.acilar, g(o.cikti), o.rapor); }),
                  d.cumle);
        EXPECT_FALSE(var(o.cikti));
    }
}

TEST(Bol, ParcalarVeIlerleme) {
    Ortam o({100, 200, 300});
    std::vector<int32_t> yuzdeler;
    o.rapor.ilerleme = [&](int32_t p) { yuzdeler.push_back(p); };
    // Groups are independent of one another: page 2 appears in two of them, and twice within the
    // third, and the order inside a group is the order in the part.
    tov::bol(g(o.girdi), {{0, 1}, {2}, {2, 0, 2}}, {g(o.k / "1.pdf"), g(o.k / "2.pdf"), g(o.k / "3.pdf")},
             o.rapor);
    EXPECT_EQ(ortak::sayfa_genislikleri(o.k / "1.pdf"), (Genislikler{100, 200}));
    EXPECT_EQ(ortak::sayfa_genislikleri(o.k / "2.pdf"), (Genislikler{300}));
    EXPECT_EQ(ortak::sayfa_genislikleri(o.k / "3.pdf"), (Genislikler{300, 100, 300}));
    for (const char* ad : {"1.pdf", "2.pdf", "3.pdf"}) EXPECT_TRUE(ortak::qpdf_denetimi(o.k / ad));
    // Each part's save ends at its share: 1/3, 2/3, all.
    for (int32_t p : {33, 66, 100}) EXPECT_NE(std::find(yuzdeler.begin(), yuzdeler.end(), p), yuzdeler.end()) << p;
    EXPECT_EQ(yuzdeler.back(), 100);
}

// The parts are named only once their batch is on the disk: a cancel in the second
// part leaves neither the first nor a temporary file.
TEST(Bol, IkinciParcadaIptalYarimGrubuBirakmaz) {
    Ortam o({100, 200, 300});
    std::atomic<bool> iptal{false};
    o.rapor.iptal = &iptal;
    o.rapor.ilerleme = [&](int32_t p) {
        // With two parts the first one's share ends at 50, so the flag goes up when the first
        // part's own work is done and before the split is complete.
        if (p >= 50) iptal = true;
    };
    EXPECT_THROW(tov::bol(g(o.girdi), {{0, 1}, {2}}, {g(o.k / "1.pdf"), g(o.k / "2.pdf")}, o.rapor),
                 tov::Iptal);
    // Confirms that the cancel came from the progress report, so that the checks on the files
    // really concern a split stopped part-way.
    EXPECT_TRUE(iptal);
    for (const char* ad : {"1.pdf", "2.pdf", "1.pdf.tmp", "2.pdf.tmp"}) EXPECT_FALSE(var(o.k / ad)) << ad;
}

// More parts than one batch holds, on both ways of saving: every part is there,
// whole, and no temporary file is left.
TEST(Bol, BirGruptanFazlaParcaIkiYoldan) {
    // Three more than one batch takes, so the split has to finish a batch and start another.
    const size_t adet = tov::TOPLU_KAYIT_SINIRI + 3;
    for (bool adsiz : {true, false}) {
        SCOPED_TRACE(adsiz ? "unnamed" : ".tmp");
        Ortam o({100, 200});
        // Held by pointer so that it exists just in the second round; while it lives, the save
        // cannot use an unnamed file and goes through ".tmp". It lasts until the end of the round,
        // so it covers the whole split.
        std::unique_ptr<ortak::AdsizDosyaYok> tmp_yolu;
        if (!adsiz) tmp_yolu = std::make_unique<ortak::AdsizDosyaYok>();
        std::vector<std::vector<int32_t>> gruplar;
        std::vector<std::u16string> ciktilar;
        for (size_t i = 0; i < adet; ++i) {
            // Parts take pages 0 and 1 in turn, so a part saved under its neighbour's name would
            // show the wrong width.
            gruplar.push_back({static_cast<int32_t>(i % 2)});
            ciktilar.push_back(g(o.k / ("p" + std::to_string(i) + ".pdf")));
        }
        tov::bol(g(o.girdi), gruplar, ciktilar, o.rapor);
        // Counting the folder's entries catches leftovers whatever they are called, along with
        // missing parts.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(o.k.yol()), std::filesystem::directory_iterator()),
                  static_cast<std::ptrdiff_t>(adet + 1));  // the parts and the input
        // The places where batching could go wrong: the first part, the last of the first batch,
        // the first of the next batch, and the very last.
        for (size_t i : {size_t{0}, tov::TOPLU_KAYIT_SINIRI - 1, tov::TOPLU_KAYIT_SINIRI, adet - 1}) {
            EXPECT_EQ(ortak::sayfa_genislikleri(o.k / ("p" + std::to_string(i) + ".pdf")),
                      (Genislikler{i % 2 == 0 ? 100.0 : 200.0}));
        }
        EXPECT_TRUE(ortak::qpdf_denetimi(o.k / ("p" + std::to_string(adet - 1) + ".pdf")));
    }
}

// The parts' new folder and the folder above it are synced once, after the last part,
// not once a part; a sync that fails fails the split, and the parts stay.
TEST(Bol, KlasorlerBirKezEsitlenir) {
    Ortam o({100, 200, 300});
    std::filesystem::create_directory(o.k / "parcalar");
    const std::vector<std::u16string> ciktilar = {g(o.k / "parcalar/1.pdf"), g(o.k / "parcalar/2.pdf"),
                                                  g(o.k / "parcalar/3.pdf")};
    // The counter keeps running across calls, so the test looks at the difference. Three parts
    // cost two syncs, one for "parcalar" and one for the folder above it.
    const int once = ortak::klasor_esitlemeleri();
    tov::bol(g(o.girdi), {{0}, {1}, {2}}, ciktilar, o.rapor);
    EXPECT_EQ(ortak::klasor_esitlemeleri() - once, 2);

    // Starts again from an empty folder, so that a part found afterwards must come from the
    // failing run and not from the one before.
    std::filesystem::remove_all(o.k / "parcalar");
    std::filesystem::create_directory(o.k / "parcalar");
    // Makes folder syncs fail from here to the end of the test.
    ortak::KlasorEsitlenmez bozuk;
    EXPECT_EQ(hata_metni([&] { tov::bol(g(o.girdi), {{0}, {1}, {2}}, ciktilar, o.rapor); }),
              "Dosya kaydedilemedi: Diske yazılırken bir aygıt hatası oldu. Diski denetleyip yeniden deneyin.");
    // The last part is the one to check: it is whole even though the call reported an error,
    // because the sync comes after the parts are in place.
    EXPECT_EQ(ortak::sayfa_genislikleri(o.k / "parcalar/3.pdf"), (Genislikler{300}));
}

TEST(Bol, Retler) {
    struct Durum {
        std::vector<std::vector<int32_t>> gruplar;
        size_t cikti_adedi;
        const char* cumle;
    };
    // In turn: three groups for two outputs, nothing to split, a group without pages, the first
    // index past a three-page document, and a negative index. In the last three the first group is
    // valid, so they show that the groups are checked before writing starts.
    const Durum durumlar[] = {
        {{{0}, {1}, {2}}, 2, "Bölme bilgisi geçersiz."},
        {{}, 0, "Bölme bilgisi geçersiz."},
        {{{0}, {}}, 2, "Boş sayfa grubu."},
        {{{0}, {1, 3}}, 2, "Sayfa numarası geçersiz."},
        {{{0}, {-1}}, 2, "Sayfa numarası geçersiz."},
    };
    for (const auto& d : durumlar) {
        Ortam o({100, 200, 300});
        std::vector<std::u16string> ciktilar;
        for (size_t i = 0; i < d.cikti_adedi; ++i) ciktilar.push_back(g(o.k / (std::to_string(i) + ".pdf")));
        EXPECT_EQ(hata_metni([&] { tov::bol(g(o.girdi), d.gruplar, ciktilar, o.rapor); }), d.cumle);
        // Nothing is written, not even the parts before the faulty one.
        EXPECT_FALSE(var(o.k / "0.pdf"));
    }
    // The count check comes before the input is opened.
    tov::Rapor rapor;
    // Neither the input nor the folder exists. If the file were opened first, the sentence would
    // be about the missing file and not about the counts.
    EXPECT_EQ(hata_metni([&] { tov::bol(u"/yok/yok.pdf", {{0}, {1}, {2}}, {u"/yok/1.pdf", u"/yok/2.pdf"}, rapor); }),
              "Bölme bilgisi geçersiz.");
}

// Page 1 carries an image, a note and a form field, and is the target of an outline
// item, a named destination and a link on page 0.
void isaretli_pdf(const std::string& yol) {
    auto belge = ortak::ornek_belge({100, 200, 300});
    auto sayfalar = belge->getAllPages();
    QPDFObjectHandle hedef = sayfalar[1];
    // Makes the parsed object indirect, so that several places can refer to the same one, and
    // objects can refer back to each other without endless nesting.
    auto ekle = [&](const std::string& metin) { return belge->makeIndirectObject(QPDFObjectHandle::parse(metin)); };

    // The marker text doubles as pixel data: its 18 characters are a valid 18 x 1 picture of 8-bit
    // grey, matching /Width and /Height below.
    QPDFObjectHandle resim = belge->newStream(std::string("GIZLI-RESIM-VERISI"));
    resim.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    resim.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    resim.getDict().replaceKey("/Width", QPDFObjectHandle::newInteger(18));
    resim.getDict().replaceKey("/Height", QPDFObjectHandle::newInteger(1));
    resim.getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    resim.getDict().replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    hedef.getKey("/Resources").replaceKey("/XObject", QPDFObjectHandle::newDictionary());
    hedef.getKey("/Resources").getKey("/XObject").replaceKey("/Im1", resim);

    QPDFObjectHandle gorunum = belge->newStream(std::string("BT (GIZLI-FORM) Tj ET"));
    gorunum.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    gorunum.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/Form"));
    gorunum.getDict().replaceKey("/BBox", QPDFObjectHandle::parse("[0 0 50 20]"));
    // Field and widget in a single dictionary, which is why the same object is listed in the
    // page's /Annots and in the form's /Fields. Through /Fields the marker text stays reachable
    // from the catalogue even when the page has left the page tree.
    QPDFObjectHandle alan = ekle("<< /Type /Annot /Subtype /Widget /FT /Tx /T (ad) /Rect [0 0 50 20] >>");
    // Leads from the form back to the page, another way in which a deleted page could be pulled
    // into the output.
    alan.replaceKey("/P", hedef);
    alan.replaceKey("/AP", QPDFObjectHandle::newDictionary());
    alan.getKey("/AP").replaceKey("/N", gorunum);
    QPDFObjectHandle not_ = ekle("<< /Type /Annot /Subtype /Text /Rect [0 0 20 20] /Contents (GIZLI-NOT) >>");
    hedef.replaceKey("/Annots", QPDFObjectHandle::newArray({not_, alan}));
    belge->getRoot().replaceKey("/AcroForm", QPDFObjectHandle::parse("<< /Fields [] >>"));
    belge->getRoot().getKey("/AcroForm").getKey("/Fields").appendItem(alan);

    // Builds a new array on each call, so the link, the outline item and the named destination
    // have one each, all pointing at page 1. qpdf writes what can be reached from the trailer, so
    // a single one of these left in place would carry the page along.
    auto adres = [&] { return QPDFObjectHandle::newArray({hedef, QPDFObjectHandle::newName("/Fit")}); };
    QPDFObjectHandle bag = ekle("<< /Type /Annot /Subtype /Link /Rect [0 0 20 20] >>");
    bag.replaceKey("/Dest", adres());
    QPDFObjectHandle ilk = sayfalar[0];
    ilk.replaceKey("/Annots", QPDFObjectHandle::newArray({bag}));

    QPDFObjectHandle anahat = ekle("<< /Type /Outlines /Count 1 >>");
    QPDFObjectHandle madde = ekle("<< /Title (Bolum) >>");
    // Outline and item refer to each other, which works because ekle made both indirect.
    madde.replaceKey("/Parent", anahat);
    madde.replaceKey("/Dest", adres());
    anahat.replaceKey("/First", madde);
    anahat.replaceKey("/Last", madde);
    belge->getRoot().replaceKey("/Outlines", anahat);
    // A name tree leaf lists keys and values in turn: the name, then its destination.
    QPDFObjectHandle adlar = QPDFObjectHandle::newArray({QPDFObjectHandle::newString("hedef"), adres()});
    belge->getRoot().replaceKey("/Names", QPDFObjectHandle::parse("<< /Dests << >> >>"));
    belge->getRoot().getKey("/Names").getKey("/Dests").replaceKey("/Names", adlar);
    ortak::belge_yaz(*belge, yol);
}

// Searches the decoded content, since text inside a compressed stream would not be found in the
// raw bytes of the file.
void hicbiri_yok(const std::string& yol, const std::vector<std::string>& izler) {
    const std::string icerik = ortak::cozulmus_icerik(yol);
    for (const auto& iz : izler) EXPECT_EQ(icerik.find(iz), std::string::npos) << iz << " in " << yol;
}

TEST(Sil, SilinenSayfadanIzKalmaz) {
    GeciciKlasor k;
    isaretli_pdf(k / "a.pdf");
    // The fixture itself holds every trace, or the test proves nothing.
    const std::string girdi = ortak::cozulmus_icerik(k / "a.pdf");
    // The same four markers are looked for again after the deletion: the page's own text, its
    // image, its note and the appearance of its form field.
    for (const char* iz : {"ORNEK-SAYFA-1", "GIZLI-RESIM", "GIZLI-NOT", "GIZLI-FORM"})
        ASSERT_NE(girdi.find(iz), std::string::npos) << iz;

    tov::Rapor rapor;
    tov::sayfalari_sil(g(k / "a.pdf"), {1}, g(k / "b.pdf"), rapor);
    EXPECT_EQ(ortak::sayfa_genislikleri(k / "b.pdf"), (Genislikler{100, 300}));
    hicbiri_yok(k / "b.pdf", {"ORNEK-SAYFA-1", "GIZLI-RESIM", "GIZLI-NOT", "GIZLI-FORM"});
    const std::string icerik = ortak::cozulmus_icerik(k / "b.pdf");
    // The neighbours' text must still be there, which also shows that the search can find page
    // text in this output and that the absences above mean something.
    EXPECT_NE(icerik.find("ORNEK-SAYFA-0"), std::string::npos);
    EXPECT_NE(icerik.find("ORNEK-SAYFA-2"), std::string::npos);
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "b.pdf"));

    // Reordering keeps every page and what points at it.
    tov::sayfalari_sirala(g(k / "a.pdf"), {2, 1, 0}, g(k / "c.pdf"), rapor);
    const std::string sirali = ortak::cozulmus_icerik(k / "c.pdf");
    for (const char* iz : {"ORNEK-SAYFA-1", "GIZLI-RESIM", "GIZLI-NOT", "GIZLI-FORM"})
        EXPECT_NE(sirali.find(iz), std::string::npos) << iz;
}

TEST(Bol, ParcaBaskaParcaninSayfasiniTasimaz) {
    GeciciKlasor k;
    isaretli_pdf(k / "a.pdf");
    tov::Rapor rapor;
    // Page 1 goes into neither part. Part one holds page 0, whose link points at page 1; part two
    // holds page 2, which has no link of its own, so there a trace could come in through the
    // outline, the names or the form.
    tov::bol(g(k / "a.pdf"), {{0}, {2}}, {g(k / "1.pdf"), g(k / "2.pdf")}, rapor);
    // Each list also names the page that went to the other part, so pages must not leak between
    // parts either.
    hicbiri_yok(k / "1.pdf", {"ORNEK-SAYFA-1", "ORNEK-SAYFA-2", "GIZLI-RESIM", "GIZLI-NOT", "GIZLI-FORM"});
    hicbiri_yok(k / "2.pdf", {"ORNEK-SAYFA-0", "ORNEK-SAYFA-1", "GIZLI-RESIM", "GIZLI-NOT", "GIZLI-FORM"});
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "1.pdf"));
    EXPECT_TRUE(ortak::qpdf_denetimi(k / "2.pdf"));
}

}  // namespace
