#pragma once
// Progress and cancel context of one job. The job runner builds it on the job thread
// and keeps it alive until the job returns; operations take it by reference and
// never copy or store it.
//
// Phase shares of the core's operations (the save is always the last phase):
//   reorder, delete, rotate        save 0..1
//   split into g parts             part i saved over i/g .. (i+1)/g
//   merge n files                  after input i: (i+1)*0.3/n; fit 0.3..0.4; save 0.4..1
//   compress                       images 0..0.7; save 0.7..1
//   images to PDF                  images 0..0.5; save 0.5..1

#include <atomic>
#include <cstdint>
#include <functional>

namespace tov {

struct Rapor {
    std::function<void(int32_t)> ilerleme;     // whole percent 0..100; may be empty
    const std::atomic<bool>* iptal = nullptr;  // owned by whoever started the job; null: not cancellable
    int32_t son_yuzde = -1;                    // last percent sent; -1 so that even 0 goes out

    // Turns a fraction of the whole job into a whole percent (truncated, clamped to
    // 0..100, NaN gives 0) and calls `ilerleme` only when the percent changed.
    // With an empty `ilerleme` nothing changes, not even `son_yuzde`.
    void bildir(double kesir);

    // The cancel check made at every step boundary: throws tov::Iptal when the flag
    // is set. Reads the flag only.
    void iptal_denetle() const;
};

}  // namespace tov
