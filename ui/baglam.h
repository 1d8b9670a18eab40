#pragma once
// The UI context: everything the immediate-mode toolkit keeps between frames.
//
//   Value types ...... Renk, Dikd, Nokta, Boyut, Kimlik (ui/kimlik.h), Tema (ui/tema.h)
//   Records .......... KaydirmaDurumu, AcikKaydirma, MetinKutusu, BicimAnahtari
//   Baglam ........... members; set-up and device; input feeders; hit and press rules;
//                      the frame; drawing; stacks; bitmaps; text; animation; scroll views;
//                      icons, widgets and text boxes (declared here, built in their files)
//
// What the toolkit promises: the whole window is redrawn by one call of kare; a widget is
// a call that takes an id and a rectangle, draws itself and answers at once. The only
// state kept between frames is in this object (eased values, scroll states, text-box
// records) and the active id; no hot id is stored, nothing needs synchronising, and
// everything runs on the UI thread. It does no layout: screens compute rectangles.
// Units are DIPs with the origin at the client area's top left.

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/pencere/cizim.h"
#include "platform/sistem/monoton_saat.h"
#include "platform/pencere/pencere.h"
#include "platform/pencere/yazi.h"
#include "ui/duzen_onbellegi.h"
#include "ui/kimlik.h"
#include "ui/tema.h"

namespace platform {
class SvgBelgesi;
class SatirDuzenleyici;
}  // namespace platform

namespace ui {

using Dikd = platform::Dikd;
using Bitmap = platform::Bitmap;

struct Nokta {
    float x = 0, y = 0;
};

struct Boyut {
    float w = 0, h = 0;
};

// The state of one scroll view, kept under its id from first use for the whole run.
struct KaydirmaDurumu {
    float konum = 0;        // offset shown this frame
    float hedef = 0;        // offset the view eases toward
    float icerik = 0;       // content height of the last kaydirma_basla
    float gorunen = 0;      // view height of the last kaydirma_basla
    bool surukleniyor = false;
    float tutma_y = 0;      // pointer y (window coordinates) when the thumb drag began
    float tutma_konum = 0;  // konum when the drag began
};

struct AcikKaydirma {
    Kimlik kimlik = 0;
    Dikd r;
};

// One text box (ui/metin_kutusu.h): its edit child and what was last synchronised.
struct MetinKutusu {
    std::shared_ptr<platform::SatirDuzenleyici> pencere;  // none until first drawn
    float x = 0, y = 0, w = 0, h = 0;                    // last placement, pixels
    bool kullanildi = false;                             // drawn in the current frame
    std::u16string son_metin;
};


class Baglam {
public:
    Baglam();
    ~Baglam();
    Baglam(const Baglam&) = delete;
    Baglam& operator=(const Baglam&) = delete;

