// The preview service on a 1,000-page PDF, driven like the window drives it: a frame
// every 16 ms asks for the 24 thumbnails on screen, and a posted message brings the
// answers in. Prints the time to the first thumbnail, to the full first screen, and to
// the full screen after a jump to the end, how many pages were rendered in all (stale
// requests must not be), and the largest cache size seen.
//
// usage: onizleme_servisi_bench [work folder]

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "metin_sayfalari.h"
#include "onizleme/onizleme_servisi.h"
#include "platform/pencere/cizim.h"
#include "platform/pencere/oturum.h"
#include "platform/pencere/yazi.h"
#include "tov/metin.h"

namespace {

using Saat = std::chrono::steady_clock;

constexpr int kSayfa = 1000;
constexpr int kEkran = 24;
constexpr int kGenislik = 192;

// Counts the pages really rendered, so that skipped stale requests show.
class SayanKaynak : public OnizlemeKaynagi {
public:
    explicit SayanKaynak(std::atomic<int>& cizilen) : ic_(gercek_kaynak()), cizilen_(cizilen) {}
    std::unique_ptr<OnizlemeBelgesi> pdf_ac(const std::u16string& yol) override {
        return std::make_unique<SayanBelge>(ic_->pdf_ac(yol), cizilen_);
    }
    bool resim_bilgisi(const std::u16string& yol, int32_t& g, int32_t& y) override {
        return ic_->resim_bilgisi(yol, g, y);
    }
    SayfaGoruntusu resim_onizleme(const std::u16string& yol, int32_t kutu) override {
        return ic_->resim_onizleme(yol, kutu);
    }
    size_t es_zamanli_cagri() const override { return ic_->es_zamanli_cagri(); }
    void durdur() override { ic_->durdur(); }

private:
    class SayanBelge : public OnizlemeBelgesi {
    public:
        SayanBelge(std::unique_ptr<OnizlemeBelgesi> ic, std::atomic<int>& cizilen)
            : ic_(std::move(ic)), cizilen_(cizilen) {}
        int32_t sayfa_sayisi() override { return ic_->sayfa_sayisi(); }
        std::pair<double, double> sayfa_boyutu(int32_t s) override { return ic_->sayfa_boyutu(s); }
        SayfaGoruntusu sayfa_ciz(int32_t s, int32_t kutu) override {
            ++cizilen_;
            return ic_->sayfa_ciz(s, kutu);
        }

    private:
        std::unique_ptr<OnizlemeBelgesi> ic_;
        std::atomic<int>& cizilen_;
    };
    std::unique_ptr<OnizlemeKaynagi> ic_;
    std::atomic<int>& cizilen_;
};

double ms(Saat::time_point bas, Saat::time_point son) {
    return std::chrono::duration<double, std::milli>(son - bas).count();
}

}  // namespace

int main(int argc, char** argv) {
    platform::Oturum oturum(argc, argv);
    const std::filesystem::path klasor = argc > 1 ? argv[1] : std::filesystem::temp_directory_path();
    const std::string yol = (klasor / "onizleme_1000_sayfa.pdf").string();
    if (!std::filesystem::exists(yol)) metin_sayfalari_yaz(yol, kSayfa);
    const std::u16string yol16 = tov::genislet(yol);

    ui::Baglam baglam;
    baglam.kur(std::make_unique<platform::ResimGrafigi>(64, 64, 1.0f), platform::qt_yazi_fabrikasi(), nullptr);
    baglam.hedef_olustur();

    std::atomic<int> cizilen{0};
    std::atomic<bool> mesaj{false};
    OnizlemeServisi servis([&] { mesaj = true; }, std::make_unique<SayanKaynak>(cizilen));
    uint64_t en_buyuk_onbellek = 0;

    // One frame: the screens ask for what they show; returns how many were there.
    const auto kare = [&](int ilk) {
        servis.kare_basi(baglam);
        if (mesaj.exchange(false)) servis.sonuclari_al(baglam);
        en_buyuk_onbellek = std::max(en_buyuk_onbellek, servis.onbellek_bayti());
        servis.belge_bilgisi(yol16);
        int hazir = 0;
        for (int s = ilk; s < ilk + kEkran; ++s) {
            if (servis.sayfa_onizleme(yol16, s, kGenislik) != nullptr) ++hazir;
        }
        return hazir;
    };
    // Frames every 16 ms until the screen is full; the times of the first and the last.
    const auto ekrani_doldur = [&](int ilk, double& ilk_ms, double& tam_ms) {
        const Saat::time_point bas = Saat::now();
        ilk_ms = -1;
        for (;;) {
            const Saat::time_point kare_zamani = Saat::now();
            const int hazir = kare(ilk);
            if (hazir > 0 && ilk_ms < 0) ilk_ms = ms(bas, Saat::now());
            if (hazir == kEkran) break;
            // Between frames the window sleeps until the next tick or the posted message.
            while (!mesaj && Saat::now() - kare_zamani < std::chrono::milliseconds(16)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
        tam_ms = ms(bas, Saat::now());
    };

    double ilk = 0, tam = 0, atlama_ilk = 0, atlama_tam = 0;
    ekrani_doldur(0, ilk, tam);
    const int ilk_ekranda_cizilen = cizilen;
    // The user drags the scroll bar to the end: a few frames pass over the middle.
    for (int s = 100; s < kSayfa - kEkran; s += 150) {
        kare(s);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    ekrani_doldur(kSayfa - kEkran, atlama_ilk, atlama_tam);

    std::printf("onizleme servisi, %d sayfalik metin PDF, %d kucuk resim %d px\n", kSayfa, kEkran, kGenislik);
    std::printf("  ilk kucuk resim           %8.1f ms   (hedef < 100 ms)\n", ilk);
    std::printf("  ilk ekran tam             %8.1f ms\n", tam);
    std::printf("  sona atlayinca ekran tam  %8.1f ms   (hedef < 1000 ms)\n", atlama_tam);
    std::printf("  cizilen sayfa: ilk ekran %d, toplam %d (ekranlar %d)\n", ilk_ekranda_cizilen,
                cizilen.load(), 2 * kEkran);
    std::printf("  en buyuk onbellek         %8.2f MiB (sinir 80 MiB)\n",
                static_cast<double>(en_buyuk_onbellek) / (1024.0 * 1024.0));
    return 0;
}
