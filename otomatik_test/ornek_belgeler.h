#pragma once
// The self-test's sample PDFs, written with qpdf straight to their path. Errors of
// the writer (a path that cannot be written, a full disk) are not caught here.

#include <cstdint>
#include <string>

namespace oto {

// n text pages (n ≥ 1) of document `numara`: each shows a coloured box, the line
// "Belge <numara> - Sayfa <page from 1>" in 30-point Helvetica and four gray bars;
// A4 portrait, or turned to 842 × 595 points when `yatay`. The box's red is
// ((37 · numara + 53 · page from 0) mod 255) / 255 with two decimals; numbers in the
// page contents always have a decimal point.
void test_pdf_yaz(const std::u16string& yol, int32_t n, int32_t numara, bool yatay);

// n pages (n ≥ 1) of 595 × 842 points, page p covered by one 1240 × 1754 RGB JPEG
// of test_deseni with seed tohum + p, quality 85. Only one page's samples are in
// memory at a time.
void test_resimli_pdf_yaz(const std::u16string& yol, int32_t n, uint32_t tohum);

}  // namespace oto
