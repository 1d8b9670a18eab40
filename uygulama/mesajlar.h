#pragma once
// The application's own posted messages (the window procedure tells them apart by id).

inline constexpr int WM_ONIZLEME = 0x8001;  // the preview worker: results wait
inline constexpr int WM_IS = 0x8002;        // the job thread: p1 0 progress, 1 finished (not read)
