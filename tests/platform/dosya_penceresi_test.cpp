// The file dialog's filter offers every extension in both cases (names match
// case-sensitively on Linux).
#include "platform/masaustu/dosya_penceresi.h"

#include <gtest/gtest.h>

namespace {

TEST(DosyaPenceresi, SuzgecIkiHalde) {
    platform::DosyaSecimi pdf;
    pdf.filtre_adi = u"PDF dosyaları";
    pdf.uzantilar = {u"pdf"};
    EXPECT_EQ(platform::dosya_suzgeci(pdf), u"PDF dosyaları (*.pdf *.PDF)");
    platform::DosyaSecimi resim;
    resim.filtre_adi = u"Resimler";
    resim.uzantilar = {u"jpg", u"tiff"};
    EXPECT_EQ(platform::dosya_suzgeci(resim), u"Resimler (*.jpg *.JPG *.tiff *.TIFF)");
}

}  // namespace
