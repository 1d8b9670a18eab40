#pragma once
// The channel between the program and its PDF helper process (pdf-tovuske-cizici): one
// stream socket of a socket pair, carrying fixed-size records. The program sends an
// Istek, the helper answers every request but kapat with one Cevap and its payload:
//   ac        the file travels as a descriptor beside the record; no payload
//   boyutlar  pages sayfa .. sayfa + genislik - 1; payload: a pair of doubles a page, its
//             width and height in points as displayed (0 x 0 when unknown)
//   ciz       payload: genislik x yukseklik BGRA pixels, alpha 255, when durum is 1
//   kapat     no answer
// Both sides read the other's records as untrusted: a record that does not fit what was
// asked ends the conversation.

#include <chrono>
#include <cstddef>
#include <cstdint>

namespace platform::pdf_kanali {

enum class Tur : uint32_t { ac = 1, boyutlar = 2, ciz = 3, kapat = 4 };

constexpr int kKanalNo = 3;  // the helper's channel descriptor

struct Istek {
    Tur tur;
    uint32_t belge;  // the document's number, given by the program at ac
    int32_t sayfa = 0;
    int32_t genislik = 0;
    int32_t yukseklik = 0;
    int32_t ceyrek = 0;     // further quarter turns clockwise, 0..3
    uint64_t boyut = 0;     // ac: the file's size in bytes
};

struct Cevap {
    Tur tur;
    uint32_t belge;
    int32_t durum;          // ac: a PdfAcmaSonucu value; ciz: 1 drawn, 0 not drawn; boyutlar: 1
    int32_t sayfa_adedi;    // ac only
    uint64_t uzunluk;       // payload bytes after the record
};

using Saat = std::chrono::steady_clock;

// Writes all `adet` bytes, with `tasinan` (a descriptor, or -1) beside the first; false
// when the other side is gone.
bool yaz(int kanal, const void* veri, size_t adet, int tasinan = -1);

// Reads exactly `adet` bytes before `son`; false on timeout, end of stream or error. A
// descriptor that came beside them goes to `gelen` (when not null; else it is closed),
// -1 when none came.
bool oku(int kanal, void* hedef, size_t adet, Saat::time_point son, int* gelen = nullptr);

// Reads with no time limit (the helper waits for its next request this way).
bool oku(int kanal, void* hedef, size_t adet, int* gelen = nullptr);

// Reads up to `adet` bytes of the file `fd` (the descriptor that came at ac) from `konum`
// with pread, so the shared file position never moves; retries interrupted and short
// reads and stops at the end of the file. Gives the bytes read.
size_t konumdan_oku(int fd, uint64_t konum, void* hedef, size_t adet);

}  // namespace platform::pdf_kanali
