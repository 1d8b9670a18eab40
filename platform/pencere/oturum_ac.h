#pragma once
// Opening the program's application object, where a missing display is an ordinary
// failure: Qt itself would abort the process.

#include <memory>

#include "platform/pencere/oturum.h"

namespace platform {

// Makes the Oturum. When no display can be opened, `hata_metni` and a line feed go to
// standard error and the process ends at once with exit code 1 (nothing else of the
// program exists yet). Qt's own warnings of the attempt are held back and passed on only
// when it succeeds.
std::unique_ptr<Oturum> oturum_ac(int& argc, char** argv, const char* hata_metni);

}  // namespace platform
