#pragma once
// What the PDF helper processes leave behind, and the stand-in helper of the tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tov {
struct Rapor;
}

namespace ortak {

// Ids of this process's child processes, zombies included.
std::vector<int> cocuk_surecler();

// How many descriptors this process has open.
int acik_tanimlayici_sayisi();

// What the descriptors of process `pid` point at, by /proc's names ("/dev/null",
// "socket:[…]", a file's path).
std::vector<std::string> tanimlayicilari(int pid);

// Runs `is` in a child process and gives the text it returned: whatever the child
// changes (mounts in a namespace of its own, limits, its user, a file it cuts) goes with
// it. "(bitmedi)" when the child has not ended after a minute (it is killed then), so a
// job that spins fails instead of holding the suite; "(çocuk düştü)" when it did not
// exit normally; "(istisna) " and the text for an exception `is` let through.
std::string cocukta(const std::function<std::string()>& is);

// Runs `is` in a child process that is killed (SIGKILL) as soon as its progress reaches
// `yuzde` percent, as a session ends or the power goes; true when it died so.
bool yuzdede_oldurulur(int32_t yuzde, const std::function<void(tov::Rapor&)>& is);

// The stand-in helper (tests/sahte_cizici), from $TOVUSKE_SAHTE_CIZICI.
std::string sahte_cizici();

}  // namespace ortak
