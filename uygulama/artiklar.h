#pragma once
// Left-overs of an update: the old executable renamed to "<its name>.eski" (perhaps with
// more characters after it) beside the new one.

#include <string>
#include <string_view>

// The name is the executable's name followed by ".eski" and perhaps more.
bool artik_mi(std::string_view ad, std::string_view program_adi);

// Deletes the regular files named so in the program's own folder (the folder of
// program_yolu), nothing else and nowhere else; failures are ignored.
void artiklari_sil(const std::string& program_yolu);
