#pragma once
// The monotonic clock the UI steps its animations with, and the way to replace it.

#include <cstdint>
#include <functional>

namespace platform {

// Nanoseconds on a steady clock from an arbitrary fixed point; never goes back.
std::int64_t monoton_ns();

// A clock as the UI reads it: nanoseconds, never decreasing. Tests pass a fake that they
// advance by hand; the program passes monoton_ns.
using MonotonSaat = std::function<std::int64_t()>;

}  // namespace platform
