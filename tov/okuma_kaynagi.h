#pragma once
// The PDF library's view of an input file: positioned reads through a block of 16 KiB,
// in place of the library's own stdio reader, whose every seek and tell is a system call
// (a merge of 100,000 objects made millions of them).

#include <qpdf/InputSource.hh>

#include <memory>
#include <string>

namespace tov {

// The file at `yol` (UTF-16) for QPDF::processInputSource; null when it cannot be opened
// for reading or is not a regular file. A read the system refuses throws
// std::runtime_error, which the library reports as a damaged file.
std::shared_ptr<InputSource> okuma_kaynagi(const std::u16string& yol);

}  // namespace tov
