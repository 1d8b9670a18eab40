#pragma once
// XDG_CONFIG_HOME in a temporary folder for one test, so that the settings file the test
// writes and reads is its own. The old value comes back and the folder goes afterwards.

#include <optional>
#include <string>

#include "ortak/ornek_pdf.h"

namespace ortak {

class GeciciAyarYeri {
    GeciciKlasor klasor_;  // made first, removed last

public:
    GeciciAyarYeri();  // XDG_CONFIG_HOME = kok + "/config" (not made yet)
    ~GeciciAyarYeri();
    GeciciAyarYeri(const GeciciAyarYeri&) = delete;
    GeciciAyarYeri& operator=(const GeciciAyarYeri&) = delete;

    void tasi(const std::string& yer);  // XDG_CONFIG_HOME = yer
    const std::string kok = klasor_.yol();  // the temporary folder

private:
    std::optional<std::string> eski_;
};

}  // namespace ortak
