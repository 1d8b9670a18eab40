#pragma once
// What the PDF helper processes leave behind, and the stand-in helper of the tests.

#include <string>
#include <vector>

namespace ortak {

// Ids of this process's child processes, zombies included.
std::vector<int> cocuk_surecler();

// How many descriptors this process has open.
int acik_tanimlayici_sayisi();

// What the descriptors of process `pid` point at, by /proc's names ("/dev/null",
// "socket:[…]", a file's path).
std::vector<std::string> tanimlayicilari(int pid);

// The stand-in helper (tests/sahte_cizici), from $TOVUSKE_SAHTE_CIZICI.
std::string sahte_cizici();

}  // namespace ortak
