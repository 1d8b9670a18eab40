#pragma once
// The key of one preview request. It is a record, not text: a file name containing a
// separator can never pass for another file's key, and forgetting a file compares paths
// exactly (case included).

#include <cstddef>
#include <cstdint>
#include <string>

enum IstekTuru : int32_t {
    kSayfaOnizleme = 0,   // thumbnail of one PDF page
    kGorselOnizleme = 1,  // thumbnail of an image file
    kBelgeBilgisi = 2,    // page count and proportions, or pixel size
};

struct IstekAnahtari {
    int32_t tur = 0;
    int32_t sayfa = 0;     // page index from 0; 0 for kinds 1 and 2
    int32_t genislik = 0;  // width class; 0 for document information
    std::u16string yol;

    bool operator==(const IstekAnahtari&) const = default;
};

struct IstekAnahtariOzeti {
    size_t operator()(const IstekAnahtari& a) const;
};

// Document information always has the key (2, path, 0, 0).
IstekAnahtari istek_anahtari(int32_t tur, const std::u16string& yol, int32_t sayfa, int32_t genislik);
