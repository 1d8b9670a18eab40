#pragma once
// Output folder and output names. No tool ever overwrites an input or an earlier
// output: every output gets a fresh name made of the tool's word and the local time,
// with " (2)", " (3)", ... added while the name is taken.
//
// Paths are UTF-16; a name is joined to its folder with one '/', also when the folder
// already ends with one. Tool words: "SayfaSil", "SayfaDondur", "SayfaSirala",
// "Sikistir", "Birlestir", "ResimdenPDF", "Bol".

#include <string>

namespace tov {

// The default output folder: the user's Downloads folder, else $HOME + "/Downloads"
// (not checked for existence), else "." (the current folder). Never fails.
std::u16string varsayilan_klasor();

// kok + "_YYYY-MM-DD_hh-mm-ss" (local time) + uzanti; uzanti may be empty.
std::u16string zaman_damgali_ad(const std::u16string& kok, const std::u16string& uzanti);

// kok + son as one file or folder name that the file system takes even with a
// counter " (k)" and the ".tmp" of a save in progress added: when it is too long, kok
// loses characters from its end (whole characters, never part of one) until it fits.
// Every output name is made by it.
std::u16string sigan_ad(const std::u16string& kok, const std::u16string& son);

// klasor + "/" + ad, or, while that is taken, klasor + "/" + stem + " (k)" + extension
// for k = 2, 3, ... A name is taken when a file or folder of that path exists, or its
// ".tmp" companion does (a save in progress). The extension starts at the last dot;
// a name without a dot, or whose last dot is its first character (".pdf"), is all stem.
// A name too long for the file system has its stem shortened first (sigan_ad).
// Nothing is created or reserved.
std::u16string benzersiz_yol(const std::u16string& klasor, const std::u16string& ad);

// The path for a new output PDF of the tool `kelime` in `klasor` (empty: the default
// folder). The folder is created with its missing parents; a folder that cannot be
// created is left for the save to report. Never fails.
std::u16string cikti_yolu(const std::u16string& kelime, const std::u16string& klasor);

// The path for a new folder named like an output without extension (for the parts of
// a split) in `klasor` (empty: the default folder), which is created with its missing
// parents. The new folder itself is not made here: the save of the first parts makes
// it, exclusively (TopluKayit), so that a split stopped before leaves no empty folder.
// Never fails.
std::u16string cikti_klasoru(const std::u16string& kelime, const std::u16string& klasor);

}  // namespace tov
