#pragma once
// How the allocator hands memory back to the system.

namespace platform {

// Freed blocks of up to 32 MiB stay in the heap for reuse, and the heap is trimmed only
// when more than 64 MiB lie free at its top. Writing a PDF of many photos allocates and
// frees a buffer the size of each photo (qpdf holds every stream whole while writing it);
// by default each such buffer is a fresh mapping whose pages are faulted in and cleared
// again, which costs more than copying the data. Process-wide, idempotent; the peak
// stays what it was, only less is handed back between images.
void buyuk_bloklari_yeniden_kullan();

}  // namespace platform
