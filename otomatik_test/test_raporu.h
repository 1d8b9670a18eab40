#pragma once
// The report file "rapor.txt" of the self-test: UTF-8 without a byte-order mark, every
// line ending in CR LF on every system (one format for whoever compares reports), each
// line on the disk before the next step runs. Written through the platform's
// checked writer, so a full disk or a refused write is noticed, never taken for success.

#include <cstdint>
#include <string>

#include "platform/dosyalar/dosya.h"

namespace oto {

// One decimal after a point, whatever the locale: the report's memory figures.
std::string ondalik(double deger);

class TestRaporu {
public:
    // Replaces an old report at `yol` with an empty new one. False when it cannot be
    // created; hata_cumlesi then says why.
    bool ac(const std::u16string& yol);
    // printf-style: formats, turns every "\n" into CR LF and writes it through to the
    // disk. Nothing after the first failure, which hata_cumlesi then tells.
    [[gnu::format(printf, 2, 3)]] void test_yaz(const char* bicim, ...);
    // Writes what is left and closes; false after any failure.
    bool kapat();
    bool acik() const { return acik_; }
    bool bozuk() const { return bozuk_; }
    // The sentence for standard error after a failure: which report, and the system's text.
    const std::string& hata_cumlesi() const { return hata_cumlesi_; }

private:
    void bozuldu(const platform::SistemHatasi& hata);

    platform::YazmaDosyasi dosya_;
    std::string yol_;
    bool acik_ = false;
    bool bozuk_ = false;
    std::string hata_cumlesi_;
};

}  // namespace oto
