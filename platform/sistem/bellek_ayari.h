#pragma once
// How the allocator hands memory back to the system. The settings are process-wide and
// the C library cannot read them back, so the program keeps one normal setting of its
// own: start-up applies it, and a job that needs another applies that for its own run
// only (IsBellekAyari), the normal one again when it ends, however it ends. They change
// only how much freed memory is kept, never what is allocated.

namespace platform {

// The normal setting: every allocation of 1 MiB or more gets pages of its own, returned
// to the system the moment it is freed, and the heap is trimmed when more than 128 KiB
// lie free at its top; what lies free already is handed back now. Without a fixed
// threshold glibc raises it with every large block freed and keeps such blocks in the
// freeing thread's arena, so threads passing image buffers of tens of MB (the preview
// worker, the compressor's pool) would hold several times the memory they ever use at
// once. Program start-up calls this once, before any other thread starts.
void olagan_bellek_ayari();

// Images to PDF: freed blocks of up to 32 MiB stay in the heap for reuse, and the heap is
// trimmed only when more than 64 MiB lie free at its top. Writing a PDF of many photos
// allocates and frees a buffer the size of each photo (qpdf holds every stream whole while
// writing it); as fresh mappings, each one's pages would be faulted in and cleared again,
// which costs more than copying the data. The peak stays what it was.
void buyuk_bloklari_yeniden_kullan();

// Merging: a freed small block is joined with its free neighbours at once (no fast bins),
// and the heap is trimmed only when more than 64 MiB lie free at its top. A merge frees
// its inputs' parsed objects, hundreds of thousands of small blocks, before it writes;
// left in fast bins they are swept and joined over and over by the writer's requests,
// a third of the save's time. The peak stays what it was.
void kucuk_bloklari_hemen_birlestir();

// Hands what lies free back to the system now, in every thread's arena: after a large
// structure of many small blocks is freed (an open document's parsed objects), whose
// pages the allocator would otherwise keep in the arena of the thread that freed it.
void bosu_geri_ver();

// One job's setting: `ayar` from now on, the normal setting again when this goes out of
// scope.
class IsBellekAyari {
public:
    explicit IsBellekAyari(void (*ayar)()) { ayar(); }
    ~IsBellekAyari() { olagan_bellek_ayari(); }
    IsBellekAyari(const IsBellekAyari&) = delete;
    IsBellekAyari& operator=(const IsBellekAyari&) = delete;
};

}  // namespace platform
