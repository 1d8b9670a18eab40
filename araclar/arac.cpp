/*
 * Supplies the tool interface's destructor and empty bodies for its optional hooks.
 */
#include "araclar/arac.h"

Arac::~Arac() = default;

void Arac::sonuc_kapandi(Uygulama&) {}
void Arac::tumunu_sec(Uygulama&) {}
void Arac::ornek_ayarla(Uygulama&) {}
