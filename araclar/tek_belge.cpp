#include "araclar/tek_belge.h"

// Placeholder bodies until the single-PDF frame lands: no document is kept yet.
void TekBelge::dosya_ekle(Uygulama&, const std::vector<std::u16string>&) {}
bool TekBelge::dosya_var() const { return false; }
void TekBelge::alan_ciz(Uygulama&, ui::Dikd) {}
void TekBelge::sonuc_kapandi(Uygulama&) { secimi_sifirla(); }
void TekBelge::kapat(Uygulama&) {}
void TekBelge::sayfa_sayisi_ayarla(int) {}
