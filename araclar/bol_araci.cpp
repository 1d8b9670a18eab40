// The split tool, in the order every tool reads: its texts, its plan, its grid, its
// panel, its validation sentences, its job and its result sentence.
#include "araclar/bol_araci.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "araclar/ortak_cizimler.h"
#include "araclar/sayfa_izgarasi.h"
#include "araclar/sayfa_secimi.h"
#include "araclar/sayfa_yazisi.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/aralik.h"
#include "tov/cikti.h"
#include "tov/hata.h"
#include "tov/metin.h"
#include "tov/sayfa_islemleri.h"

namespace {

constexpr ui::Kimlik ARALIK = ui::kimlik_uret("bol_aralik");
constexpr ui::Kimlik HER = ui::kimlik_uret("bol_her");

// Indexed by kip: the order here must match the cases of bolme_plani and the tests on i in
// secenek_ciz.
constexpr const char16_t* KIP_YAZILARI[] = {u"Sayfa aralıklarına göre", u"Her N sayfada bir",
                                            u"Her sayfa ayrı dosya", u"Seçili sayfaları çıkar"};

// Space and the controls from tab to carriage return, the same characters isspace takes in the C
// locale.
bool bosluk(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// The input's name without its last extension; the whole name when it has no dot. Taken
// from the path itself, not from its shown form, so that a byte of the name that is not
// UTF-8 reaches the parts' names unchanged.
std::u16string kok_adi(const std::u16string& yol) {
    // Both kinds of slash end a folder. "/a/rapor.v2.pdf" gives "rapor.v2", since only the last
    // dot counts; a name that is just ".pdf" gives an empty stem.
    const std::size_t ayirac = yol.find_last_of(u"/\\");
    const std::u16string ad = ayirac == std::u16string::npos ? yol : yol.substr(ayirac + 1);
    const size_t nokta = ad.rfind(u'.');
    return nokta == std::u16string::npos ? ad : ad.substr(0, nokta);
}

}  // namespace

// Writes n only on the last step, so a caller's value is untouched when this returns false. "
// +12abc" reads as 12, "-3" as -3; the range that makes sense is the caller's to check.
bool n_oku(std::u16string_view metin, int32_t& n) {
    size_t i = 0;
    while (i < metin.size() && bosluk(metin[i])) ++i;
    bool eksi = false;
    if (i < metin.size() && (metin[i] == u'+' || metin[i] == u'-')) eksi = metin[i++] == u'-';
    const size_t ilk_rakam = i;
    int64_t deger = 0;
    for (; i < metin.size() && metin[i] >= u'0' && metin[i] <= u'9'; ++i) {
        deger = deger * 10 + (metin[i] - u'0');
        // Past 32 bits it can only grow: stop before the 64-bit value could wrap too.
        if (deger > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    // Reached by empty text, blanks alone, a lone sign, or text that starts with something else.
    if (i == ilk_rakam) return false;
    if (eksi) deger = -deger;
    // The loop lets 2147483648 through because it is the magnitude of the smallest 32-bit number:
    // with a minus it passes here, without one it is refused.
    if (deger < std::numeric_limits<int32_t>::min() || deger > std::numeric_limits<int32_t>::max()) return false;
    n = static_cast<int32_t>(deger);
    return true;
}

// The result runs parallel to the plan: element k - 1 is the file of part k, counted from 1 in the
// name.
std::vector<std::u16string> parca_yollari(const std::u16string& klasor, const std::u16string& kok, size_t adet) {
    const size_t basamak = adet < 10 ? 1 : adet < 100 ? 2 : 3;
    std::vector<std::u16string> yollar;
    yollar.reserve(adet);
    for (size_t k = 1; k <= adet; ++k) {
        std::u16string no = sayi_yazisi(static_cast<int64_t>(k));
        // Equal widths make a plain sort by name follow the part order: with 12 parts, 2 becomes
        // "02" and comes before "10".
        if (no.size() < basamak) no.insert(0, basamak - no.size(), u'0');
        // The number and extension go in apart from the stem, so shortening a long stem leaves
        // them whole and the parts keep different names.
        yollar.push_back(klasor + u"/" + tov::sigan_ad(kok, u" - Parça " + no + u".pdf"));
    }
    return yollar;
}

std::string_view BolAraci::kimlik() const { return "bol"; }
std::u16string BolAraci::baslik() const { return u"PDF Böl"; }
std::u16string BolAraci::aciklama() const { return u"Aralığa göre, her N sayfada bir veya sayfa sayfa ayır"; }
std::string_view BolAraci::simge() const { return "scissors"; }
std::u16string BolAraci::dugme_yazisi() const { return u"Böl ve Kaydet"; }

// The anchor goes with the selection; a Shift-click must not stretch from a page of the previous
// state.
void BolAraci::secimi_sifirla() {
    secili.clear();
    aralik_metni.clear();
    capa = -1;
}

void BolAraci::tumunu_sec(AracOrtami&) {
    if (kip != 3) return;
    // Positions count from 0, as in a plan. Inserting into the set leaves pages already selected
    // as they are, and the anchor stays where it was.
    for (int32_t i = 0; i < static_cast<int32_t>(sayfalar.size()); ++i) secili.insert(i);
}

void BolAraci::ornek_ayarla(AracOrtami& u) {
    kip = 1;
    n_metni = u"4";
    // dogrula counts the pages by sayfalar, so the list is brought up to the page count here
    // instead of waiting for the grid to be drawn.
    sayfalari_esitle(sayfa_adedi(u));
}

// ---------------------------------------------------------------------------------------
// The plan
// ---------------------------------------------------------------------------------------

BolmePlani BolAraci::bolme_plani(int32_t n, std::u16string& hata) const {
    // The grid, the panel, dogrula and the job all take their parts from here, so the colours and
    // the announced count follow the same rules as the files written. Emptying hata first lets a
    // caller reuse one string for several calls.
    hata.clear();
    BolmePlani plan;
    // Without a page count there is nothing to check against; mode 1 would otherwise ask for a
    // number between 1 and 0.
    if (n <= 0) return plan;
    switch (kip) {
        case 0:
            if (aralik_metni.empty()) return plan;
            try {
                plan = tov::sayfa_araliklari(tov::daralt(aralik_metni), n);
            } catch (const tov::Hata& h) {
                // The throw comes before the assignment, so plan is still empty here and the
                // caller gets the sentence alone.
                hata = tov::genislet(h.what());
            }
            return plan;
        case 1: {
            int32_t her = 0;
            // n_oku comes first so that her is compared only once it holds a number that was read.
            // The upper limit n also means a part never asks for more pages than the document has.
            if (!n_oku(n_metni, her) || her < 1 || her > n) {
                hata = u"1 ile " + sayi_yazisi(n) + u" arasında bir sayı girin.";
                return plan;
            }
            // The last part takes what is left: 10 pages with N = 4 give 0-3, 4-7 and 8-9.
            for (int32_t bas = 0; bas < n; bas += her) {
                auto& parca = plan.emplace_back();
                for (int32_t s = bas; s < std::min(n, bas + her); ++s) parca.push_back(s);
            }
            return plan;
        }
        case 2:
            for (int32_t s = 0; s < n; ++s) plan.push_back({s});
            return plan;
        default:
            // A set iterates in ascending order, so the pages go into the single part in document
            // order, whatever the order of the clicks.
            if (!secili.empty()) plan.emplace_back(secili.begin(), secili.end());
            return plan;
    }
}

// ---------------------------------------------------------------------------------------
// The grid: every page in the colour of its first part; in mode 3 clicks select
// ---------------------------------------------------------------------------------------

void BolAraci::izgara_ciz(AracOrtami& u, ui::Dikd r, const BelgeBilgisi& bilgi) {
    const int32_t n = gecerli_sayfa_adedi(bilgi);
    std::u16string hata;
    const BolmePlani plan = bolme_plani(n, hata);
    std::vector<int32_t> parcasi(static_cast<size_t>(n), -1);
    // Walking the parts from last to first lets the earliest one write last and win: with parts
    // {0,1,2} and {2,3,4}, page 2 is first given 1, then 0. Pages in no part keep -1.
    for (size_t p = plan.size(); p-- > 0;)
        for (int32_t s : plan[p])
            if (s >= 0 && s < n) parcasi[static_cast<size_t>(s)] = static_cast<int32_t>(p);
    // Must come before the grid call, which is handed sayfalar; dogrula later relies on its size
    // too.
    sayfalari_esitle(n);
    const IzgaraSonucu sonuc = sayfa_izgarasi(
        izgara, u.ui_baglami(), u.onizleme(), r, yol, bilgi, sayfalar,
        [&](int32_t konum) {
            HucreDurumu h;
            if (kip == 3) {
                if (secili.count(konum) != 0) h.isaret = 1;
            } else if (konum < n) {
                h.parca = parcasi[static_cast<size_t>(konum)];
            }
            return h;
        },
        IzgaraAyari{kip == 3, false, false});
    // Applied after the grid call, so this frame's plan came from the old selection; the next
    // frame works with the new one. A negative tiklanan means no page was clicked.
    if (kip == 3 && sonuc.tiklanan >= 0) secim_tikla(secili, capa, sonuc.tiklanan, sonuc.ctrl, sonuc.shift, true);
}

// ---------------------------------------------------------------------------------------
// The panel
// ---------------------------------------------------------------------------------------

void BolAraci::secenek_ciz(AracOrtami& u, ui::Dikd& r) {
    ui::Baglam& b = u.ui_baglami();
    const auto& renkler = b.tema.renkler;
    const int32_t n = sayfa_adedi(u);
    std::u16string hata;

    bolum_basligi_ciz(u, r, u"Nasıl bölünsün?", u"");
    for (int32_t i = 0; i < 4; ++i) {
        // The index is the second half of the id, which keeps the four buttons apart under one
        // name.
        if (b.radyo_dugmesi(ui::kimlik_uret("bol_kip", static_cast<uint64_t>(i)), {r.x, r.y, r.w, 30}, KIP_YAZILARI[i], kip == i))
            kip = i;
        asagi_kaydir(r, 30);
        if (kip != i) continue;
        // The chosen mode's control follows its button in the same frame.
        if (i == 0) {
            // Called only for hata: the box has to know whether its present text reads before it
            // is drawn. The returned plan is dropped.
            bolme_plani(n, hata);
            b.metin_kutusu(ARALIK, {r.x + 27, r.y, r.w - 27, 36}, aralik_metni, u"Örn: 1-3, 4-8, 9", !hata.empty());
            asagi_kaydir(r, 40);
        } else if (i == 1) {
            bolme_plani(n, hata);
            b.metin_kutusu(HER, {r.x + 27, r.y, 90, 36}, n_metni, u"N", !hata.empty());
            // Two lines where the narrowest panel has no room for one.
            b.yazi_yaz({r.x + 127, r.y, r.w - 127, 36}, u"sayfada bir yeni dosya", 12.5f, renkler[6], 400, 0, true,
                       true);
            asagi_kaydir(r, 40);
        } else if (i == 3) {
            b.yazi_yaz({r.x + 27, r.y, r.w - 27, 20}, u"Sayfalara tıklayarak seç", 12, renkler[6], 400, 0, false, true);
            asagi_kaydir(r, 22);
        }
    }
    asagi_kaydir(r, 8);

    // Worked out again because a button or text box above may just have changed the mode or its
    // text; the summary then matches what is now entered.
    const BolmePlani plan = bolme_plani(n, hata);
    const ui::Dikd kutu{r.x, r.y, r.w, 44};
    const ui::Dikd yazi{r.x + 12, r.y, r.w - 24, 44};
    // The sentence is tested before the empty plan: a plan with an error is empty as well, and the
    // other order would hide the reason.
    if (!hata.empty()) {
        b.dikd_doldur(kutu, renkler[13], 10);
        b.yazi_yaz(yazi, hata, 12, renkler[12], 500, 0, true, true);
    } else if (plan.empty()) {
        b.dikd_doldur(kutu, renkler[2], 10);
        b.yazi_yaz(yazi, kip == 3 ? u"Henüz sayfa seçilmedi" : u"Aralık girin", 12.5f, renkler[6], 400, 0, false,
                   true);
    } else {
        b.dikd_doldur(kutu, renkler[10], 10);
        // The two wordings mirror the two branches of bolme_isi: one part becomes a single file,
        // several go into a new folder.
        b.yazi_yaz(yazi,
                   plan.size() == 1
                       ? u"1 PDF oluşacak (" + sayfa_yazisi(static_cast<int32_t>(plan[0].size())) + u")"
                       : sayi_yazisi(static_cast<int64_t>(plan.size())) + u" PDF oluşacak; yeni bir klasöre kaydedilir",
                   12.5f, renkler[11], 500, 0, true, true);
    }
    asagi_kaydir(r, 52);
}

// ---------------------------------------------------------------------------------------
// Validation
// ---------------------------------------------------------------------------------------

bool BolAraci::dogrula(std::u16string& hata) const {
    if (yol.empty()) {
        hata = u"Önce bir PDF seçin.";
        return false;
    }
    std::u16string plan_hatasi;
    // No AracOrtami is at hand here, so the page count comes from sayfalar rather than from the
    // preview service. While that list is empty, the plan is empty too and the job cannot start.
    if (bolme_plani(static_cast<int32_t>(sayfalar.size()), plan_hatasi).empty()) {
        // An empty plan without a sentence means nothing was typed or selected yet, so a general
        // one stands in.
        hata = plan_hatasi.empty() ? u"Bölme seçeneklerini doldurun." : plan_hatasi;
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// The job and its result sentence
// ---------------------------------------------------------------------------------------

IsIslevi BolAraci::is_olustur(AracOrtami& u, const std::u16string& cikti_klasoru) {
    std::u16string hata;
    // The plan is computed now and handed over by value; later edits to the mode, text or
    // selection do not reach a running job. The sentence in hata is dropped, as dogrula is the one
    // that reports it.
    return bolme_isi(cikti_klasoru, yol, bolme_plani(sayfa_adedi(u), hata));
}

IsIslevi bolme_isi(const std::u16string& cikti_klasoru, const std::u16string& girdi, BolmePlani plan) {
    return [klasor = cikti_klasoru, girdi, kok = kok_adi(girdi), plan = std::move(plan)](tov::Rapor& rapor) {
        IsSonucu sonuc;
        if (plan.size() == 1) {
            // The output name is asked for inside the job, when it runs, not when it is created.
            sonuc.ciktilar = {tov::cikti_yolu(u"Bol", klasor)};
            tov::bol(girdi, plan, sonuc.ciktilar, rapor);
            sonuc.mesaj = u"Seçilen " + sayfa_yazisi(static_cast<int32_t>(plan[0].size())) +
                          u" yeni PDF olarak kaydedildi.";
            return sonuc;
        }
        sonuc.klasor = tov::cikti_klasoru(u"Bol", klasor);
        // Paths and parts must match one to one, in order. With 12 parts, "rapor.pdf" gives "rapor
        // - Parça 01.pdf" up to "rapor - Parça 12.pdf".
        sonuc.ciktilar = parca_yollari(sonuc.klasor, kok, plan.size());
        // A split that does not finish takes back what it wrote, the folder too, so that
        // no half set of parts is left to be taken for the whole.
        tov::bol(girdi, plan, sonuc.ciktilar, rapor, sonuc.klasor);
        sonuc.mesaj = sayi_yazisi(static_cast<int64_t>(plan.size())) + u" PDF dosyası oluşturuldu.";
        return sonuc;
    };
}
