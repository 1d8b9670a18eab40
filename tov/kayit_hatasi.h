#pragma once
// The user's sentence for a failure of the system while the program writes a file: one
// Turkish sentence per cause, saying what the user can do, and a plain one for the
// rest. No text of the system's ever reaches it.

#include <string>

#include "platform/sistem/sistem_hatasi.h"

namespace tov {

// The cause's own sentence, e.g. "Diskte yer kalmadı. Biraz yer açıp yeniden deneyin.";
// a cause without one gives "Sistem bir hata bildirdi (kod N). Yeniden deneyin.".
std::string sistem_hatasi_cumlesi(const platform::SistemHatasi& hata);

// Throws tov::Hata "Dosya kaydedilemedi: " + sistem_hatasi_cumlesi; a lack of memory
// goes on as std::bad_alloc, as everywhere else.
[[noreturn]] void kaydedilemedi(const platform::SistemHatasi& hata);

}  // namespace tov
