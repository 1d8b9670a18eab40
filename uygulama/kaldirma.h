#pragma once
// The uninstall mode ("--kaldir"): removes the settings and exactly the files the install
// rules put in place, and only from the program's own install folder.
//
// The program's folder (the one holding the running executable) counts as its install
// folder only when all of these hold; otherwise nothing in or beside it is touched:
//   - it is canonical (no link, no "." or "..") and laid out as PREFIX/lib/pdf-tovuske;
//   - it is not "/", a system folder, the home folder, an XDG folder or above one of them;
//   - it and its marker file (kKurulumIsareti, with kIsaretMetni) belong to the user.
// Then the installed files are removed (the link in PREFIX/bin only when it leads to the
// running executable), and the folder itself when nothing else is left in it. As root
// nothing is done at all.

#include <functional>
#include <string>
#include <vector>

inline constexpr const char* kKurulumIsareti = "pdf-tovuske.kurulum";  // also in CMakeLists
inline constexpr const char* kIsaretMetni = "PDF Tovuske kurulum klasörü\n";

// What the uninstall mode learns from and does to the system; the program passes the
// real one (kaldirma_ortami), tests a fake deleter and temporary folders.
struct KaldirmaOrtami {
    std::string program_yolu;                    // canonical path of the running executable
    std::vector<std::string> ayar_dosyalari;     // the settings file (and its folder, if any)
    bool yonetici = false;                       // running as root
    std::vector<std::string> korunan_klasorler;  // home and XDG folders
    std::function<bool(const std::string&)> kullanicinin_mi;  // the path itself is the user's
    std::function<bool(const std::string&)> sil;  // one file, link or empty folder; true if gone
};

struct KaldirmaPlani {
    std::vector<std::string> silinecekler;  // in the order they go
    std::string program_klasoru;            // the last of silinecekler when it is the install folder
    std::vector<std::string> birakilanlar;  // sentences: what stays and why
};

// Decides what goes; reads the file system, deletes nothing.
KaldirmaPlani kaldirma_plani(const KaldirmaOrtami& ortam);

// The whole mode: the refusal as root, the question, the deletions, the final message.
// Returns the exit code.
int kaldirma_kipi(const KaldirmaOrtami& ortam);

// The running system's KaldirmaOrtami.
KaldirmaOrtami kaldirma_ortami(std::vector<std::string> ayar_dosyalari);
