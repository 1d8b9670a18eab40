// A stand-in for pdf-tovuske-cizici that speaks its channel but misbehaves on request:
// the first word of each file it is sent says how. "IYI" files open with two 100 x 200
// pages and draw in gray; the others misbehave at opening or at drawing:
//   ASILI / CIZIMDE_ASILI   never answer
//   COKEN / CIZIMDE_COKEN   crash
//   BOZUK / CIZIMDE_BOZUK   answer garbage
// and "COK_SAYFALI" files open claiming 16,777,216 pages, and measure as "IYI" ones do.
#include "platform/pdf_motoru/pdf_kanali.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace kanal = platform::pdf_kanali;

void yanit(const kanal::Cevap& cevap, const void* yuk = nullptr) {
    if (!kanal::yaz(kanal::kKanalNo, &cevap, sizeof cevap)) std::exit(0);
    if (cevap.uzunluk > 0 && !kanal::yaz(kanal::kKanalNo, yuk, cevap.uzunluk)) std::exit(0);
}

// Does what the word says for the step ("" at opening, "CIZIMDE_" at drawing); returns
// when the word asks for nothing at this step.
void yaramazlik(const std::string& kelime, const std::string& adim, const kanal::Istek& istek) {
    if (kelime == adim + "ASILI") {
        for (;;) ::pause();
    }
    if (kelime == adim + "COKEN") std::abort();
    if (kelime == adim + "BOZUK") {
        const kanal::Cevap cevap{istek.tur, istek.belge + 7, 99, -5, 12};
        yanit(cevap, "cop cop cop!");
    }
}

}  // namespace

int main() {
    std::map<uint32_t, std::string> kelimeler;
    for (;;) {
        kanal::Istek istek{};
        int fd = -1;
        if (!kanal::oku(kanal::kKanalNo, &istek, sizeof istek, &fd)) return 0;
        if (istek.tur == kanal::Tur::ac) {
            char bas[32] = {};
            const ssize_t n = ::pread(fd, bas, sizeof bas - 1, 0);
            ::close(fd);
            std::string kelime(bas, n > 0 ? static_cast<size_t>(n) : 0);
            kelime = kelime.substr(0, kelime.find_first_of(" \n"));
            kelimeler[istek.belge] = kelime;
            yaramazlik(kelime, "", istek);
            yanit({kanal::Tur::ac, istek.belge, 0, kelime == "COK_SAYFALI" ? 1 << 24 : 2, 0});
        } else if (istek.tur == kanal::Tur::boyutlar) {
            std::vector<double> olculer;
            for (int i = 0; i < istek.genislik; ++i) olculer.insert(olculer.end(), {100.0, 200.0});
            yanit({kanal::Tur::boyutlar, istek.belge, 1, 0, olculer.size() * sizeof(double)}, olculer.data());
        } else if (istek.tur == kanal::Tur::ciz) {
            yaramazlik(kelimeler[istek.belge], "CIZIMDE_", istek);
            std::vector<uint8_t> gri(static_cast<size_t>(istek.genislik) * istek.yukseklik * 4, 0x80);
            yanit({kanal::Tur::ciz, istek.belge, 1, 0, gri.size()}, gri.data());
        }
    }
}
