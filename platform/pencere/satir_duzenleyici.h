#pragma once
// The native single-line edit child of the text boxes (a frameless QLineEdit in the main
// window). The toolkit draws the box around it and keeps the text in step; this layer only
// places, styles and reads the edit.
//
// Keys: every key typed in the edit stays in the edit. Enter and Escape are also handed to
// `tus` (0x0D, 0x1B); Enter never reaches the edit itself. Nothing leaves the edit for the
// window's shortcuts, and Tab does not move the focus. Typing calls `yazildi`, so the
// window can run a frame at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class Pencere;

// The edits' font: a family at a size in device pixels. A value: each edit keeps its own
// copy, so replacing the font never leaves an edit holding a released one.
struct EditYaziTipi {
    std::u16string aile;
    int piksel = 0;  // character height in device pixels
};

class SatirDuzenleyici {
public:
    // Makes a visible child edit of the window holding `metin`, at (0, 0), 10 x 10 pixels.
    SatirDuzenleyici(Pencere& pencere, std::u16string_view metin);
    ~SatirDuzenleyici();  // destroys the child
    SatirDuzenleyici(const SatirDuzenleyici&) = delete;
    SatirDuzenleyici& operator=(const SatirDuzenleyici&) = delete;

    // Places the edit; the values are device pixels of the window's client area.
    void yerlestir(int x, int y, int genislik, int yukseklik);
    void yazi_tipi_ayarla(const EditYaziTipi& yazi_tipi);
    // Placeholder shown while the edit is empty, also while it has the focus.
    void yer_tutucu_ayarla(std::u16string_view metin);
    // Colours as 0xRRGGBB: the text, the background and the placeholder.
    void renkleri_ayarla(std::uint32_t yazi, std::uint32_t zemin, std::uint32_t yer_tutucu);

    std::u16string metin() const;
    // Replaces the text without calling `yazildi` (only typing does).
    void metin_ayarla(std::u16string_view metin);
    bool odakta() const;  // the edit has the keyboard focus

    std::function<void(std::uint32_t sanal_tus)> tus;  // Enter (0x0D) or Escape (0x1B)
    std::function<void()> yazildi;                     // the user changed the text

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

}  // namespace platform
