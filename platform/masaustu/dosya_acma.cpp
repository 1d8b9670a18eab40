/*
 * Turns the path into a URL and lets Qt hand it over.
 */
#include "platform/masaustu/dosya_acma.h"

#include <QDesktopServices>

#include "platform/dosyalar/dosya_adresi.h"

namespace platform {

bool varsayilan_programla_ac(std::string_view yol) { return QDesktopServices::openUrl(dosya_adresi(yol)); }

}  // namespace platform
