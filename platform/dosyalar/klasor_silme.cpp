#include "platform/dosyalar/klasor_silme.h"

#include <unistd.h>

namespace platform {

// rmdir(2) refuses a folder that is not empty and a link (ENOTDIR), so nothing of the
// user's is ever lost through it.
bool bos_klasoru_sil(const std::string& yol) { return !yol.empty() && ::rmdir(yol.c_str()) == 0; }

}  // namespace platform
