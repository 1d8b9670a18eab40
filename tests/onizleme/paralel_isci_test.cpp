// A source that serves several workers at once gets that many: their drawings run side
// by side on the one document they share, and forgetting the file closes it.
#include "onizleme/onizleme_servisi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Two workers at once. Each drawing waits (up to ten seconds) until another one is under
// way too, so the most drawings seen at once tells whether they really overlap.
struct Ortak {
    std::mutex kilit;
    std::condition_variable kosul;
    int anda = 0, en_cok = 0;
    std::atomic<int> acik{0};
};

class Belge : public OnizlemeBelgesi {
public:
    explicit Belge(Ortak& o) : o_(o) { ++o_.acik; }
    ~Belge() override { --o_.acik; }
    int32_t sayfa_sayisi() override { return 2; }
    std::pair<double, double> sayfa_boyutu(int32_t) override { return {100, 100}; }
    SayfaGoruntusu sayfa_ciz(int32_t, int32_t kutu) override {
        std::unique_lock<std::mutex> tutan(o_.kilit);
        o_.en_cok = std::max(o_.en_cok, ++o_.anda);
        o_.kosul.notify_all();
        o_.kosul.wait_for(tutan, 10s, [this] { return o_.en_cok >= 2; });
        --o_.anda;
        o_.kosul.notify_all();
        SayfaGoruntusu g;
        g.hazirla(kutu, kutu);
        return g;
    }

private:
    Ortak& o_;
};

class Kaynak : public OnizlemeKaynagi {
public:
    explicit Kaynak(Ortak& o) : o_(o) {}
    size_t es_zamanli_cagri() const override { return 2; }
    std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string&) override { return std::make_unique<Belge>(o_); }
    bool resim_bilgisi(const std::u16string&, int32_t&, int32_t&) override { return false; }
    SayfaGoruntusu resim_onizleme(const std::u16string&, int32_t) override { return {}; }

private:
    Ortak& o_;
};

}  // namespace

TEST(OnizlemeServisiIsciler, YanYanaCizerUnutHepsindeKapatir) {
    Ortak o;
    std::atomic<int> gonderilen{0};
    {
        OnizlemeServisi servis([&] { ++gonderilen; }, std::make_unique<Kaynak>(o));
        servis.sayfa_onizleme(u"/a.pdf", 0, 64);
        servis.sayfa_onizleme(u"/a.pdf", 1, 64);
        const auto son = std::chrono::steady_clock::now() + 20s;
        while (servis.bekleyen_sayisi() > 0 || o.acik < 1) {
            ASSERT_LT(std::chrono::steady_clock::now(), son);
            std::this_thread::sleep_for(1ms);
        }
        {
            std::unique_lock<std::mutex> tutan(o.kilit);
            o.kosul.wait_for(tutan, 20s, [&] { return o.en_cok >= 2 && o.anda == 0; });
            EXPECT_EQ(o.en_cok, 2);
        }
        EXPECT_EQ(o.acik, 1);  // opened once for both
        servis.unut(u"/a.pdf");
        while (o.acik > 0) {
            ASSERT_LT(std::chrono::steady_clock::now(), son);
            std::this_thread::sleep_for(1ms);
        }
    }
    EXPECT_EQ(o.acik, 0);
}
