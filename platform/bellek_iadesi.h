#pragma once
// How the process hands large freed blocks back to the system.

namespace platform {

// From now on every allocation of 1 MiB or more gets pages of its own, returned to
// the system the moment it is freed. Without this, glibc raises its threshold with
// every large block freed and keeps such blocks in the freeing thread's arena, so a
// pool of threads passing image buffers of tens of MB would hold several times the
// memory it ever uses at once. Process-wide; calling it again changes nothing.
void buyuk_bloklari_iade_et();

}  // namespace platform
