#include "ui/baglam.h"

// Index
//   Set-up and device
//   Input feeders
//   Hit and press rules
//   The frame (time step, tooltip, press bookkeeping)

#include <algorithm>
#include <array>

namespace ui {
namespace {

constexpr float UZAK = -1000000.0f;  // pointer position once it has left the window

// Font families in order of preference; the last one is taken when none is found.
constexpr std::array<std::u16string_view, 4> AILELER = {
    u"Segoe UI Variable Text", u"Segoe UI", u"Inter", u"DejaVu Sans"};

bool icinde(float px, float py, Dikd r) {
    return r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;
}

}  // namespace

Baglam::Baglam() = default;
Baglam::~Baglam() = default;

// ---------------------------------------------------------------------------------------
// Set-up and device
// ---------------------------------------------------------------------------------------

bool Baglam::kur(platform::Pencere& pencere_) {
    return kur(platform::pencere_grafigi(pencere_), platform::qt_yazi_fabrikasi(), &pencere_);
}

bool Baglam::kur(std::unique_ptr<platform::Grafik> grafik,
                 std::unique_ptr<platform::YaziFabrikasi> yazi, platform::Pencere* pencere_) {
    pencere = pencere_;
    if (!grafik || !yazi) return false;
    fabrika = std::move(grafik);
    yazi_fabrikasi = std::move(yazi);
    yazi_ailesi = std::u16string(AILELER.back());
    for (std::u16string_view aile : AILELER) {
        if (yazi_fabrikasi->aile_var(aile)) {
            yazi_ailesi = std::u16string(aile);
            break;
        }
    }
    son_zaman = saat();
    return true;
}

void Baglam::hedef_olustur() {
    if (hedef || !fabrika) return;
    hedef = fabrika->hedef_olustur(dpi);
    if (hedef) ++aygit_kusagi;
}

void Baglam::kaynaklari_birak() {
    simge_belgeleri.clear();
    hedef.reset();
}

void Baglam::boyut_degisti(unsigned genislik, unsigned yukseklik) {
    if (hedef) hedef->boyutlandir(std::max(1u, genislik), std::max(1u, yukseklik));
}

void Baglam::dpi_ayarla(float yeni_dpi) {
    dpi = yeni_dpi;
    if (hedef) hedef->dpi_ayarla(yeni_dpi);
}

// ---------------------------------------------------------------------------------------
// Input feeders
// ---------------------------------------------------------------------------------------

void Baglam::fare_konumu(float x, float y) { fare = {x, y}; }

void Baglam::fare_basildi(bool cift_tik) {
    basma_yeri = fare;
    tutuluyor = true;
    basildi = true;
    cift = cift_tik;
    if (pencere) pencere->odak_al();
}

void Baglam::fare_birakildi(bool yakalama_kaybi) {
    tutuluyor = false;
    birakildi = true;
    if (yakalama_kaybi) aktif_kimlik = 0;  // nobody owns the press, so nobody clicks
}

void Baglam::fare_ayrildi() {
    if (!tutuluyor) fare = {UZAK, UZAK};
}

void Baglam::tekerlek(float miktar) { tekerlek_degeri += miktar; }

void Baglam::tus_ekle(std::uint32_t sanal_tus) { tuslar.push_back(sanal_tus); }

bool Baglam::tus_basildi(std::uint32_t sanal_tus) const {
    return std::find(tuslar.begin(), tuslar.end(), sanal_tus) != tuslar.end();
}

// ---------------------------------------------------------------------------------------
// Hit and press rules
// ---------------------------------------------------------------------------------------

bool Baglam::fare_icinde(Dikd r) const {
    const Nokta n = fare_burada();
    return icinde(n.x, n.y, r);
}

bool Baglam::uzerinde(Kimlik id, Dikd r) const {
    if (!girdi_acik) return false;
    if (!fare_icinde(r)) return false;
    if (!kirpma_yigini.empty() && !icinde(fare.x, fare.y, kirpma_yigini.back())) return false;
    return aktif_kimlik == 0 || aktif_kimlik == id;
}

bool Baglam::basili(Kimlik id, Dikd r) {
    if (!basildi) return false;
    if (aktif_kimlik != 0 && aktif_kimlik != id) return false;
    const bool ustunde = uzerinde(id, r);
    if (ustunde) aktif_kimlik = id;
    return ustunde;
}

bool Baglam::tiklandi(Kimlik id, Dikd r) {
    const bool ustunde = uzerinde(id, r);
    if (basildi && ustunde && aktif_kimlik == 0) aktif_kimlik = id;
    return birakildi && aktif_kimlik == id && ustunde;
}

bool Baglam::cift_tiklandi(Kimlik id, Dikd r) const { return cift && uzerinde(id, r); }

Nokta Baglam::fare_burada() const { return {fare.x - donusum.dx, fare.y - donusum.dy}; }

Nokta Baglam::basmadan_kayma() const { return {fare.x - basma_yeri.x, fare.y - basma_yeri.y}; }

// ---------------------------------------------------------------------------------------
// The frame
// ---------------------------------------------------------------------------------------

bool Baglam::kare(const std::function<void()>& cizim_islevi) {
    // A dialog's event loop inside the frame may ask for a frame: never nested.
    if (kare_suruyor_) {
        yeniden_ciz = true;
        return true;
    }

    const std::int64_t simdi = saat();
    kare_suresi = std::clamp(static_cast<float>(static_cast<double>(simdi - son_zaman) * 1e-9),
                             0.001f, 0.1f);
    son_zaman = simdi;

    hedef_olustur();
    if (!hedef) return false;
    boyut = {hedef->genislik(), hedef->yukseklik()};

    // What this frame's input changes (a window closed, a screen left) may not show before
    // the next frame: an animation read its target before the change. One more frame
    // draws it. Read before drawing, since a widget may take a key out of the list.
    const bool girdi_vardi =
        basildi || birakildi || cift || tekerlek_degeri != 0 || !tuslar.empty();
    yeniden_ciz = false;
    canli = false;
    imlec = platform::Imlec::ok;
    ipucu.clear();
    tekerlek_alindi = false;
    for (auto& [kimlik, kutu] : metin_kutulari) kutu.kullanildi = false;

    struct Suruyor {
        bool& bayrak;
        explicit Suruyor(bool& b) : bayrak(b) { bayrak = true; }
        ~Suruyor() { bayrak = false; }
    } suruyor(kare_suruyor_);

    cizim = &hedef->basla();
    donusum = {};
    donusum_yigini.clear();
    kirpma_yigini.clear();
    kaydirma_yigini.clear();
    cizim->donusum_ayarla(donusum);
    cizim->temizle(tema.renkler[0]);

    cizim_islevi();

    // Whatever the drawing left open is closed here, so one unbalanced push cannot shift
    // or clip every later frame.
    while (!kirpma_yigini.empty()) kirp_cikar();
    kaydirma_yigini.clear();
    donusum_yigini.clear();
    donusum = {};
    cizim->donusum_ayarla(donusum);

    ipucu_ciz();

    cizim = nullptr;
    if (!hedef->bitir()) {
        kaynaklari_birak();
        yeniden_ciz = true;
    }

    std::erase_if(metin_kutulari, [](const auto& kayit) { return !kayit.second.kullanildi; });

    basma_defteri();

    cift = false;
    tekerlek_degeri = 0;
    basildi = false;
    birakildi = false;
    tuslar.clear();

    if (pencere) pencere->imlec_ayarla(imlec);
    duzenler_.kare_bitti(kare_no_);
    ++kare_no_;
    return yeniden_ciz || canli || girdi_vardi;
}

void Baglam::ipucu_ciz() {
    if (ipucu.empty() || !(fare.x > -100000.0f)) return;
    const float tw = yazi_olc(ipucu, 12, 400);
    const float bw = tw + 16;
    const float bh = 26;
    const float x = std::min(boyut.w - bw - 4, fare.x + 12);
    float y = fare.y + 20;
    if (fare.y + 20 + bh > boyut.h) y = fare.y - 32;
    const Dikd kutu{x, y, bw, bh};
    golge_ciz(kutu, 6, 0.6f);
    const Renk zemin = tema.koyu ? Renk{0x2a / 255.0f, 0x2f / 255.0f, 0x39 / 255.0f, 1}
                                 : Renk{0x1f / 255.0f, 0x29 / 255.0f, 0x37 / 255.0f, 1};
    dikd_doldur(kutu, zemin, 6);
    yazi_yaz(kutu, ipucu, 12, Renk{1, 1, 1, 1}, 400, 1, false, true);
}

// Decides aktif_kimlik for the next frame (the table in baglam.h).
void Baglam::basma_defteri() {
    if (birakildi) {
        aktif_kimlik = 0;
        if (basildi && tutuluyor) aktif_kimlik = 1;  // released and pressed again
    } else if (basildi && aktif_kimlik == 0) {
        aktif_kimlik = tutuluyor ? 1 : 0;
    } else if (!tutuluyor && aktif_kimlik == 1) {
        aktif_kimlik = 0;
    }
}

}  // namespace ui
