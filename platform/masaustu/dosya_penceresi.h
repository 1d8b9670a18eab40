#pragma once
// The file and folder dialogs, modal over the program's window: the desktop's own through
// its portal (platform/masaustu/portal_dosya_penceresi.h), else Qt's. Behind this interface so
// that tests put a fake in its place. Paths are the system's bytes (a name need not be
// UTF-8), local files only.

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
    virtual std::vector<std::string> dosya_sec(const DosyaSecimi& secim) = 0;
    // The chosen folder; empty when cancelled.
    virtual std::optional<std::string> klasor_sec(const std::u16string& baslik) = 0;
};

// The desktop's dialog through the portal; Qt's, opened in the Downloads folder, when the
// portal does not answer.
std::unique_ptr<DosyaPenceresi> sistem_dosya_penceresi(Pencere& sahip);

// QFileDialog owned by the window, opened in `baslangic` (empty: wherever Qt puts it). It
// runs its own event loop inside the caller's frame, which the window allows
// (platform/pencere/pencere.h).
std::unique_ptr<DosyaPenceresi> qt_dosya_penceresi(Pencere& sahip, std::string baslangic);

}  // namespace platform
