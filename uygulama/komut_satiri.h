#pragma once
// The command line: what this start of the program was asked to do.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct KomutSatiri {
    bool kaldir = false;                   // "--kaldir": only the uninstall mode runs
    std::u16string test_klasoru;           // "--oto-test FOLDER", unchanged; empty: no self-test
    std::vector<std::u16string> dosyalar;  // every other argument, made absolute, in order
};

// Reads the arguments after the program's own name. Options are compared exactly, case
// included:
//   "--kaldir" ............... the uninstall mode; arguments before it are dropped, those
//                              after it are not read
//   "--oto-test" FOLDER ...... FOLDER, unchanged, is the test folder (a later pair replaces
//                              it); "--oto-test" as the last argument is an ordinary path
//   anything else ............ a path, given to mutlak_yap
KomutSatiri komut_satirini_oku(const std::vector<std::string>& argumanlar,
                               const std::function<std::u16string(std::string_view)>& mutlak_yap);

// The path made absolute against the current folder, without its "." components; ".."
// stays, for the system to resolve as it does (through links). An empty argument, or one
// that cannot be made absolute, stays as it is. The system's bytes in (any, not only
// UTF-8), UTF-16 out, carried by tov::genislet so that they reach the system unchanged.
std::u16string mutlak_yol(std::string_view arguman);
