/*
 * Gets the name and the open descriptor from one mkstemp call, then wraps that descriptor in a
 * stdio stream.
 */
#include "platform/gecici_dosya.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace platform {

std::FILE* gecici_dosya_ac(const std::string& onek, std::string& yol) {
    yol.clear();
    std::error_code hata;
    const std::filesystem::path klasor = std::filesystem::temp_directory_path(hata);
    if (hata) return nullptr;
    const std::string kalip = (klasor / (onek + "XXXXXX")).string();
    // mkstemp writes the unique characters over the X's in place, so it gets a writable copy with
    // its own terminating null.
    std::vector<char> ad(kalip.begin(), kalip.end());
    ad.push_back('\0');
    const int tanitici = ::mkstemp(ad.data());
    if (tanitici < 0) return nullptr;
    std::FILE* dosya = ::fdopen(tanitici, "wb");
    if (dosya == nullptr) {
        ::close(tanitici);
        ::unlink(ad.data());
        return nullptr;
    }
    yol = ad.data();
    return dosya;
}

}  // namespace platform
