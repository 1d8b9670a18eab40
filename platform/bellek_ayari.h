#pragma once
// How the allocator hands memory back to the system. Process-wide settings: each job
// picks the one its work needs before it starts (one job runs at a time). Both are
// idempotent and change only how much freed memory is kept, never what is allocated.

namespace platform {

// Freed blocks of up to 32 MiB stay in the heap for reuse, and the heap is trimmed only
// when more than 64 MiB lie free at its top. Writing a PDF of many photos allocates and
// frees a buffer the size of each photo (qpdf holds every stream whole while writing it);
// by default each such buffer is a fresh mapping whose pages are faulted in and cleared
// again, which costs more than copying the data. The peak stays what it was.
void buyuk_bloklari_yeniden_kullan();

// Every allocation of 1 MiB or more gets pages of its own, returned to the system the
// moment it is freed. Without this, glibc raises its threshold with every large block
// freed and keeps such blocks in the freeing thread's arena, so a pool of threads passing
// image buffers of tens of MB would hold several times the memory it ever uses at once.
void buyuk_bloklari_iade_et();

}  // namespace platform
