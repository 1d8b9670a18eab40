#pragma once
// What a tool may use of the program around it: the UI context, the preview service,
// the file dialog, the toast and the drag state. The application object implements it;
// the tools' tests put a small fake in its place. All of it belongs to the UI thread.

#include <cstdint>
#include <string_view>

#include "ui/baglam.h"

class OnizlemeServisi;

// Toast kinds.
inline constexpr std::int32_t BILDIRIM_BILGI = 0;
inline constexpr std::int32_t BILDIRIM_BASARI = 1;  // no caller makes it
inline constexpr std::int32_t BILDIRIM_HATA = 2;

class AracOrtami {
public:
    virtual ~AracOrtami();

    // The window's UI context, for drawing and input during a frame; the same one for the
    // whole run.
    virtual ui::Baglam& ui_baglami() = 0;
    // The preview service shared by every tool; there from start-up on, the same one for
    // the whole run.
    virtual OnizlemeServisi& onizleme() = 0;
    // Runs the file dialog (coklu: several files; pdf: PDFs, else images) and waits for
    // it. The chosen files, in natural order, go to the tool open at the call through its
    // dosya_ekle before this returns, unless another tool was opened meanwhile; nothing
    // when the dialog is cancelled or cannot be shown.
    virtual void dosya_sec(bool coklu, bool pdf) = 0;
    // Shows a one-line toast of kind tur (BILDIRIM_*) at the top of the window.
    virtual void bildirim_goster(std::u16string_view metin, std::int32_t tur) = 0;
    // true while files are dragged over the window (the drop zone lights up).
    virtual bool surukleme_var() const = 0;
};
