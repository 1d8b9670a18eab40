/*
 * Gives the local time from a replaceable source held in one atomic pointer, or else from the
 * system clock.
 */
#include "platform/sistem/saat.h"

#include <atomic>
#include <ctime>

namespace platform {

namespace {
std::atomic<SaatKaynagi> kaynak_{nullptr};
}  // namespace

YerelZaman yerel_zaman() {
    // Loaded once: a source cleared by another thread after the test cannot lead to a null call.
    if (const SaatKaynagi kaynak = kaynak_.load()) return kaynak();
    const std::time_t simdi = std::time(nullptr);
    std::tm yerel{};
    if (simdi == static_cast<std::time_t>(-1) || localtime_r(&simdi, &yerel) == nullptr) return {};
    // tm counts years from 1900 and months from 0: 124 and 4 become 2024 and 5.
    return {yerel.tm_year + 1900, yerel.tm_mon + 1, yerel.tm_mday,
            yerel.tm_hour, yerel.tm_min, yerel.tm_sec};
}

void saat_kaynagi_ayarla(SaatKaynagi kaynak) { kaynak_.store(kaynak); }

}  // namespace platform
