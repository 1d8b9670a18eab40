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

// The path made absolute against the current folder, with "." and ".." resolved by name
// (links are not followed); an empty argument, or one that cannot be resolved, stays as
// it is. UTF-8 in, UTF-16 out.
std::u16string mutlak_yol(std::string_view arguman);
