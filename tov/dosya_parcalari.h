#pragma once
// Stream data read from byte ranges of a file while qpdf writes the document. Only the
// images-to-PDF code uses it: every image stream it makes gets one provider, so no image
// bytes stay in memory until the save.

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>

#include <cstdint>
#include <string>
#include <vector>

namespace tov {

struct Parca {
    int64_t ofset = 0;    // from the start of the file
    int64_t uzunluk = 0;  // bytes
};

class DosyaParcalari : public QPDFObjectHandle::StreamDataProvider {
public:
    DosyaParcalari(std::u16string yol, std::vector<Parca> parcalar);
    ~DosyaParcalari() override;

    // Writes the parts, in order, to `pipeline` and finishes it. Reopens the file on every
    // call, so qpdf may ask more than once. A file that cannot be opened or ends before a
    // part does: tov::Hata “name” okunamadı. Dosya bozuk veya desteklenmiyor. (qpdf's
    // writer turns it into a text of its own; asked again outside the writer, the
    // stream gives the sentence as it is).
    void provideStreamData(QPDFObjGen const& og, Pipeline* pipeline) override;
    using QPDFObjectHandle::StreamDataProvider::provideStreamData;

    std::u16string yol;
    std::vector<Parca> parcalar;
};

// Makes `sozluk` the dictionary of an 8-bit image XObject: /Type /XObject, /Subtype
// /Image, /Width, /Height, /BitsPerComponent 8, /ColorSpace `renk_uzayi`.
void resim_sozlugu_yaz(QPDFObjectHandle sozluk, int64_t genislik, int64_t yukseklik,
                       const std::string& renk_uzayi);

// A new image XObject of `pdf` (/Type /XObject, /Subtype /Image, /Width, /Height,
// /BitsPerComponent 8, /ColorSpace `renk_uzayi`) whose data are `yol`'s parts, filtered
// by `suzgec` with `parametreler` (a null object when there are none). The stream owns
// its provider.
QPDFObjectHandle resim_akisi(QPDF& pdf, const std::u16string& yol, std::vector<Parca> parcalar,
                             const std::string& suzgec, const QPDFObjectHandle& parametreler,
                             int64_t genislik, int64_t yukseklik, const std::string& renk_uzayi);

}  // namespace tov
