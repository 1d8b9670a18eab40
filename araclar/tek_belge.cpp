/*
 * Holds the single open document for the page-grid tools and draws either the drop zone or the
 * document's card with the grid below. `yol` decides which: intake sets it, closing empties it,
 * and both reset the scroll and the tool's selection. On each frame alan_ciz fetches the record,
 * passes a valid page count to the tool, then lets it draw its grid, so per-page lists are sized
 * before use.
 */
#include "araclar/tek_belge.h"

#include <numeric>

#include "araclar/ortak_cizimler.h"
#include "onizleme/onizleme_servisi.h"

namespace {

constexpr float KART_YUKSEKLIGI = 68;
constexpr float KART_PAYI = 10;  // between the card and the grid

}  // namespace

int32_t gecerli_sayfa_adedi(const BelgeBilgisi& bilgi) {
    return bilgi.hazir && bilgi.hata.empty() ? std::max(0, bilgi.sayfa_adedi) : 0;
}

void TekBelge::dosya_ekle(AracOrtami& u, const std::vector<std::u16string>& yollar) {
    // Picking the open file again changes nothing, so the selection survives.
    if (yollar.empty() || yollar.front() == yol) return;
    if (!yol.empty()) u.onizleme().unut(yol);
    yol = yollar.front();
    bilinen_sayfa_adedi_ = 0;
    u.onizleme().belge_bilgisi(yol);
    izgara_basa_al(izgara, u.ui_baglami());
    secimi_sifirla();
    if (yollar.size() > 1) u.bildirim_goster(u"Bu araç tek dosyayla çalışır; ilk dosya açıldı.", BILDIRIM_BILGI);
}

bool TekBelge::dosya_var() const { return !yol.empty(); }

// The document stays open; only the tool's selection and working lists are cleared.
void TekBelge::sonuc_kapandi(AracOrtami&) { secimi_sifirla(); }

void TekBelge::kapat(AracOrtami& u) {
    // The service is told by path, so this must come before `yol` is cleared.
    if (!yol.empty()) u.onizleme().unut(yol);
    yol.clear();
    bilinen_sayfa_adedi_ = 0;
    izgara_basa_al(izgara, u.ui_baglami());
    secimi_sifirla();
}

void TekBelge::sayfa_sayisi_ayarla(int) {}

void TekBelge::alan_ciz(AracOrtami& u, ui::Dikd r) {
    if (yol.empty()) {
        if (birakma_alani_ciz(u, r, u"PDF dosyanızı buraya bırakın", u"ya da bilgisayarınızdan seçin", "upload"))
            u.dosya_sec(false, true);
        return;
    }
    // A copy: the picked file may replace the record during this frame.
    const BelgeBilgisi bilgi = u.onizleme().belge_bilgisi(yol);
    if (dosya_karti_ciz(u, {r.x, r.y, r.w, KART_YUKSEKLIGI}, yol, bilgi)) {
        u.dosya_sec(false, true);
        return;  // the copy may no longer be of the open document
    }
    bilinen_sayfa_adedi_ = gecerli_sayfa_adedi(bilgi);
    // A record still loading or in error is not passed on; its count could make a tool rebuild its
    // list and lose the user's order.
    if (bilgi.hazir && bilgi.hata.empty()) sayfa_sayisi_ayarla(bilgi.sayfa_adedi);
    const float ust = KART_YUKSEKLIGI + KART_PAYI;
    izgara_ciz(u, {r.x, r.y + ust, r.w, r.h - ust}, bilgi);
}

int32_t TekBelge::sayfa_adedi(AracOrtami& u) {
    bilinen_sayfa_adedi_ = yol.empty() ? 0 : gecerli_sayfa_adedi(u.onizleme().belge_bilgisi(yol));
    return bilinen_sayfa_adedi_;
}

void TekBelge::sayfalari_esitle(int32_t n) {
    // An equal length is taken to mean the list is already 0..n-1, so callers must not reorder it.
    if (static_cast<int32_t>(sayfalar.size()) == n) return;
    sayfalar.resize(static_cast<size_t>(std::max(0, n)));
    std::iota(sayfalar.begin(), sayfalar.end(), 0);
}
