/*
 * Gives the interface's virtual destructor its one out-of-line definition.
 */
#include "araclar/arac_ortami.h"

AracOrtami::~AracOrtami() = default;
