/*
 * Points the process-wide XDG_CONFIG_HOME at a temporary folder and restores it in the destructor;
 * the optional keeps "was unset" apart from "was empty".
 */
#include "ortak/gecici_ayar_yeri.h"

#include <stdlib.h>

namespace ortak {

GeciciAyarYeri::GeciciAyarYeri() {
    if (const char* deger = ::getenv("XDG_CONFIG_HOME")) eski_ = deger;
    tasi(kok + "/config");
}

GeciciAyarYeri::~GeciciAyarYeri() {
    if (eski_) ::setenv("XDG_CONFIG_HOME", eski_->c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

void GeciciAyarYeri::tasi(const std::string& yer) { ::setenv("XDG_CONFIG_HOME", yer.c_str(), 1); }

}  // namespace ortak
