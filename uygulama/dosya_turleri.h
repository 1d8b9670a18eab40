#pragma once
// Kinds of path, decided by the name alone (the file is not opened), and which of them
// the home screen or the open tool takes. Used by file intake and the drop target.

#include <string_view>

class Uygulama;

// At least 5 UTF-16 units, ending in ".pdf" in any ASCII case.
bool pdf_yolu_mu(std::u16string_view yol);
// Not a PDF, and one of the image extensions (tov::resim_uzantisi_mi).
bool resim_yolu_mu(std::u16string_view yol);
// The open tool's kind (PDFs when it pdf_alir, else images); on the home screen both.
bool alinir_mi(const Uygulama& uygulama, std::u16string_view yol);
