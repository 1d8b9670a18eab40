#pragma once
// Inside the platform layer only (includes Qt): file URLs made from the system's own path
// bytes and read back to them, so that a name that is not UTF-8 survives the round trip
// (a QString of the path would turn such a byte into U+FFFD).

#include <QUrl>
#include <string>
#include <string_view>

namespace platform {

QUrl dosya_adresi(std::string_view yol);   // an absolute path -> its file:// URL
std::string yerel_yol(const QUrl& adres);  // a local file URL -> its path; "" for any other URL

}  // namespace platform
