#pragma once
// The self-test's folder and its sample set. The set (written in this order):
//   belge0 .. belge9.pdf   text PDFs of 7i + 12 pages (belge5 landscape), except
//                          belge3 and belge7: i + 6 image pages from seed 11i;
//                          page counts 12, 19, 26, 9, 40, 47, 54, 13, 68, 75
//   foto0 .. foto3.jpg     test_deseni 1600 × 1200 with seed 7j, JPEG quality 88
//   logo0, logo1.png       the sample PNG, twice
// Numbers in names are plain decimal.

#include <string>
#include <vector>

namespace oto {

// The test folder, exactly as the command line names it; set before any file is written.
extern std::u16string test_klasoru;

// test_klasoru + "/" + ad.
std::u16string test_yolu(const std::u16string& ad);

struct OrnekDosyalar {
    std::vector<std::u16string> belgeler;  // belge0 .. belge9
    std::vector<std::u16string> resimler;  // foto0 .. foto3, logo0, logo1: the test's images list
};

// Writes the whole set into test_klasoru and returns the paths of every file in the
// set, in order. A photo or logo that cannot be written throws tov::Hata naming it; the
// PDF writer's errors pass through.
OrnekDosyalar ornek_dosyalari_yaz();

}  // namespace oto
