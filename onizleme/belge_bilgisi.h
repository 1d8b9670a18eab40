#pragma once
// What the preview service knows of one PDF or image file, shared with the tools.
// A page count counts only when the record is ready and carries no error.

#include <cstdint>
#include <string>
#include <vector>

struct BelgeBilgisi {
    bool hazir = false;             // the worker's answer has arrived
    std::string hata;               // UTF-8 sentence for the user; empty unless reading failed
    int32_t sayfa_adedi = 0;        // 1 for an image file; 0 until known
    std::vector<float> oranlar;     // width / height of each page as displayed
    int32_t resim_genisligi = 0;    // pixel size of an image file as displayed; 0 for a PDF
    int32_t resim_yuksekligi = 0;
};
