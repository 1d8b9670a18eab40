/*
 * Converts between UTF-8 and UTF-16 with hand-written coders, and builds the short texts shown to
 * the user from them. One decoder feeds genislet; one encoder loop serves both daralt and gorunur,
 * which differ only in a flag that says whether carried bytes come back or are replaced. File
 * names for display pass through gorunur, so they are valid UTF-8 even when the path is not.
 * Nothing here keeps state between calls.
 */
#include "tov/metin.h"

#include <array>
#include <charconv>

namespace tov {

namespace {

constexpr char16_t kYerine = 0xFFFD;

bool devam_bayti_mi(unsigned char b) { return (b & 0xC0) == 0x80; }

constexpr char16_t kTasinanIlk = 0xDC80, kTasinanSon = 0xDCFF;  // a carried byte 0x80..0xFF

// Decodes one code point at `i`, advancing `i`. A byte that does not begin a valid
// sequence is consumed alone and comes back as its carried unit, so the bytes after it
// are read again on their own and valid text there survives.
char32_t kod_noktasi_oku(std::string_view s, size_t& i) {
    // Plain char may be signed; without the cast, bytes from 0x80 up would compare as negative and
    // pass for ASCII.
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) { ++i; return b0; }
    int uzunluk;
    char32_t kod;
    unsigned char alt = 0x80, ust = 0xBF;  // bounds of the second byte
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) { uzunluk = 2; kod = b0 & 0x1F; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) {
        uzunluk = 3; kod = b0 & 0x0F;
        if (b0 == 0xE0) alt = 0xA0;        // overlong
        if (b0 == 0xED) ust = 0x9F;        // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        uzunluk = 4; kod = b0 & 0x07;
        if (b0 == 0xF0) alt = 0x90;        // overlong
        if (b0 == 0xF4) ust = 0x8F;        // above U+10FFFF
    } else { ++i; return 0xDC00 + b0; }
    size_t j = i + 1;
    for (int k = 1; k < uzunluk; ++k, ++j) {
        const auto b = j < s.size() ? static_cast<unsigned char>(s[j]) : 0;
        // Only the second byte has narrowed bounds. On failure `i` moves by one and not to `j`: E2
        // 82 41 gives U+DCE2, then U+DC82, then a plain 'A'.
        if (j >= s.size() || (k == 1 ? (b < alt || b > ust) : !devam_bayti_mi(b))) { ++i; return 0xDC00 + b0; }
        kod = (kod << 6) | (b & 0x3F);
    }
    i = j;
    return kod;
}

// Picks the shortest form, which the decoder requires: U+00FC becomes C3 BC. Surrogates must be
// replaced by the caller first, since the third branch would encode them.
void utf8_ekle(std::string& cikti, char32_t k) {
    if (k < 0x80) {
        cikti += static_cast<char>(k);
    } else if (k < 0x800) {
        cikti += static_cast<char>(0xC0 | (k >> 6));
        cikti += static_cast<char>(0x80 | (k & 0x3F));
    } else if (k < 0x10000) {
        cikti += static_cast<char>(0xE0 | (k >> 12));
        cikti += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        cikti += static_cast<char>(0x80 | (k & 0x3F));
    } else {
        cikti += static_cast<char>(0xF0 | (k >> 18));
        cikti += static_cast<char>(0x80 | ((k >> 12) & 0x3F));
        cikti += static_cast<char>(0x80 | ((k >> 6) & 0x3F));
        cikti += static_cast<char>(0x80 | (k & 0x3F));
    }
}

char16_t kucuk_ascii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

}  // namespace

std::string kirp(std::string_view metin) {
    const auto bos = [](char c) { return c == ' ' || c == '\t'; };
    size_t bas = 0, son = metin.size();
    while (bas < son && bos(metin[bas])) ++bas;
    while (son > bas && bos(metin[son - 1])) --son;
    return std::string(metin.substr(bas, son - bas));
}

