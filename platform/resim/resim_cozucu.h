#pragma once
// Decoding of image files into 8-bit rows, for the formats the toolkit's codecs read
// (JPEG, PNG, BMP, GIF, TIFF and others). The format is told by the content, never by
// the name; only the first frame is read, as stored (no Exif turn is applied).
//
// The toolkit's own allocation limit is switched off for the whole process, once, so
// that callers decide: look at genislik() x yukseklik() and refuse what is too large
// before calling coz(). Nothing is allocated for the pixels before coz(), and nothing
// at all for a file whose structure cannot hold what it claims (yapi_denetle): a PNG
// whose chunks run past its end does not open, and coz() refuses a file whose image
// data cannot fill its size before decoding (for the formats not weighed there, one
// that claims more than kSerbestPiksel plus kBaytBasinaPiksel a byte).
//
// The decoded frame is kept at its own depth (1 bit a pixel for a black-and-white
// scan) and converted one row at a time when asked; only frames of 4 bytes a pixel
// are converted whole, in place.
//
// One ResimCozucu is used by one thread; several may work at the same time on different
// threads. No application object is needed.

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

enum class PikselBicimi : uint8_t {
    rgba,  // 4 bytes a pixel: red, green, blue, straight (not premultiplied) alpha
    bgra,  // 4 bytes a pixel: blue, green, red, straight alpha
};

enum class CozumSonucu : uint8_t {
    tamam,
    cozulemedi,       // the data could not be decoded (damaged, cut short, not open)
    donusturulemedi,  // decoded, but not convertible to the asked pixel form
};

class ResimCozucu {
public:
    // Opens `yol` (UTF-8) and reads the header only.
    explicit ResimCozucu(const std::string& yol);
    ~ResimCozucu();
    ResimCozucu(const ResimCozucu&) = delete;
    ResimCozucu& operator=(const ResimCozucu&) = delete;

    // True when the file opened, its format was recognised and its pixel size is known.
    bool acik() const;
    // Stored pixel size of the first frame; 0 x 0 when !acik().
    int32_t genislik() const;
    int32_t yukseklik() const;

    // Decodes the first frame for rows in `bicim`. When hedef_genislik and
    // hedef_yukseklik are above 0 and the format's decoder shrinks while it decodes (a
    // JPEG, a PNG of 2 bits a pixel or more), the frame is decoded at exactly that size;
    // everything else is decoded at its stored size, since the toolkit's scaled read of
    // 1-bit pictures is wrong and of other formats no cheaper: the caller resamples.
    // Call at most once.
    CozumSonucu coz(PikselBicimi bicim, int32_t hedef_genislik = 0, int32_t hedef_yukseklik = 0);

    // Size of the decoded frame, after a successful coz().
    int32_t cozum_genisligi() const;
    int32_t cozum_yuksekligi() const;
    // Row y (0 = top) of the decoded frame: cozum_genisligi() x 4 bytes in the form
    // coz() was given, valid until the next call.
    const uint8_t* satir(int32_t y);

    // Resolution the file states, known after a successful coz(); 0 when it states none.
    double dpi_x() const;
    double dpi_y() const;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

}  // namespace platform
