#pragma once
// Natural order of file names, as the user's file manager sorts them.

#include <string_view>

namespace platform {

// True when a comes strictly before b: the user's locale, letter case ignored, runs of
// digits compared as numbers ("belge2" < "Belge3" < "belge10"). Under the "C" or POSIX
// locale, which knows no such order, English rules are used. Names the locale counts as
// equal are ordered by their UTF-16 code units, so this is a strict weak order in which
// only identical texts are equivalent: sorting then dropping neighbours that are equal
// unit for unit removes every exact duplicate. Any thread may call it.
bool dogal_once_mi(std::u16string_view a, std::u16string_view b);

}  // namespace platform
