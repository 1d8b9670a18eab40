#pragma once
// How many files this process may hold open at once.

namespace platform {

// Raises the soft limit of open files to the hard limit, for a job that must keep many
// files open at the same time (a merge of thousands of inputs). Best effort: false when
// the system refuses, and the old limit stays.
bool acik_dosya_sinirini_yukselt();

}  // namespace platform
