#pragma once
// XDG_CONFIG_HOME in a temporary folder for one test, so that the settings file the test
// writes and reads is its own. The old value comes back and the folder goes afterwards.

#include <optional>
#include <string>

namespace ortak {

class GeciciAyarYeri {
public:
    GeciciAyarYeri();  // XDG_CONFIG_HOME = kok + "/config" (not made yet)
    ~GeciciAyarYeri();
    GeciciAyarYeri(const GeciciAyarYeri&) = delete;
    GeciciAyarYeri& operator=(const GeciciAyarYeri&) = delete;

    void tasi(const std::string& yer);  // XDG_CONFIG_HOME = yer
    std::string kok;                    // the temporary folder

private:
    std::optional<std::string> eski_;
};

}  // namespace ortak
