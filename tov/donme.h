#pragma once
// How a page's /Rotate is read, one way for every tool.

#include <qpdf/QPDFObjectHandle.hh>

namespace tov {

// A /Rotate value the way viewers read it: whole quarter turns toward zero, taken
// modulo a full turn, so -90 is 270, 450 is 90, 540 is 180, 135 is 90, 90.0 is 90
// and -100 is 270. Always 0, 90, 180 or 270; a value that is not a number, NaN or
// absurdly large (1e9 or more) is 0.
int gorunen_donme(QPDFObjectHandle donme);

}  // namespace tov
