// Which images the compressor takes, how large their pages are, and how their
// samples are decoded (including what is refused).
#include "tov/resim_toplama.h"

#include <gtest/gtest.h>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <zlib.h>

#include <functional>
#include <set>

#include "ortak/resimli_pdf.h"
#include "tov/jpeg.h"
#include "tov/sistem.h"

namespace {

using H = QPDFObjectHandle;

H ad(const char* s) { return H::newName(s); }
H tamsayi(long long v) { return H::newInteger(v); }
H dizi(std::vector<H> ogeler) { return H::newArray(ogeler); }

// A 200 x 200 RGB image whose stored length says 30000 bytes; its data is never read.
H taslak(QPDF& belge) {
    // One byte of data is enough because selection goes by the dictionary alone. The length set
    // below is what lifts the image over the size threshold.
    H akis = ortak::resim_akisi(belge, 200, 200, ad("/DeviceRGB"), "x", "");
    akis.getDict().replaceKey("/Length", tamsayi(30000));
    return akis;
}

std::set<QPDFObjGen> adaylarin_kimligi(QPDF& belge) {
    std::set<QPDFObjGen> kimlik;
    // Handles are compared by object number and generation, which stay the same however the object
    // was reached.
    for (const tov::ResimAdayi& a : tov::resimleri_topla(belge)) kimlik.insert(a.nesne.getObjGen());
    return kimlik;
}

TEST(ResimToplama, SecimKurallari) {
    auto belge = ortak::bos_belge();
    struct Durum {
        std::string ad;
        std::function<void(H)> degistir;
        bool aday;
    };
    std::vector<std::pair<Durum, H>> durumlar;
    // Adds a case and returns its image, so that a later case can name it as its mask. The
    // expected result of a mask row therefore depends on the row after it, and collection has to
    // wait until all rows exist.
    auto ekle = [&](Durum d) {
        H akis = taslak(*belge);
        d.degistir(akis.getDict());
        durumlar.push_back({d, akis});
        return akis;
    };
    // The returned function outlives this call, so the key and value are captured by copy.
    auto anahtar = [](const char* k, H v) { return [k, v](H s) { s.replaceKey(k, v); }; };

    ekle({"sade", [](H) {}, true});
    ekle({"ImageMask false", anahtar("/ImageMask", H::newBool(false)), true});
    ekle({"ImageMask true", anahtar("/ImageMask", H::newBool(true)), false});
    ekle({"16 bit", anahtar("/BitsPerComponent", tamsayi(16)), false});
    ekle({"1 bit", anahtar("/BitsPerComponent", tamsayi(1)), false});
    ekle({"bit derinligi yok", [](H s) { s.removeKey("/BitsPerComponent"); }, false});
    ekle({"JBIG2", anahtar("/Filter", ad("/JBIG2Decode")), false});
    ekle({"CCITT", anahtar("/Filter", ad("/CCITTFaxDecode")), false});
    ekle({"JPX", anahtar("/Filter", ad("/JPXDecode")), false});
    // One unsupported filter anywhere in the chain rules the image out, even behind a supported
    // one.
    ekle({"Flate sonra JPX", anahtar("/Filter", dizi({ad("/FlateDecode"), ad("/JPXDecode")})), false});
    ekle({"Flate dizisi", anahtar("/Filter", dizi({ad("/FlateDecode")})), true});
    // Each side must reach 96 pixels; 95 x 4000 fails despite its large area.
    ekle({"95 x 4000", [](H s) { s.replaceKey("/Width", tamsayi(95)); s.replaceKey("/Height", tamsayi(4000)); }, false});
    // The length threshold is 20480 bytes, inclusive, as this row and the next show.
    ekle({"96 x 96, 20480 bayt", [](H s) {
              s.replaceKey("/Width", tamsayi(96)); s.replaceKey("/Height", tamsayi(96));
              s.replaceKey("/Length", tamsayi(20480)); }, true});
    ekle({"96 x 96, 20479 bayt", [](H s) {
              s.replaceKey("/Width", tamsayi(96)); s.replaceKey("/Height", tamsayi(96));
              s.replaceKey("/Length", tamsayi(20479)); }, false});
    // A length that is missing or not an integer does not count as small, so the image stays in. A
    // width of the wrong type, two rows below, does exclude it.
    ekle({"uzunluk yok", [](H s) { s.removeKey("/Length"); }, true});
    ekle({"uzunluk gercel", anahtar("/Length", H::newReal(100.0, 1)), true});
    ekle({"genislik gercel", anahtar("/Width", H::newReal(200.0, 1)), false});
    // A colour key mask hides samples that fall in exact value ranges; lossy compression would
    // shift samples across those limits and change what is visible.
    ekle({"renk anahtari maskesi", anahtar("/Mask", dizi({tamsayi(0), tamsayi(10), tamsayi(0),
                                                          tamsayi(10), tamsayi(0), tamsayi(10)})), false});
    // Soft masks and stencil masks: the carrier is taken, the mask itself never.
    H yumusak = ekle({"SMask'in kendisi", anahtar("/ColorSpace", ad("/DeviceGray")), false});
    ekle({"SMask tasiyan", anahtar("/SMask", yumusak), true});
    H sablon = ekle({"Mask akisinin kendisi", [](H) {}, false});
    ekle({"Mask akisi tasiyan", anahtar("/Mask", sablon), true});
    H matte = ekle({"Matte'li SMask'in kendisi", [](H s) {
                        s.replaceKey("/ColorSpace", ad("/DeviceGray"));
                        s.replaceKey("/Matte", dizi({tamsayi(0), tamsayi(0), tamsayi(0)})); }, false});
    // With `/Matte` the colours have already been blended with the matte colour according to the
    // mask, so image and mask cannot be changed independently. The carrier is left out as well.
    ekle({"Matte'li SMask tasiyan", anahtar("/SMask", matte), false});

    std::vector<H> hepsi;
    for (auto& [d, akis] : durumlar) hepsi.push_back(akis);
    // All images sit on one page, so a missing candidate is due to the rule under test and not to
    // where it is listed.
    ortak::resimli_sayfa(*belge, 595.28, 841.89, hepsi);
    const std::set<QPDFObjGen> adaylar = adaylarin_kimligi(*belge);
    for (auto& [d, akis] : durumlar) EXPECT_EQ(adaylar.count(akis.getObjGen()) == 1, d.aday) << d.ad;
}

TEST(ResimToplama, SayfaBoyutlari) {
    auto belge = ortak::bos_belge();
    H a4_ve_a3 = taslak(*belge);
    H yalniz_a3 = taslak(*belge);
    H formda = taslak(*belge);
    // Placed on no page at all, yet still expected among the candidates: collection does not start
    // from the pages.
    H hicbir_yerde = taslak(*belge);
    ortak::resimli_sayfa(*belge, 595.28, 841.89, {a4_ve_a3});
    H a3 = ortak::resimli_sayfa(*belge, 841.89, 1190.55, {a4_ve_a3, yalniz_a3});
    H form = belge->newStream("/Im0 Do");
    form.getDict().replaceKey("/Subtype", ad("/Form"));
    form.getDict().replaceKey("/Resources", H::parse("<< /XObject << >> >>"));
    form.getDict().getKey("/Resources").getKey("/XObject").replaceKey("/Im0", formda);
    // The page lists the form and the form lists the image, so the image is one level deeper than
    // a page's own resources.
    a3.getKey("/Resources").getKey("/XObject").replaceKey("/Fm0", form);

    std::map<QPDFObjGen, double> inc;
    // `inc` is the longer page side in inches, at 72 points to the inch. For an image on several
    // pages the largest page counts: 1190.55 / 72 is about 16.54, not the 11.69 of the smaller
    // page.
    for (const tov::ResimAdayi& a : tov::resimleri_topla(*belge)) inc[a.nesne.getObjGen()] = a.inc;
    // `at` throws if the image was not collected, so the lookup also checks its selection.
    EXPECT_NEAR(inc.at(a4_ve_a3.getObjGen()), 1190.55 / 72, 1e-9);
    EXPECT_NEAR(inc.at(yalniz_a3.getObjGen()), 1190.55 / 72, 1e-9);
    // Not listed by a page itself: the largest page that lists images.
    EXPECT_NEAR(inc.at(formda.getObjGen()), 1190.55 / 72, 1e-9);
    EXPECT_NEAR(inc.at(hicbir_yerde.getObjGen()), 1190.55 / 72, 1e-9);
}

TEST(ResimToplama, BosKutuSifirKutusuzSayfa117) {
    auto belge = ortak::bos_belge();
    H sifirda = taslak(*belge);
    H hicbir_yerde = taslak(*belge);
    // A box of zero size is a valid answer of 0 inches for the images on that page, but it does
    // not serve as the fallback for images that no page lists.
    ortak::resimli_sayfa(*belge, 0, 0, {sifirda});
    std::map<QPDFObjGen, double> inc;
    for (const tov::ResimAdayi& a : tov::resimleri_topla(*belge)) inc[a.nesne.getObjGen()] = a.inc;
    EXPECT_EQ(inc.at(sifirda.getObjGen()), 0.0);        // keeps its pixel size
    EXPECT_EQ(inc.at(hicbir_yerde.getObjGen()), 11.7);  // no page with a size lists images

    auto kutusuz = ortak::bos_belge();
    H sayfa = ortak::resimli_sayfa(*kutusuz, 100, 100, {});
    sayfa.removeKey("/MediaBox");
    EXPECT_EQ(tov::sayfa_inc(QPDFPageObjectHelper(sayfa)), 11.7);
    // The bad entry makes the width 0, so the height decides: 144 / 72 = 2 inches.
    sayfa.replaceKey("/MediaBox", dizi({tamsayi(0), tamsayi(0), ad("/yanlis"), tamsayi(144)}));
    EXPECT_EQ(tov::sayfa_inc(QPDFPageObjectHelper(sayfa)), 2.0);  // a non-number counts as 0
}

TEST(ResimToplama, MirasKutusuOkumakBelgeyiDegistirmez) {
    auto belge = ortak::bos_belge();
    H resim = taslak(*belge);
    H sayfa = ortak::resimli_sayfa(*belge, 595.28, 841.89, {resim});
    H kok = belge->getRoot().getKey("/Pages");
    // Moves both entries up to the root of the page tree, from which PDF pages inherit them.
    kok.replaceKey("/MediaBox", sayfa.getKey("/MediaBox"));
    kok.replaceKey("/Resources", sayfa.getKey("/Resources"));
    sayfa.removeKey("/MediaBox");
    sayfa.removeKey("/Resources");

    const std::vector<tov::ResimAdayi> adaylar = tov::resimleri_topla(*belge);
    ASSERT_EQ(adaylar.size(), 1u);
    EXPECT_NEAR(adaylar[0].inc, 841.89 / 72, 1e-9);
    // Resolving inheritance by copying the values down into the page would give the right size but
    // leave these keys behind, changing the document merely by looking at it.
    EXPECT_FALSE(sayfa.hasKey("/MediaBox"));
    EXPECT_FALSE(sayfa.hasKey("/Resources"));
}

TEST(ResimToplama, BilesenSayisi) {
    auto belge = ortak::bos_belge();
    // The stream holds no real ICC profile, so the count can come only from `/N`.
    auto icc = [&](int n) {
        H profil = belge->newStream("profil");
        profil.getDict().replaceKey("/N", tamsayi(n));
        return dizi({ad("/ICCBased"), profil});
    };
    // 0 stands for a colour space that is not handled. That includes `[/DeviceRGB]`, a device name
    // wrapped in an array, although the bare name is accepted.
    struct Durum { const char* ad; H uzay; int beklenen; };
    for (const Durum& d : {Durum{"DeviceGray", ad("/DeviceGray"), 1}, Durum{"CalGray", ad("/CalGray"), 1},
                           Durum{"DeviceRGB", ad("/DeviceRGB"), 3}, Durum{"CalRGB", ad("/CalRGB"), 3},
                           Durum{"DeviceCMYK", ad("/DeviceCMYK"), 0}, Durum{"yok", H::newNull(), 0},
                           Durum{"ICC 1", icc(1), 1}, Durum{"ICC 3", icc(3), 3}, Durum{"ICC 4", icc(4), 0},
                           Durum{"[/CalRGB <<>>]", dizi({ad("/CalRGB"), H::newDictionary()}), 3},
                           Durum{"[/CalGray <<>>]", dizi({ad("/CalGray"), H::newDictionary()}), 1},
                           Durum{"[/Lab <<>>]", dizi({ad("/Lab"), H::newDictionary()}), 0},
                           Durum{"[/DeviceRGB]", dizi({ad("/DeviceRGB")}), 0}}) {
        EXPECT_EQ(tov::bilesen_sayisi(d.uzay), d.beklenen) << d.ad;
    }
}

TEST(ResimToplama, FiltreListesi) {
    H s = H::newDictionary();
    EXPECT_TRUE(tov::filtre_listesi(s).empty());
    s.replaceKey("/Filter", ad("/DCTDecode"));
    EXPECT_EQ(tov::filtre_listesi(s), std::vector<std::string>{"/DCTDecode"});
    // The number in the middle is skipped and the names around it keep their order.
    s.replaceKey("/Filter", dizi({ad("/A85"), tamsayi(3), ad("/FlateDecode")}));
    EXPECT_EQ(tov::filtre_listesi(s), (std::vector<std::string>{"/A85", "/FlateDecode"}));
    s.replaceKey("/Filter", tamsayi(1));
    // A filter of the wrong type looks the same as no filter to the caller.
    EXPECT_TRUE(tov::filtre_listesi(s).empty());
}

struct Cozulen {
    bool tamam = false;
    std::vector<uint8_t> ornekler;
    int32_t genislik = 0, yukseklik = 0, bilesen = 0;
};

// Gathers the output parameters in one value. When `tamam` is false, the other fields should not
// be relied on.
Cozulen coz(H resim) {
    Cozulen c;
    c.tamam = tov::resim_ornekleri(resim, c.ornekler, c.genislik, c.yukseklik, c.bilesen);
    return c;
}

std::string metin(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST(ResimToplama, OrnekleriCozer) {
    auto belge = ortak::bos_belge();
    const std::vector<uint8_t> rgb = ortak::foto_ornekleri(120, 100, 3, 1);
    const std::string ham = metin(rgb);

    Cozulen c = coz(ortak::resim_akisi(*belge, 120, 100, ad("/DeviceRGB"), ortak::deflate(ham), "/FlateDecode"));
    ASSERT_TRUE(c.tamam);
    EXPECT_EQ(c.ornekler, rgb);
    EXPECT_EQ(c.genislik, 120);
    EXPECT_EQ(c.yukseklik, 100);
    EXPECT_EQ(c.bilesen, 3);

    H profil = belge->newStream("profil");
    profil.getDict().replaceKey("/N", tamsayi(1));
    // 300 * 120 * 1 equals 120 * 100 * 3, so the same 36000 bytes also serve as a gray image.
    c = coz(ortak::resim_akisi(*belge, 300, 120, dizi({ad("/ICCBased"), profil}), ham, ""));
    ASSERT_TRUE(c.tamam);
    EXPECT_EQ(c.bilesen, 1);
    EXPECT_EQ(c.ornekler, rgb);

    // An honest JPEG decodes to its own size.
    const std::string jpeg = tov::jpeg_kodla(rgb, 120, 100, 3, 90);
    c = coz(ortak::resim_akisi(*belge, 120, 100, ad("/DeviceRGB"), jpeg, "/DCTDecode"));
    ASSERT_TRUE(c.tamam);
    // JPEG is lossy, so the size is compared and not the samples.
    EXPECT_EQ(c.ornekler.size(), rgb.size());
}

TEST(ResimToplama, ReddedilenOrnekler) {
    auto belge = ortak::bos_belge();
    const std::string ham = metin(ortak::foto_ornekleri(120, 100, 3, 2));
    const std::string jpeg = tov::jpeg_kodla(ortak::foto_ornekleri(120, 100, 3, 2), 120, 100, 3, 90);
    H icc4 = belge->newStream("profil");
    icc4.getDict().replaceKey("/N", tamsayi(4));
    struct Durum { const char* ad; H resim; };
    auto rgb = [&](int en, int boy, const std::string& veri, const std::string& filtre) {
        return ortak::resim_akisi(*belge, en, boy, ad("/DeviceRGB"), veri, filtre);
    };
    H decode_li = rgb(120, 100, ham, "");
    // This array maps the samples onto themselves, yet it is refused: the presence of `/Decode` is
    // enough, whatever its values.
    decode_li.getDict().replaceKey("/Decode", dizi({tamsayi(0), tamsayi(1), tamsayi(0), tamsayi(1),
                                                    tamsayi(0), tamsayi(1)}));
    H renk_donusumsuz = rgb(120, 100, jpeg, "/DCTDecode");
    renk_donusumsuz.getDict().replaceKey("/DecodeParms", H::parse("<< /ColorTransform 0 >>"));
    H zincir = rgb(120, 100, ortak::deflate(jpeg), "");
    // Set afterwards because `resim_akisi` is given a single filter name, while a chain needs an
    // array.
    zincir.getDict().replaceKey("/Filter", dizi({ad("/FlateDecode"), ad("/DCTDecode")}));
    for (const Durum& d : {
             // Each row departs from an image that would decode. The sample count has to match
             // exactly: 35999 or 36001 bytes instead of 120 * 100 * 3 = 36000 are both refused.
             Durum{"bir bayt eksik", rgb(120, 100, ham.substr(1), "")},
             // qpdf's decoder would ignore the transform: colours would come out wrong.
             Durum{"ColorTransform 0", renk_donusumsuz},
             Durum{"Flate sonra DCT", zincir},
             Durum{"bir bayt fazla", rgb(120, 100, ham + "x", "")},
             // The header claims half the height the JPEG has: a lying header.
             Durum{"yalanci JPEG basligi", rgb(120, 50, jpeg, "/DCTDecode")},
             Durum{"bozuk Flate", rgb(120, 100, "bozuk veri", "/FlateDecode")},
             Durum{"bilinmeyen filtre", rgb(120, 100, ham, "/Bilinmeyen")},
             Durum{"Decode dizisi", decode_li},
             Durum{"ICC 4", ortak::resim_akisi(*belge, 120, 100, dizi({ad("/ICCBased"), icc4}), ham, "")},
             Durum{"CMYK", ortak::resim_akisi(*belge, 60, 100, ad("/DeviceCMYK"), ham, "")},
             Durum{"genislik yok", [&] { H r = rgb(120, 100, ham, ""); r.getDict().removeKey("/Width"); return r; }()},
         }) {
        EXPECT_FALSE(coz(d.resim).tamam) << d.ad;
    }
}

TEST(ResimToplama, DuzJpegIsciyeGider) {
    auto belge = ortak::bos_belge();
    const std::vector<uint8_t> rgb = ortak::foto_ornekleri(120, 100, 3, 5);
    const std::string jpeg = tov::jpeg_kodla(rgb, 120, 100, 3, 90);
    // The stored bytes are the same JPEG in every case, so the answer depends on the filter, the
    // colour space and the parameters alone.
    auto dct = [&](H filtre, H uzay) {
        H r = ortak::resim_akisi(*belge, 120, 100, uzay, jpeg, "");
        r.getDict().replaceKey("/Filter", filtre);
        return r;
    };
    H parametreli = dct(ad("/DCTDecode"), ad("/DeviceRGB"));
    parametreli.getDict().replaceKey("/DecodeParms", H::parse("<< /ColorTransform 0 >>"));
    struct Durum { const char* ad; H resim; bool isciye; };
    for (const Durum& d : {
             Durum{"ad", dct(ad("/DCTDecode"), ad("/DeviceRGB")), true},
             Durum{"tek ogeli dizi", dct(dizi({ad("/DCTDecode")}), ad("/DeviceRGB")), true},
             Durum{"Flate sonra DCT", dct(dizi({ad("/FlateDecode"), ad("/DCTDecode")}), ad("/DeviceRGB")), false},
             Durum{"DecodeParms", parametreli, false},
             Durum{"CMYK", dct(ad("/DCTDecode"), ad("/DeviceCMYK")), false},
             Durum{"indeksli", dct(ad("/DCTDecode"), H::parse("[/Indexed /DeviceRGB 1 <000000FFFFFF>]")), false},
         }) {
        std::string veri;
        int32_t en = 0, boy = 0, bilesen = 0;
        // On success `dct_verisi` hands out the JPEG bytes still encoded, with the size and
        // component count from the dictionary. `dct_coz` needs nothing else, so the decoding can
        // run without access to the document.
        EXPECT_EQ(tov::dct_verisi(d.resim, veri, en, boy, bilesen), d.isciye) << d.ad;
        if (d.isciye) {
            EXPECT_TRUE(veri == jpeg && en == 120 && boy == 100 && bilesen == 3) << d.ad;
        }
    }

    // The worker's decoding gives what the job thread's would, and keeps its bounds.
    const Cozulen is_parcaciginda = coz(dct(ad("/DCTDecode"), ad("/DeviceRGB")));
    ASSERT_TRUE(is_parcaciginda.tamam);
    std::vector<uint8_t> iscide;
    EXPECT_TRUE(tov::dct_coz(jpeg, 120, 100, 3, iscide));
    // JPEG decoding loses detail, but both routes must lose the same: the samples are compared
    // exactly.
    EXPECT_EQ(iscide, is_parcaciginda.ornekler);
    EXPECT_FALSE(tov::dct_coz(jpeg, 120, 50, 3, iscide));  // the dictionary lies: more rows
    // 60 * 200 equals 120 * 100, so a check on the total number of bytes would let this pass;
    // width and height have to be compared separately.
    EXPECT_FALSE(tov::dct_coz(jpeg, 60, 200, 3, iscide));  // the same bytes, another shape
    EXPECT_FALSE(tov::dct_coz(jpeg, 120, 100, 1, iscide));
    EXPECT_FALSE(tov::dct_coz(jpeg.substr(0, 200), 120, 100, 3, iscide));  // cut off
    EXPECT_FALSE(tov::dct_coz("kesinlikle JPEG degil", 120, 100, 3, iscide));
}

TEST(ResimToplama, Indeksli) {
    auto belge = ortak::bos_belge();
    std::string tablo;
    // Entry k is (k, 10k, 100 + k), so a wrong index or a swapped channel shows in the result:
    // index 3 gives 3, 30, 103.
    for (int k = 0; k < 10; ++k) tablo += {char(k), char(10 * k), char(100 + k)};  // 10 RGB entries
    // 200 does not fit in a signed `char` and is stored as a negative value there; the decoder has
    // to read the byte as unsigned before it limits the index.
    const std::string indeksler = {char(3), char(200), char(0)};
    auto indeksli = [&](H taban, H arama) {
        return ortak::resim_akisi(*belge, 3, 1, dizi({ad("/Indexed"), taban, tamsayi(9), arama}), indeksler, "");
    };
    const std::vector<uint8_t> beklenen = {3, 30, 103, 9, 90, 109, 0, 0, 100};

    Cozulen c = coz(indeksli(ad("/DeviceRGB"), H::newString(tablo)));
    ASSERT_TRUE(c.tamam);
    EXPECT_EQ(c.bilesen, 3);
    EXPECT_EQ(c.ornekler, beklenen);  // index 200 takes the last entry, 9

    H akis = belge->newStream();
    // The lookup table may also be a stream, and it then has to be run through its own filter
    // first.
    akis.replaceStreamData(ortak::deflate(tablo), ad("/FlateDecode"), H::newNull());
    c = coz(indeksli(ad("/DeviceRGB"), akis));
    ASSERT_TRUE(c.tamam);
    EXPECT_EQ(c.ornekler, beklenen);

    c = coz(indeksli(ad("/DeviceRGB"), H::newString(std::string("\x05\x06", 2))));
    ASSERT_TRUE(c.tamam);
    EXPECT_EQ(c.ornekler, std::vector<uint8_t>(9, 0));  // shorter than one entry: black

    c = coz(indeksli(ad("/DeviceGray"), H::newString(std::string("\x40\x80", 2))));
    ASSERT_TRUE(c.tamam);
    // The dictionary announces a highest index of 9 but the table holds two gray entries. Indexes
    // are limited by what is really there, so 3 and 200 both take the last entry, 0x80.
    EXPECT_EQ(c.ornekler, (std::vector<uint8_t>{0x80, 0x80, 0x40}));

    EXPECT_FALSE(coz(indeksli(ad("/DeviceCMYK"), H::newString(tablo))).tamam);
    // A table that is neither a string nor a stream fails the image, unlike a short one, which
    // still decodes.
    EXPECT_FALSE(coz(indeksli(ad("/DeviceRGB"), tamsayi(3))).tamam);
}

// 256 MiB of zeros in about 256 KiB, made in pieces.
std::string sifir_bombasi(size_t mib) {
    z_stream z{};
    deflateInit(&z, 1);
    const std::string sifirlar(1 << 20, '\0');
    std::string cikti;
    char tampon[1 << 16];
    // Runs once more than the number of blocks: the extra round supplies no input and asks zlib to
    // finish the stream.
    for (size_t i = 0; i <= mib; ++i) {
        const bool son = i == mib;
        // zlib's input pointer is not const by default, although `deflate` does not write through
        // it.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(sifirlar.data()));
        z.avail_in = son ? 0 : static_cast<uInt>(sifirlar.size());
        // A full output buffer means that more may be waiting, so the call is repeated until some
        // room is left over. Stopping earlier would lose compressed bytes or leave the stream
        // unfinished.
        do {
            z.next_out = reinterpret_cast<Bytef*>(tampon);
            z.avail_out = sizeof tampon;
            deflate(&z, son ? Z_FINISH : Z_NO_FLUSH);
            cikti.append(tampon, sizeof tampon - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return cikti;
}

TEST(ResimToplama, BombaSinirdaDurur) {
    auto belge = ortak::bos_belge();
    // The image needs 200 * 200 * 3 = 120000 bytes, far less than the data expands to. It is built
    // before the first reading, so the cost of making it is not counted against the decoder.
    H bomba = ortak::resim_akisi(*belge, 200, 200, ad("/DeviceRGB"), sifir_bombasi(256), "/FlateDecode");
    const uint64_t once = tov::bellek_bilgisi().tepe_calisma_kumesi;
    EXPECT_FALSE(coz(bomba).tamam);
    const uint64_t sonra = tov::bellek_bilgisi().tepe_calisma_kumesi;
    // The peak can only rise, so the unsigned difference cannot wrap. Checking the size after a
    // full expansion would also return false; this limit proves that decoding stopped early.
    EXPECT_LT(sonra - once, uint64_t{32} << 20);  // never near the 256 MiB it expands to
}

}  // namespace
