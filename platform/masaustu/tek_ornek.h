#pragma once
// One running instance per user. The first start holds a lock file and listens on a local
// socket, both in the user's own runtime folder ($XDG_RUNTIME_DIR/pdf-tovuske, mode 0700);
// a later start finds the lock taken, hands its paths over the socket and ends. The
// receiver answers a whole list with one byte; a list the holder never answered (it closed
// its socket on the way out) is not counted as handed over: the later start waits for the
// lock to come free and becomes the first instance itself, so no path is lost to a window
// that is closing.
//
//   Set up ........ tek_ornek_klasoru, TekOrnek::kilidi_al
//   Later start ... TekOrnek::devret
//   First start ... TekOrnek::dinle (lists arrive on the UI thread)
//   Wire format ... yol_listesi_kodla, yol_listesi_coz
//
// The receiver takes a list only from a process of the same user (the socket's peer
// credentials) and only when it is complete within a time-out; anything else is dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The runtime folder of the check, made (0700) when missing; empty when XDG_RUNTIME_DIR
// is not set, or the folder is not a real folder owned by this user. Without a folder the
// program runs without a single-instance check rather than use a shared one.
std::string tek_ornek_klasoru();

class TekOrnek {
public:
    // Time-outs, with their reasons.
    static constexpr int kBaglantiDenemesi = 40;  // × 50 ms: the first start may not listen yet
    static constexpr int kBeklemeMs = 50;
    static constexpr int kGondermeSuresiMs = 2000;  // a stuck receiver never holds a start up
    static constexpr int kAlmaSuresiMs = 2000;      // a silent sender never holds a socket

    explicit TekOrnek(std::string klasor);
    ~TekOrnek();  // stops listening and releases the lock
    TekOrnek(const TekOrnek&) = delete;
    TekOrnek& operator=(const TekOrnek&) = delete;

    // Takes the lock file; true when no other instance holds it (this one keeps it until
    // destroyed). False also when the lock file cannot be opened.
    bool kilidi_al();

    // A later start: connects to the instance holding the lock (kBaglantiDenemesi tries,
    // kBeklemeMs apart), sends the paths (possibly none) and waits for the receipt. Each
    // try first takes the lock if it has come free (the holder is shutting down): then
    // this start is the first instance (ilk_oldu) and keeps the lock. cevapsiz when the
    // holder never answered within the tries, or a list was not taken in time.
    enum class Devir { devredildi, ilk_oldu, cevapsiz };
    Devir devret(const std::vector<std::u16string>& yollar);

    // The first start, after kilidi_al: replaces a socket left by a start that died and
    // listens. Every complete list received reaches `alici` on the UI thread. False when
    // the socket cannot be made.
    using Alici = std::function<void(std::vector<std::u16string> yollar)>;
    bool dinle(Alici alici);

    std::string soket_yolu() const;  // where dinle listens (tests)

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

// The list on the wire: "PDFT", the number of paths, then each path as its number of
// UTF-16 units and the units; every number an unsigned 32-bit little-endian value. A path
// may hold any unit, a line feed included. The receiver's receipt is kAlindi.
inline constexpr char kAlindi = 'T';
std::string yol_listesi_kodla(const std::vector<std::u16string>& yollar);

enum class CozumDurumu { eksik, tamam, bozuk };  // more bytes needed; a whole list; never valid
inline constexpr std::size_t kEnBuyukListe = 16u << 20;  // bytes; bounds what a sender can make us hold
CozumDurumu yol_listesi_coz(std::string_view veri, std::vector<std::u16string>& yollar);

}  // namespace platform