    // -----------------------------------------------------------------------------------
    // Members
    // -----------------------------------------------------------------------------------
    Tema tema;                     // palette in use
    bool girdi_acik = true;        // widgets take input
    platform::Imlec imlec = platform::Imlec::yok;  // cursor for this frame
    platform::Pencere* pencere = nullptr;
    std::unique_ptr<platform::Grafik> fabrika;               // makes the render target
    std::unique_ptr<platform::YaziFabrikasi> yazi_fabrikasi;
    std::unique_ptr<platform::Hedef> hedef;                  // the device; none = to be made
    platform::Cizim* cizim = nullptr;  // drawing object of the running frame, else none
    std::map<BicimAnahtari, std::unique_ptr<platform::YaziBicimi>> yazi_bicimleri;
    // Icon documents by (name "/" stroke × 10, colour number); emptied on device loss.
    std::map<std::pair<std::string, std::uint32_t>, std::shared_ptr<platform::SvgBelgesi>>
        simge_belgeleri;
    std::u16string yazi_ailesi;
    float dpi = 96;
    Boyut boyut;                   // client size in DIPs, read from the target every frame
    std::uint64_t aygit_kusagi = 1;  // +1 each time the render target is made
    Nokta fare{-1, -1};            // −1 000 000 on both axes once the pointer has left
    Nokta basma_yeri{-1, -1};      // pointer where the left button last went down
    float tekerlek_degeri = 0;     // wheel movement of this frame, DIPs
    bool tutuluyor = false;        // left button held
    bool basildi = false;          // went down during this frame
    bool birakildi = false;        // went up during this frame
    bool cift = false;             // the last press was a double click
    bool yeniden_ciz = false;      // one more frame is wanted
    std::vector<std::uint32_t> tuslar;  // keys pressed during this frame
    Kimlik aktif_kimlik = 0;       // owner of the pressed button (0 none, 1 empty space)
    std::unordered_map<Kimlik, float> animasyonlar;
    bool canli = false;            // something still moves in this frame
    std::int64_t son_zaman = 0;    // clock reading of the previous frame, ns
    float kare_suresi = 1.0f / 60; // seconds since the previous frame, clamped
    std::unordered_map<Kimlik, KaydirmaDurumu> kaydirmalar;
    std::vector<AcikKaydirma> kaydirma_yigini;
    std::vector<platform::Matris> donusum_yigini;  // saved transforms
    std::vector<Dikd> kirpma_yigini;               // clips in window coordinates
    bool tekerlek_alindi = false;  // a scroll view took this frame's wheel
    std::unordered_map<Kimlik, MetinKutusu> metin_kutulari;
    float edit_yazi_dpi = 0;       // dpi the text boxes' font was made for
    Renk edit_firca_rengi;         // background colour the text boxes were given
    std::u16string ipucu;          // tooltip requested during this frame

    platform::MonotonSaat saat = platform::monoton_ns;  // replaceable (tests)
    // Whether Ctrl and Shift are held now, asked from the system when a widget needs it
    // (a click's release, a wheel turn); replaceable (tests).
    std::function<bool()> ctrl_basili = platform::ctrl_basili;
    std::function<bool()> shift_basili = platform::shift_basili;
    platform::Matris donusum;      // the current transform

    // -----------------------------------------------------------------------------------
    // Set-up and device
    // -----------------------------------------------------------------------------------
    // Qt drawing into the window's back buffer. Picks the font family ("Segoe UI Variable
    // Text", else "Segoe UI", else "Inter", else "DejaVu Sans"), reads the clock. The
    // render target is made by the first frame. false when the factories cannot be made.
    bool kur(platform::Pencere& pencere);
    // Any back end (tests: a recording one); pencere may be none.
    bool kur(std::unique_ptr<platform::Grafik> grafik,
             std::unique_ptr<platform::YaziFabrikasi> yazi, platform::Pencere* pencere);
    void hedef_olustur();      // nothing when hedef exists; on success aygit_kusagi + 1
    void kaynaklari_birak();   // drops the target and the icon documents; formats stay
    void boyut_degisti(unsigned genislik, unsigned yukseklik);  // pixels; 0 becomes 1
    void dpi_ayarla(float yeni_dpi);

    // -----------------------------------------------------------------------------------
    // Input feeders (the window procedure, in message order between frames)
    // -----------------------------------------------------------------------------------
    void fare_konumu(float x, float y);  // DIPs
    void fare_basildi(bool cift_tik);    // also takes the keyboard focus from a text box
    // yakalama_kaybi: the window lost the grab (a dialog, another window took it) rather
    // than the user letting go; the press ends without clicking the widget that owned it.
    void fare_birakildi(bool yakalama_kaybi = false);
    void fare_ayrildi();                 // nothing while the button is held
    void tekerlek(float miktar);         // notches × 90 DIPs, positive away from the user
    void tus_ekle(std::uint32_t sanal_tus);
    bool tus_basildi(std::uint32_t sanal_tus) const;  // pressed before this frame began

