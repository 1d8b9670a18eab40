#include "otomatik_test/otomatik_test.h"

// The steps are not written yet: the test is set up empty and ends at its first step, so
// a start with "--oto-test" closes by itself rather than stay open.
bool otomatik_test_baslat(Uygulama&, const std::u16string&) { return true; }

bool test_adimi(Uygulama&) { return false; }
