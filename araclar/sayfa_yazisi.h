#pragma once
// Page counts in the tools' sentences and panels.

#include <cstdint>
#include <string>

// The decimal digits of n (no grouping, a minus sign when negative) and " sayfa"; the same
// word after every number, as Turkish has no plural after a count. A caller that needs a
// suffix appends a text that begins with it ("lık PDF kaydedildi.").
std::u16string sayfa_yazisi(int n);

// The decimal digits of n, a minus sign when negative: counts in the tools' texts.
std::u16string sayi_yazisi(int64_t n);
