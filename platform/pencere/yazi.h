#pragma once
// Text formats and layouts under the UI toolkit.
//
// A format fixes family, size, weight, alignment and wrapping; a layout is one text laid
// out in a box with one format, measured, and drawn by Cizim::yazi_ciz. Formats do not
// belong to a device and survive device loss. Sizes are fractional DIPs; text is measured
// with the same font and metrics it is drawn with, so a text drawn in its measured width
// is never trimmed.

#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct YaziAyari {
    std::u16string aile;  // font family
    float boyut = 13;     // em size in DIPs
    int kalinlik = 400;   // 100..900 (400 regular, 500 medium, 600 semibold, 700 bold)
    int hiza = 0;         // 0 leading, 1 centred, other values trailing
    // true: wraps at word boundaries, and inside a word too long for a line;
    // false: one line, trimmed at a character with an ellipsis when too long.
    bool sar = false;
};

class YaziBicimi {
public:
    virtual ~YaziBicimi();
};

struct YaziOlcusu {
    float genislik = 0;         // widest line, trailing white space included
    float yukseklik = 0;        // all lines
    int satir_sayisi = 0;
    bool kisaltildi = false;    // an ellipsis replaced the end of the text
};

// One text laid out in a box; its box is the clip when it is drawn.
class YaziDuzeni {
public:
    virtual ~YaziDuzeni();
    virtual YaziOlcusu olcu() const = 0;
    virtual float kutu_genisligi() const = 0;
    virtual float kutu_yuksekligi() const = 0;
};

class YaziFabrikasi {
public:
    virtual ~YaziFabrikasi();
    // true when the system has a font family of exactly that name (case ignored).
    virtual bool aile_var(std::u16string_view aile) = 0;
    // null when the format cannot be made.
    virtual std::unique_ptr<YaziBicimi> bicim_olustur(const YaziAyari& ayar) = 0;
    // Lays metin out in a box of genislik × yukseklik DIPs (each at least 1); null when
    // the layout cannot be made. bicim must come from this factory.
    virtual std::unique_ptr<YaziDuzeni> duzen_olustur(const YaziBicimi& bicim,
                                                      std::u16string_view metin,
                                                      float genislik, float yukseklik) = 0;
};

// The factory over QFont and QTextLayout. Needs the application object (platform::Oturum).
std::unique_ptr<YaziFabrikasi> qt_yazi_fabrikasi();

}  // namespace platform
