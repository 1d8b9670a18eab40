#pragma once
// The turning dots shown while a document opens.

#include "ui/baglam.h"

// Eight dots on a circle of radius r about (cx, cy), fading one after another; asks for
// the next frame, since they keep turning.
void yukleniyor_ciz(ui::Baglam& b, float cx, float cy, float r);

// Seconds since the clock's start, wrapped every 1000 s so that float keeps its precision;
// the phase of the loading dots and the thumbnail placeholders.
float dongu_saniyesi(const ui::Baglam& b);
