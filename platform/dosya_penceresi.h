#pragma once
// The system's file and folder dialogs, modal over the program's window. Behind this
// interface so that tests put a fake in its place. Paths are UTF-16, local files only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Pencere;

struct DosyaSecimi {
    std::u16string baslik;
    std::u16string filtre_adi;             // "PDF dosyaları"
    std::vector<std::u16string> uzantilar; // lower case without the dot: u"pdf"; both cases are offered
    bool coklu = false;                    // several files may be chosen
};

// The dialog's one filter entry: "PDF dosyaları (*.pdf *.PDF)". Names are matched
// case-sensitively on Linux, so each extension is offered in both cases.
std::u16string dosya_suzgeci(const DosyaSecimi& secim);

class DosyaPenceresi {
public:
    virtual ~DosyaPenceresi() = default;
    // Existing files the user chose, in the dialog's order; empty when cancelled.
    virtual std::vector<std::u16string> dosya_sec(const DosyaSecimi& secim) = 0;
    // The chosen folder; empty when cancelled. Opens wherever the system places it.
    virtual std::optional<std::u16string> klasor_sec(const std::u16string& baslik) = 0;
};

// QFileDialog owned by the window. It runs its own event loop inside the caller's frame,
// which the window allows (platform/pencere.h).
std::unique_ptr<DosyaPenceresi> sistem_dosya_penceresi(Pencere& sahip);

}  // namespace platform
