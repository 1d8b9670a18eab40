#pragma once
// The program's settings: one INI file kept by QSettings under the program's name,
// "$XDG_CONFIG_HOME/pdf-tovuske.conf" (~/.config when XDG_CONFIG_HOME is unset). The
// place is looked up on every call, so a test that moves XDG_CONFIG_HOME moves the store.
// Values are texts; a number is stored as its decimal digits.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// The file's path (the uninstall mode removes it), UTF-8.
std::string ayar_dosyasi();

// The text stored under `ad`; empty when there is no file, no such value, or the value is
// not one text (a list or another type someone wrote there).
std::optional<std::u16string> ayar_oku(std::string_view ad);

// Stores every pair (name, text) in one write, making the folder when it is missing.
// false when the file cannot be written; what was stored before is then kept whole.
bool ayarlari_kaydet(const std::vector<std::pair<std::string, std::u16string>>& degerler);

}  // namespace platform