std::u16string genislet(std::string_view utf8) {
    std::u16string cikti;
    // Enough for the whole result: a UTF-8 byte never yields more than one UTF-16 unit.
    cikti.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t k = kod_noktasi_oku(utf8, i);
        if (k < 0x10000) {
            cikti += static_cast<char16_t>(k);
        } else {
            // U+1F600 leaves 0xF600 after the subtraction, which splits into 0x3D and 0x200 and
            // gives D83D DE00.
            cikti += static_cast<char16_t>(0xD800 + ((k - 0x10000) >> 10));
            cikti += static_cast<char16_t>(0xDC00 + ((k - 0x10000) & 0x3FF));
        }
    }
    return cikti;
}

namespace {

std::string utf8e(std::u16string_view utf16, bool tasinanlari_ver) {
    std::string cikti;
    cikti.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        const char16_t c = utf16[i];
        char32_t k = c;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // Pairs are tested before carried bytes, since both use low surrogates. genislet
            // writes a high surrogate only together with its own low one, so a carried byte in its
            // output is never taken for half of a pair.
            if (i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
                k = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
                ++i;
            } else {
                k = kYerine;
            }
        } else if (c >= 0xDC00 && c <= 0xDFFF) {
            if (tasinanlari_ver && c >= kTasinanIlk && c <= kTasinanSon) {
                cikti += static_cast<char>(c - 0xDC00);
                continue;
            }
            k = kYerine;
        }
        utf8_ekle(cikti, k);
    }
    return cikti;
}

}  // namespace

std::string daralt(std::u16string_view utf16) { return utf8e(utf16, true); }

std::string gorunur(std::u16string_view utf16) { return utf8e(utf16, false); }

std::string dosya_adi(std::u16string_view yol) {
    const size_t ayirac = yol.find_last_of(u"/\\");
    return gorunur(ayirac == std::u16string_view::npos ? yol : yol.substr(ayirac + 1));
}

std::string tirnakli(std::u16string_view yol) { return "“" + dosya_adi(yol) + "”"; }

std::string boyut_metni(uint64_t bayt) {
    constexpr uint64_t kMiB = 1ull << 20, kGiB = 1ull << 30;
    double deger;
    int basamak;
    const char* birim;
    // The unit is chosen before rounding, so one byte less than 1 MiB reads "1024 KB", not "1,0
    // MB".
    if (bayt < kMiB) { deger = static_cast<double>(bayt) / 1024.0; basamak = 0; birim = " KB"; }
    else if (bayt >= kGiB) { deger = static_cast<double>(bayt) / static_cast<double>(kGiB); basamak = 2; birim = " GB"; }
    else { deger = static_cast<double>(bayt) / static_cast<double>(kMiB); basamak = 1; birim = " MB"; }
    // to_chars rounds to nearest, ties to even, and never looks at the locale.
    std::array<char, 64> tampon{};
    // The result needs no error check: the largest value, 2^64 bytes, prints as 17179869184.00,
    // far below 64 characters.
    const auto sonuc = std::to_chars(tampon.data(), tampon.data() + tampon.size(), deger,
                                     std::chars_format::fixed, basamak);
    std::string metin(tampon.data(), sonuc.ptr);
    for (char& c : metin) {
        if (c == '.') c = ',';
    }
    return metin + birim;
}

bool resim_uzantisi_mi(std::u16string_view yol) {
    const size_t nokta = yol.rfind(u'.');
    if (nokta == std::u16string_view::npos) return false;
    // The folders need not be cut off first: for "a.b/c" this takes ".b/c", which equals no
    // candidate.
    std::u16string uzanti(yol.substr(nokta));
    for (char16_t& c : uzanti) c = kucuk_ascii(c);
    for (const char16_t* aday : {u".jpg", u".jpeg", u".jpe", u".png", u".bmp", u".gif", u".tif", u".tiff"}) {
        if (uzanti == aday) return true;
    }
    return false;
}

}  // namespace tov
