// The base of the multi-file tools.
//
//   Intake ............ duplicates, the limit, sizes and times
//   Main area ......... drop zone, toolbar, summary, list
//   Paper selector .... size strip, the sliding orientation section
//   Sorting
#include "araclar/coklu_dosya.h"

#include <algorithm>

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "platform/sistem/dogal_sira.h"
#include "platform/dosyalar/dosya_bilgisi.h"
#include "tov/metin.h"

// ---------------------------------------------------------------------------------------
// Intake
// ---------------------------------------------------------------------------------------

void CokluDosya::dosya_ekle(AracOrtami& u, const std::vector<std::u16string>& yollar) {
    for (const std::u16string& yol : yollar) {
        // Checked against the list as it grows, so a path given twice in one call is caught too.
        // It also comes before the limit test: a file already in a full list is skipped without a
        // toast.
        const bool listede = std::any_of(dosyalar.begin(), dosyalar.end(),
                                         [&](const DosyaOgesi& oge) { return oge.yol == yol; });
        if (listede) continue;
        if (dosyalar.size() >= kEnCokDosya) {
            u.bildirim_goster(u"En çok " + sayi_yazisi(static_cast<int64_t>(kEnCokDosya)) + u" dosya eklenebilir.", 0);
            // Leaves the whole call, not just this path; that is what keeps it to one toast.
            return;
        }
        DosyaOgesi oge{yol, 0, 0};
        const std::string yerel = tov::daralt(yol);
        const auto boyut = platform::boyut(yerel);
        const auto tarih = platform::degisme_zamani(yerel);
        // Both or neither: if one of them cannot be read, both stay 0. The entry is added all the
        // same, counts nothing towards the total and sorts first by date.
        if (boyut && tarih) {
            oge.boyut = *boyut;
            oge.tarih = *tarih;
        }
        dosyalar.push_back(std::move(oge));
        // The answer is not used; asking is what queues the reading. It takes yol because oge has
        // just been moved from.
        u.onizleme().belge_bilgisi(yol);
    }
}

void CokluDosya::kapat(AracOrtami& u) {
    // Must run before the list is cleared, as the paths to forget are read from it.
    for (const DosyaOgesi& oge : dosyalar) u.onizleme().unut(oge.yol);
    dosyalar.clear();
    liste_basa_al(liste_durumu, u.ui_baglami(), !pdf_alir());
}

std::vector<std::u16string> CokluDosya::yollar() const {
    std::vector<std::u16string> sonuc;
    sonuc.reserve(dosyalar.size());
    for (const DosyaOgesi& oge : dosyalar) sonuc.push_back(oge.yol);
    return sonuc;
}

// ---------------------------------------------------------------------------------------
// Main area
// ---------------------------------------------------------------------------------------

void CokluDosya::alan_ciz(AracOrtami& u, ui::Dikd r) {
    // The local name hides the namespace only as a plain name: in ui::kimlik_uret the lookup
    // before :: ignores variables.
    ui::Baglam& ui = u.ui_baglami();
    if (dosyalar.empty()) {
        if (birakma_alani_ciz(u, r, bos_baslik(), bos_ipucu(), "upload")) u.dosya_sec(true, pdf_alir());
        return;
    }

    // dosya_sec waits for the dialog and adds the files before it returns, so the total and the
    // list below already include them.
    if (ui.dugme(ui::kimlik_uret("c_ekle"), {r.x, r.y, 130, 40}, u"Dosya Ekle", 1, "plus", true))
        u.dosya_sec(true, pdf_alir());
    // Sorts once, at the click; files added afterwards go to the end again.
    if (ui.dugme(ui::kimlik_uret("c_az"), {r.x + 138, r.y, 78, 40}, u"A–Z", 2, "sort-az", true))
        ada_gore_sirala(dosyalar);
    if (ui.dugme(ui::kimlik_uret("c_tarih"), {r.x + 224, r.y, 84, 40}, u"Tarih", 2, "clock", true))
        tarihe_gore_sirala(dosyalar);
    if (ui.dugme(ui::kimlik_uret("c_temizle"), {r.x + 316, r.y, 104, 40}, u"Temizle", 2, "trash", true)) {
        kapat(u);
        // dosyalar is empty now, so the summary and list are skipped; the next frame draws the
        // drop zone.
        return;
    }

    uint64_t toplam = 0;
    for (const DosyaOgesi& oge : dosyalar) toplam += oge.boyut;
    // Only the leading parts that fit whole: a narrow window shows "3 dosya", not "3 dosya  ·…".
    const ui::Dikd ozet_yeri{r.x + 428, r.y, r.w - 428, 40};
    std::u16string ozet_metni;
    for (const std::u16string& parca : ozet(u, toplam)) {
        std::u16string aday = ozet_metni.empty() ? parca : ozet_metni + u"  ·  " + parca;
        // The first part is taken unmeasured, so the line is not left blank. Stopping at the first
        // part that is too wide, rather than skipping it, keeps a shorter but less telling one
        // from taking its place.
        if (!ozet_metni.empty() && ui.yazi_olc(aday, 12.5f) > ozet_yeri.w) break;
        ozet_metni = std::move(aday);
    }
    ui.yazi_yaz(ozet_yeri, ozet_metni, 12.5f, ui.tema.renkler[6], 400, 2, false, true);

    // The 50 is the 40 of the toolbar plus a gap of 10.
    dosya_listesi_ciz(liste_durumu, ui, u.onizleme(), {r.x, r.y + 50, r.w, r.h - 50}, dosyalar, !pdf_alir());
}

