#pragma once
// The program's one window: Qt events become message records for the window procedure.
//
//   Message records ... MesajTuru, Mesaj, key codes
//   Pencere ........... set up, frames, timers, cursor, posting, shut down
//
// Frames: gecersiz_kil asks for a frame; the layer delivers a `ciz` record from its own
// event handler, in which the procedure draws the frame into the window's back buffer
// (pencere_grafigi). The paint event only copies the last finished frame to the screen.
// A frame asked for while one runs (a dialog's event loop inside the frame) is not
// started inside it: it is delivered once the running frame has returned.
//
// The mouse: a lost grab (focus leaves the window, a modal dialog opens) while the left
// button is held is delivered as a release marked yakalama_kaybi, so no widget stays
// pressed; the user did not let go there, so it must not count as a click.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pencere/cizim.h"

namespace platform {

// ---------------------------------------------------------------------------------------
// Message records
// ---------------------------------------------------------------------------------------

enum class MesajTuru {
    fare_hareket,    // x, y
    fare_basildi,    // x, y; left button down
    fare_cift,       // x, y; left button down, second click of a double click
    fare_birakildi,  // x, y; left button up, or the grab was lost (yakalama_kaybi)
    fare_ayrildi,    // the pointer left the window
    tekerlek,        // tekerlek: 120 a notch, positive away from the user
    tus,             // tus, with the modifiers
    boyut,           // genislik, yukseklik: client size in pixels
    dpi,             // dpi: the new dots per inch (96 × device pixel ratio)
    kapat_istegi,    // the user asked to close; the procedure calls kapat() to close
    zamanlayici,     // kimlik: the timer's id
    posta,           // kimlik, p1, p2: posted with PostaAdresi::gonder
    kopya_verisi,    // dosyalar: handed over by a later start of the program
    ciz,             // draw one frame now

    // Files dragged from other programs (local files from text/uri-list; folders, vanished
    // and remote entries left out). The enter is always taken, so that a refused drag still
    // gets its moves and its leave; the procedure answers enter and move with
    // Pencere::surukleme_yaniti.
    surukleme_girdi,     // surukleneler: what the drag holds (may be empty)
    surukleme_uzerinde,  // the drag moved over the window
    surukleme_ayrildi,   // the drag left the window or was given up
    birakildi,           // surukleneler: dropped on the window

    // The desktop's light or dark setting changed (platform/masaustu/sistem_temasi.h).
    sistem_temasi,
};

struct Mesaj {
    MesajTuru tur = MesajTuru::ciz;
    float x = 0, y = 0;          // pointer in DIPs, client coordinates
    bool yakalama_kaybi = false; // fare_birakildi made from a lost grab
    int tekerlek = 0;
    int tus = 0;                 // key code (below)
    bool ctrl = false, shift = false, alt = false;
    int genislik = 0, yukseklik = 0;
    float dpi = 96;
    int kimlik = 0;
    std::intptr_t p1 = 0, p2 = 0;
    std::vector<std::u16string> dosyalar;  // kopya_verisi: paths, in order
    std::vector<std::string> surukleneler;  // surukleme_girdi, birakildi: paths as the system's bytes, in order
};

// Key codes: letters 'A'..'Z' and digits '0'..'9' are their upper-case ASCII codes; the
// rest follow the virtual-key numbering the program's design uses.
inline constexpr int TUS_GERI_SIL = 0x08;
inline constexpr int TUS_SEKME = 0x09;
inline constexpr int TUS_GIRIS = 0x0D;
inline constexpr int TUS_KACIS = 0x1B;
inline constexpr int TUS_BOSLUK = 0x20;
inline constexpr int TUS_SAYFA_YUKARI = 0x21;
inline constexpr int TUS_SAYFA_ASAGI = 0x22;
inline constexpr int TUS_SON = 0x23;
inline constexpr int TUS_BAS = 0x24;
inline constexpr int TUS_SOL = 0x25;
inline constexpr int TUS_YUKARI = 0x26;
inline constexpr int TUS_SAG = 0x27;
inline constexpr int TUS_ASAGI = 0x28;
inline constexpr int TUS_SIL = 0x2E;
inline constexpr int TUS_F1 = 0x70;  // F1..F12 are TUS_F1 + 0..11

enum class Imlec { yok, ok, el, tasima };

// ---------------------------------------------------------------------------------------
// Posting from any thread
// ---------------------------------------------------------------------------------------

// A copyable address that any thread may post to; posts after the window is gone are
// dropped. The record arrives as MesajTuru::posta on the UI thread, in posting order.
class PostaAdresi {
public:
    void gonder(int kimlik, std::intptr_t p1, std::intptr_t p2) const;

    struct Kutu;
    explicit PostaAdresi(std::shared_ptr<Kutu> kutu);

private:
    std::shared_ptr<Kutu> kutu_;
};

// ---------------------------------------------------------------------------------------
// Pencere
// ---------------------------------------------------------------------------------------

class Pencere {
public:
    // The window procedure: receives every record on the UI thread.
    using Islev = std::function<void(Pencere&, const Mesaj&)>;

    Pencere();  // not shown yet; needs the application object (platform::Oturum)
    ~Pencere();
    Pencere(const Pencere&) = delete;
    Pencere& operator=(const Pencere&) = delete;

    // Set up
    void islev_ayarla(Islev islev);
    void baslik_ayarla(std::u16string_view baslik);
    void boyut_ayarla(float genislik, float yukseklik);         // client size, DIPs
    void en_kucuk_boyut_ayarla(float genislik, float yukseklik); // DIPs
    void konum_ayarla(float x, float y);                         // DIPs, screen coordinates
    void goster();

    // State
    int piksel_genisligi() const;   // client size in pixels
    int piksel_yuksekligi() const;
    float dpi() const;              // 96 × the device pixel ratio
    bool gorunur() const;

    // Frames
    void gecersiz_kil();  // asks for a frame (several requests before it runs make one)
    void simdi_ciz();     // runs the frame at once, unless a frame is running (then as gecersiz_kil)
    Goruntu son_kare() const;  // the last finished frame (tests)
    // Test aid: the next frame's end reports a lost device.
    void aygit_kaybi_benzet();

    // Timers: setting an id again restarts it; ms ≥ 1.
    void zamanlayici_kur(int kimlik, int ms);
    void zamanlayici_durdur(int kimlik);

    void imlec_ayarla(Imlec imlec);
    void odak_al();  // the keyboard focus to the window itself (from an edit child)
    PostaAdresi posta_adresi() const;
    // Hands the procedure a kopya_verisi record at once (the single-instance hand-over).
    void kopya_verisi_teslim_et(std::vector<std::u16string> dosyalar);

    // Drags: while the procedure handles surukleme_girdi or surukleme_uzerinde, whether a
    // drop here would be taken (a copy) or refused. Without an answer it is refused.
    void surukleme_yaniti(bool kopya);

    // Shut down: hides and closes the window; no message follows except posted ones, which
    // are dropped.
    void kapat();

    struct Ic;
    Ic& ic() { return *ic_; }

private:
    std::unique_ptr<Ic> ic_;
};

// The window's render target factory: targets draw into its back buffer.
std::unique_ptr<Grafik> pencere_grafigi(Pencere& pencere);

// Whether Ctrl or Shift is held now (the system's key state, not the last event's).
bool ctrl_basili();
bool shift_basili();

// Runs the event loop until the last window is closed; returns the exit code.
int olay_dongusu();
// Handles every event that waits (tests and benchmarks drive the window with it).
void olaylari_isle();

}  // namespace platform
