#include "araclar/coklu_dosya.h"

// Placeholder bodies until the multi-file base lands: no list is kept yet.
void CokluDosya::dosya_ekle(Uygulama&, const std::vector<std::u16string>&) {}
bool CokluDosya::dosya_var() const { return false; }
void CokluDosya::alan_ciz(Uygulama&, ui::Dikd) {}
void CokluDosya::kapat(Uygulama&) {}