// ---------------------------------------------------------------------------------------
// Paper selector
// ---------------------------------------------------------------------------------------

void CokluDosya::sayfa_boyutu_ciz(AracOrtami& u, ui::Dikd& r, std::u16string_view ilk_secim) {
    ui::Baglam& ui = u.ui_baglami();
    bolum_basligi_ciz(u, r, u"Sayfa boyutu", u"");
    ui.secenek_seridi(ui::kimlik_uret("c_kagit"), {r.x, r.y, r.w, 36},
                      {std::u16string(ilk_secim), u"A4", u"A3", u"A5"}, sayfa_boyutu);
    asagi_kaydir(r, 46);

    // The orientation matters only on paper; it slides open under the size strip and
    // keeps its value while hidden.
    const float d = ui.canlandir(ui::kimlik_uret("c_yon_g"), sayfa_boyutu != 0 ? 1.0f : 0.0f, 16);
    // Fully closed, the section takes no room from r. Leaving here is fine for the clipping, which
    // has not been set yet.
    if (d <= 0.01f) return;
    const ui::Dikd bolge{r.x, r.y, r.w, 64 * d};
    // The room taken grows with the slide, so what follows moves down smoothly: at d = 0.5 the
    // section is 32 high and r moves by 40.
    asagi_kaydir(r, 64 * d + 8);
    // The heading and strip are laid out at full height even while the section is partly open; the
    // clip hides what sticks out. Each kirp_it needs its kirp_cikar, so no return may come in
    // between.
    ui.kirp_it(bolge);
    // A copy, because the heading moves the rectangle it is given and r has already been moved
    // past the whole section.
    ui::Dikd ic = bolge;
    bolum_basligi_ciz(u, ic, u"Yön", u"");
    ui.secenek_seridi(ui::kimlik_uret("c_yon"), {ic.x, ic.y, ic.w, 36}, {u"Otomatik", u"Dikey", u"Yatay"}, yon);
    ui.kirp_cikar();
}

tov::KagitAyari CokluDosya::kagit_ayari() const {
    tov::KagitAyari ayar;
    switch (sayfa_boyutu) {
        case 1: ayar.tur = 2; break;  // A4
        case 2: ayar.tur = 1; break;  // A3
        case 3: ayar.tur = 3; break;  // A5
        default: ayar.tur = 0; break;
    }
    // An unknown orientation falls back to automatic, as an unknown size falls back to the first
    // choice above.
    ayar.yon = yon >= 0 && yon <= 2 ? yon : 0;
    return ayar;
}

// ---------------------------------------------------------------------------------------
// Sorting
// ---------------------------------------------------------------------------------------

void ada_gore_sirala(std::vector<DosyaOgesi>& dosyalar) {
    std::stable_sort(dosyalar.begin(), dosyalar.end(), [](const DosyaOgesi& a, const DosyaOgesi& b) {
        // Only the file name counts, not its folder. Natural order compares digit runs as numbers,
        // so "sayfa2" comes before "sayfa10".
        return platform::dogal_once_mi(tov::genislet(tov::dosya_adi(a.yol)), tov::genislet(tov::dosya_adi(b.yol)));
    });
}

void tarihe_gore_sirala(std::vector<DosyaOgesi>& dosyalar) {
    // Being stable, this can follow a sort by name: files with the same time then stay in name
    // order.
    std::stable_sort(dosyalar.begin(), dosyalar.end(),
                     [](const DosyaOgesi& a, const DosyaOgesi& b) { return a.tarih < b.tarih; });
}