    // -----------------------------------------------------------------------------------
    // Hit and press rules. r is in the coordinates the widget draws in.
    //
    // Frame by frame (aktif_kimlik at the frame's start → what the frame sees → after):
    //   0, press over button B ........... tiklandi(B) takes it: B → B
    //   B, release over B ................ tiklandi(B) true → 0
    //   B, release off B ................. false → 0
    //   0, press on empty space .......... nobody takes it → 1 (blocks every hit test)
    //   1, release over B ................ false (uzerinde(B) false while 1) → 0
    //   0, press and release over B ...... tiklandi(B) true in that frame → 0
    //   B, release and press again ....... tiklandi(B) true → 1 (the new press is held)
    // -----------------------------------------------------------------------------------
    // Half-open hit test: pointer minus the transform's translation inside r, the pointer
    // inside the top clip, aktif_kimlik 0 or id, input open.
    bool uzerinde(Kimlik id, Dikd r) const;
    bool basili(Kimlik id, Dikd r);          // went down over it this frame; takes the press
    bool tiklandi(Kimlik id, Dikd r);        // press and release both on this widget
    bool cift_tiklandi(Kimlik id, Dikd r) const;
    // The pointer in the current coordinates (less the transform's translation): inside a
    // scroll view, content coordinates.
    Nokta fare_burada() const;
    // How far the pointer has moved since the left button last went down, in window
    // coordinates, which no transform or scroll view changes: a widget inside a scroll
    // view measures its press against this rather than keeping a point of its own.
    Nokta basmadan_kayma() const;

    // -----------------------------------------------------------------------------------
    // The frame
    // -----------------------------------------------------------------------------------
    // Runs one frame: time step, target, reset, clear to palette 0, cizim(), leftover
    // clips popped and leftover transforms and scroll views dropped, tooltip, end (a lost
    // device releases the target and asks for another frame), unused text boxes removed,
    // press bookkeeping, frame input cleared, cursor set. true when another frame is wanted,
    // always after a frame that had a press, release, wheel or key.
    // A call made while a frame runs (from a dialog's event loop inside cizim) draws
    // nothing, only marks that another frame is wanted, and returns true.
    bool kare(const std::function<void()>& cizim_islevi);

    // -----------------------------------------------------------------------------------
    // Drawing (current coordinates; nothing outside a frame)
    // -----------------------------------------------------------------------------------
    // Fill; nothing when w or h ≤ 0 or alpha ≤ 0. yaricap > 0 rounds the corners.
    void dikd_doldur(Dikd r, Renk renk, float yaricap = 0);
    // Solid outline inside r (r inset by half the width); the same guards as dikd_doldur;
    // the radius is not reduced by the inset.
    void kenarlik_ciz(Dikd r, Renk renk, float yaricap, float kalinlik);
    void cizgi_ciz(float x1, float y1, float x2, float y2, Renk renk, float kalinlik);  // round caps
    // Soft shadow under r, drawn before the thing it belongs to: six layers of palette 18.
    void golge_ciz(Dikd r, float yaricap, float guc);
    void daire_doldur(float cx, float cy, float yaricap, Renk renk);
    void bitmap_ciz(const Bitmap* bitmap, Dikd r, float opaklik);  // nothing for none
    // Dashed rounded outline (4 on, 3 off, in stroke widths) inside r; no guards.
    void cerceve_ciz(Dikd r, Renk renk, float yaricap, float kalinlik);

    // Transform stack: each push saves the current transform; the new one acts in the
    // current coordinates. donusum_cikar does nothing on an empty stack.
    void donusum_it(float aci, float cx, float cy);  // rotation, degrees, about (cx, cy)
    void otele_it(float dx, float dy);
    void donusum_cikar();

    // Clip stack: kirp_it keeps r translated to window coordinates and intersected with
    // the clip below (width and height at least 0) for the hit test, and clips drawing.
    void kirp_it(Dikd r);
    void kirp_cikar();  // nothing on an empty stack

    // A bitmap from 32-bit B, G, R, A pixels (alpha ignored), rows 4 × genislik bytes apart;
    // none without a target or when it cannot be made. The caller owns it and must drop it
    // when aygit_kusagi changes.
    std::unique_ptr<Bitmap> bitmap_olustur(int genislik, int yukseklik,
                                           const std::uint8_t* pikseller);

