#pragma once
// SVG documents for the icons (QSvgRenderer): parsed once, drawn many times.

#include <memory>
#include <string_view>

#include "platform/pencere/cizim.h"

namespace platform {

class SvgBelgesi {
public:
    // Parses an SVG text (UTF-8). Null when the text is not a valid SVG document.
    static std::unique_ptr<SvgBelgesi> olustur(std::string_view metin);
    ~SvgBelgesi();
    SvgBelgesi(const SvgBelgesi&) = delete;
    SvgBelgesi& operator=(const SvgBelgesi&) = delete;

    // Draws the document with its view box scaled to fill r, through the drawing object's
    // current transform and clip. Nothing when r is empty or the object is not Qt's (a
    // test's recorder). The document must live until the frame ends (it is drawn then).
    void ciz(Cizim& cizim, Dikd r) const;

private:
    struct Ic;
    explicit SvgBelgesi(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> ic_;
};

}  // namespace platform
