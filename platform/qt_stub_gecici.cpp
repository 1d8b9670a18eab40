/*
 * Implements the window, posting, image graphics and font factory interfaces with bodies that do
 * nothing. Settings passed in are discarded, pixel sizes read as 0, and pencere_grafigi,
 * hedef_olustur and qt_yazi_fabrikasi return null, so a caller has to test those pointers.
 * platform/qt_yazi.cpp also defines qt_yazi_fabrikasi, so the two cannot be linked into one
 * program.
 */
#include "platform/pencere.h"
#include "platform/yazi.h"

namespace platform {

struct PostaAdresi::Kutu {};
PostaAdresi::PostaAdresi(std::shared_ptr<Kutu> kutu) : kutu_(std::move(kutu)) {}
void PostaAdresi::gonder(int, std::intptr_t, std::intptr_t) const {}
// Defined ahead of the destructor below, because std::unique_ptr needs the complete type to delete
// it.
struct Pencere::Ic {};
Pencere::Pencere() : ic_(std::make_unique<Ic>()) {}
Pencere::~Pencere() = default;
void Pencere::islev_ayarla(Islev) {}
void Pencere::baslik_ayarla(std::u16string_view) {}
void Pencere::boyut_ayarla(float, float) {}
void Pencere::en_kucuk_boyut_ayarla(float, float) {}
void Pencere::konum_ayarla(float, float) {}
void Pencere::goster() {}
int Pencere::piksel_genisligi() const { return 0; }
int Pencere::piksel_yuksekligi() const { return 0; }
float Pencere::dpi() const { return 96; }
bool Pencere::gorunur() const { return false; }
void Pencere::gecersiz_kil() {}
void Pencere::simdi_ciz() {}
Goruntu Pencere::son_kare() const { return {}; }
void Pencere::aygit_kaybi_benzet() {}
void Pencere::zamanlayici_kur(int, int) {}
void Pencere::zamanlayici_durdur(int) {}
void Pencere::imlec_ayarla(Imlec) {}
void Pencere::odak_al() {}
PostaAdresi Pencere::posta_adresi() const { return PostaAdresi(nullptr); }
void Pencere::kapat() {}
std::unique_ptr<Grafik> pencere_grafigi(Pencere&) { return nullptr; }
bool ctrl_basili() { return false; }
// Returns at once instead of waiting for events, so the caller goes straight on with 0.
int olay_dongusu() { return 0; }
void olaylari_isle() {}
std::unique_ptr<YaziFabrikasi> qt_yazi_fabrikasi() { return nullptr; }
struct ResimGrafigi::Ic {};
ResimGrafigi::ResimGrafigi(float, float, float) {}
ResimGrafigi::~ResimGrafigi() = default;
std::unique_ptr<Hedef> ResimGrafigi::hedef_olustur(float) { return nullptr; }
Goruntu ResimGrafigi::son_kare() const { return {}; }

}  // namespace platform