    // -----------------------------------------------------------------------------------
    // Text. Weight 400/500/600/700; alignment 0 leading, 1 centred, other trailing; sar
    // true wraps (an over-long word breaks), false keeps one line trimmed with an ellipsis.
    // -----------------------------------------------------------------------------------
    // The cached format for the key; none when it cannot be made.
    platform::YaziBicimi* yazi_bicimi(float boyut_dip, int kalinlik, int hiza, bool sar);
    // Draws metin in r (box max(1, w) × max(1, h)), clipped to the box; dikey_orta moves
    // it down by half of (h − its height). Returns its height; 0 and nothing drawn for an
    // empty text or a layout that cannot be made.
    float yazi_yaz(Dikd r, std::u16string_view metin, float boyut_dip, Renk renk,
                   int kalinlik = 400, int hiza = 0, bool sar = false, bool dikey_orta = false);
    // Width of one line, trailing white space included; 0 for an empty text.
    float yazi_olc(std::u16string_view metin, float boyut_dip, int kalinlik = 400);
    // Height of the text wrapped at max(1, genislik); 0 for an empty text.
    float yazi_olc_sarili(std::u16string_view metin, float boyut_dip, float genislik,
                          int kalinlik = 400);

    // -----------------------------------------------------------------------------------
    // Animation and scroll views
    // -----------------------------------------------------------------------------------
    // The eased value of id toward hedef at the rate hiz (per second). The first call
    // returns hedef; a value within 0.002 of its target snaps to it and stops asking for
    // frames.
    float canlandir(Kimlik id, float hedef_deger, float hiz);
    // Opens a vertical scroll view over r for content of height icerik and returns the
    // offset shown; the caller draws the content unscrolled (top at r.y), then calls
    // kaydirma_bitir. Takes the wheel (the first view of the frame under the pointer:
    // 90 DIPs of wheel move the target 99 DIPs) and thumb drags. Until kaydirma_bitir the
    // transform holds the offset, so fare_burada is in content coordinates there and moves
    // with the offset: a pointer position meant to outlive the frame is kept outside the
    // view, or measured with basmadan_kayma.
    float kaydirma_basla(Kimlik id, Dikd r, float icerik);
    void kaydirma_bitir();  // closes the innermost view and draws its thumb; nothing when none
    float kaydirma_degeri(Kimlik id);                  // its offset (0 for a new view)
    void kaydirma_ayarla(Kimlik id, float deger);      // eases there, clamped to last sizes
    void kaydirma_basa(Kimlik id);  // to the top at once, without easing (new content)

    // -----------------------------------------------------------------------------------
    // Icons, widgets and text boxes (built in ui/simge*, the widget files, ui/metin_kutusu*)
    // -----------------------------------------------------------------------------------
    void simge_ciz(std::string_view ad, Dikd r, Renk renk, float kalinlik);
    bool dugme(Kimlik id, Dikd r, std::u16string_view yazi, int stil, const char* simge,
               bool etkin);
    bool simge_dugmesi(Kimlik id, Dikd r, const char* simge, bool etkin,
                       std::u16string_view ipucu_metni);
    bool onay_kutusu(Kimlik id, Dikd r, std::u16string_view yazi, bool& deger);
    bool radyo_dugmesi(Kimlik id, Dikd r, std::u16string_view yazi, bool secili);
    bool secenek_seridi(Kimlik id, Dikd r, const std::vector<std::u16string>& secenekler,
                        int& secili);
    void ilerleme_cubugu(Dikd r, float deger, bool mesgul);
    bool metin_kutusu(Kimlik id, Dikd r, std::u16string& metin,
                      std::u16string_view yer_tutucu, bool hata);

private:
    // The pointer, less the current transform's translation, inside r (half-open).
    bool fare_icinde(Dikd r) const;
    // The layout of metin in a box of w × h, made or reused; none when it cannot be made.
    const platform::YaziDuzeni* duzen(float boyut_dip, int kalinlik, int hiza, bool sar,
                                      std::u16string_view metin, float w, float h);
    void ipucu_ciz();
    void basma_defteri();
    void donusumu_uygula();

    DuzenOnbellegi duzenler_;
    std::uint64_t kare_no_ = 0;
    bool kare_suruyor_ = false;
};

}  // namespace ui
