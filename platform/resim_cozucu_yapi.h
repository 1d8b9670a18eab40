#pragma once
// What an image file's own structure says before any decoder sees it: the toolkit's
// readers allocate what a header claims before they find out that the file cannot
// hold it (2 GB for a 74-byte PNG whose text chunk claims 2^31 bytes). Only chunk and
// header fields are read, never the image data.

#include <string>

namespace platform {

enum class YapiSonucu {
    tutarli,   // nothing against it (also: a format not looked into)
    tasiyor,   // a PNG whose chunks run past the end of the file, or longer than 2^31 - 1
    yetersiz,  // the image data is too short for the size the header claims: a PNG's
               // IDAT data even at deflate's best ratio (1032 to 1), an uncompressed
               // BMP's rows beyond the end of the file
};

// The file at `yol` (UTF-8); a file that cannot be read is tutarli (the decoder says so).
YapiSonucu yapi_denetle(const std::string& yol);

}  // namespace platform
