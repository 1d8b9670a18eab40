#pragma once
// Widget ids.
//
// Id rules: a widget's id is kimlik_uret(text, n): the 64-bit FNV-1a hash of the bytes of
// a short lower-case ASCII text, with the per-item number n mixed into the offset basis
// (basis XOR n × 11400714819323198485). A single widget passes n = 0; a widget drawn once
// per item passes the item's index or another per-item number, so loops keep ids apart.
// Parts of a widget derive their ids from the widget's id: by XOR with a small constant
// (0xc0b0 and 0xc0b1 for a scroll view's thumb, 0x5151 for an icon button's tooltip delay),
// or by addition (an option strip's i-th segment is id + i + 1). Ids never leave the
// process; 0 means no widget, 1 is reserved for "pressed on empty space".

#include <cstdint>
#include <string_view>

namespace ui {

using Kimlik = std::uint64_t;

constexpr Kimlik kimlik_uret(std::string_view metin, std::uint64_t n = 0) {
    Kimlik h = 14695981039346656037ull ^ (n * 11400714819323198485ull);
    for (char c : metin) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// temel XOR the position number trunc(7 x + y), taken through a signed 64-bit integer so
// that a negative position is well defined (−1 gives all bits set); NaN counts as 0 and
// values beyond the 64-bit range are clamped to it. Used where a widget without an id
// text is told apart by where it is drawn (the progress bar).
Kimlik konum_kimligi(Kimlik temel, float x, float y);

}  // namespace ui
