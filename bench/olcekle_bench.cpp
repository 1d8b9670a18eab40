// Times olcekle on a 4000 × 3000 RGB picture: the compressor's page-size case and a
// thumbnail. Prints one line per case: "<w>x<h> <best ms>". With a path argument it
// first writes the source samples there, raw, for the peer to read.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "tov/olcekle.h"

namespace {

constexpr int32_t kaynak_w = 4000, kaynak_h = 3000, tekrar = 5;

std::vector<uint8_t> kaynak_resim() {
    std::mt19937 uretec(1);
    std::vector<uint8_t> v(static_cast<size_t>(kaynak_w) * kaynak_h * 3);
    for (int32_t y = 0; y < kaynak_h; ++y)
        for (int32_t x = 0; x < kaynak_w; ++x)
            for (int32_t c = 0; c < 3; ++c)
                v[(static_cast<size_t>(y) * kaynak_w + x) * 3 + c] =
                    static_cast<uint8_t>((x * 255 / kaynak_w + y * 255 / kaynak_h) / 2 +
                                         static_cast<int32_t>(uretec() % 64) + c * 20);
    return v;
}

}  // namespace

int main(int argc, char** argv) {
    const auto resim = kaynak_resim();
    if (argc > 1) {
        FILE* f = std::fopen(argv[1], "wb");
        if (!f || std::fwrite(resim.data(), 1, resim.size(), f) != resim.size()) return 1;
        std::fclose(f);
    }
    const int32_t hedefler[][2] = {{1240, 930}, {256, 192}};
    for (const auto& h : hedefler) {
        double en_iyi = 1e30;
        size_t denetim = 0;
        for (int32_t n = 0; n < tekrar; ++n) {
            const auto bas = std::chrono::steady_clock::now();
            const auto cikti = tov::olcekle(resim, kaynak_w, kaynak_h, 3, h[0], h[1]);
            const std::chrono::duration<double, std::milli> sure =
                std::chrono::steady_clock::now() - bas;
            en_iyi = std::min(en_iyi, sure.count());
            denetim += cikti[cikti.size() / 2];
        }
        std::printf("%dx%d %.1f\n", h[0], h[1], en_iyi);
        if (denetim == 0) std::fprintf(stderr, "?\n");
    }
    return 0;
}
