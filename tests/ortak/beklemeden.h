#pragma once
// Calls that must not wait on a FIFO, tested without hanging the suite.

#include <functional>
#include <string>

namespace ortak {

// Runs `is` on a thread of its own. Should it wait longer than two seconds (an open of
// the FIFO at `boru` waiting for a writer), the FIFO is opened for writing so that the
// call ends, and the test fails instead of hanging.
void beklemeden_calistir(const std::string& boru, const std::function<void()>& is);

}  // namespace ortak
