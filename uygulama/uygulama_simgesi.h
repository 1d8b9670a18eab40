#pragma once
// The program's icon, an SVG document (kaynaklar/pdf-tovuske.svg, built into the program
// for the window; installed as a file for the desktop).

extern const char kUygulamaSimgesi[];
