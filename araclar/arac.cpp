/*
 * Keeps the interface's destructor and the empty defaults in one place.
 */
#include "araclar/arac.h"

Arac::~Arac() = default;

void Arac::sonuc_kapandi(AracOrtami&) {}
void Arac::tumunu_sec(AracOrtami&) {}
void Arac::ornek_ayarla(AracOrtami&) {}
