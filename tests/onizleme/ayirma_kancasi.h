#pragma once
// Makes one allocation of this thread fail, for exception-safety tests: the test binary
// replaces the global operator new, which behaves normally unless armed.

namespace ayirma {

// From now on, the allocation after `atlanacak` more succeed on this thread throws
// std::bad_alloc; only that one.
void bozmaya_kur(int atlanacak);
// Disarms; true when the armed failure happened.
bool kaldir();

}  // namespace ayirma
