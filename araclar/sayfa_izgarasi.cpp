// The page grid widget.
//
//   Layout numbers
//   Drawing one cell (page, placeholder, badge, pill, label)
//   The dragged card stack
//   sayfa_izgarasi: states, zoom, geometry, cells, gestures, insertion bar
#include "araclar/sayfa_izgarasi.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <numbers>

#include "araclar/izgara_duzeni.h"
#include "araclar/sayfa_yazisi.h"
#include "araclar/yukleniyor.h"
#include "onizleme/istek_anahtari.h"
#include "onizleme/onizleme_servisi.h"
#include "tov/metin.h"
#include "ui/renk_karisimi.h"

namespace {

// ---------------------------------------------------------------------------------------
// Layout numbers
// ---------------------------------------------------------------------------------------
constexpr float EN_DAR = 108, EN_GENIS = 300, YAKINLASTIRMA_ADIMI = 24;
constexpr float SURUKLEME_ESIGI = 6;       // DIPs the pointer moves before a press drags
constexpr float KENAR_KAYDIRMA = 40;       // band at the view's edges that scrolls a drag
constexpr float VARSAYILAN_ORAN = 0.707f;  // width / height of a page of unknown shape
constexpr int YIGIN_EN_COK = 3;            // cards in the dragged stack
constexpr float KART_ORANI = 0.7f;         // a dragged card's page of unknown shape

// Cells use their plain id for the hover animation, so the selection and turn animations need ids
// of their own. The two cell constants must stay non-zero and different from each other, or two
// animations of one cell would overwrite each other's value.
constexpr ui::Kimlik GENISLIK_CANLANDIRMA = 0x77;  // xor the grid's id
constexpr ui::Kimlik SECIM_CANLANDIRMA = 0x51;  // xor the cell's id
constexpr ui::Kimlik DONME_CANLANDIRMA = 0xd0;

// The split parts' colours, by part number modulo 8.
constexpr std::array<std::uint32_t, 8> PARCA_RENKLERI = {0x2563eb, 0xd97706, 0x059669, 0xdb2777,
                                                         0x7c3aed, 0x0891b2, 0x65a30d, 0xdc2626};

constexpr ui::Renk YER_TUTUCU{0.898f, 0.906f, 0.922f, 1};

// Takes the bytes from the top down as red, green and blue, always opaque. 0x2563eb gives 37/255,
// 99/255 and 235/255, about 0.145, 0.388 and 0.922.
ui::Renk onaltilik(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, 1};
}

// The document counter fills the upper 32 bits and the page the lower 32, so no two pairs give the
// same n: document 2, page 5 is 0x0000000200000005. The cast to 32 bits unsigned keeps a negative
// page from spreading its sign into the document half. Two positions showing the same page would
// share one id, and with it their hover and animations.
ui::Kimlik hucre_kimligi(const IzgaraDurumu& durum, int32_t sayfa) {
    const std::uint64_t n = (static_cast<std::uint64_t>(durum.belge) << 32) | static_cast<std::uint32_t>(sayfa);
    return durum.kimlik ^ ui::kimlik_uret("hucre", n);
}

// Width / height of page g as displayed; `yoksa` when the record does not know it.
float sayfa_orani(const BelgeBilgisi& bilgi, int32_t g, float yoksa = VARSAYILAN_ORAN) {
    if (g < 0 || static_cast<size_t>(g) >= bilgi.oranlar.size()) return yoksa;
    const float q = bilgi.oranlar[static_cast<size_t>(g)];
    // Zero, negative, infinite and NaN ratios all fall back (NaN fails q > 0). Callers divide by
    // the result, so it has to be positive and finite.
    return q > 0 && std::isfinite(q) ? q : yoksa;
}

// What one frame of the grid shares with its cells.
struct Kare {
    // All members but piksel are references to the arguments and locals of one sayfa_izgarasi
    // call; a Kare must not be kept beyond it.
    ui::Baglam& b;
    OnizlemeServisi& onizleme;
    const std::u16string& yol;
    const BelgeBilgisi& bilgi;
    const IzgaraDuzeni& d;
    int32_t piksel = 0;  // thumbnail size asked for this frame
};

// ---------------------------------------------------------------------------------------
// Drawing one cell
// ---------------------------------------------------------------------------------------

// The page's picture in `sayfa`: the thumbnail, its failure, or the pulsing bars while it
// is made (which ask for the next frame).
void sayfa_resmi(Kare& k, int32_t g, ui::Dikd sayfa, float opaklik) {
    ui::Baglam& b = k.b;
    if (const ui::Bitmap* resim = k.onizleme.sayfa_onizleme(k.yol, g, k.piksel)) {
        b.bitmap_ciz(resim, sayfa, opaklik);
        return;
    }
    if (k.onizleme.onizleme_basarisiz(kSayfaOnizleme, k.yol, g, k.piksel)) {
        // Never asked for again, so nothing would end a waiting animation.
        const float s = std::min(24.0f, 0.4f * std::min(sayfa.w, sayfa.h));
        b.simge_ciz("alert", {sayfa.x + (sayfa.w - s) / 2, sayfa.y + (sayfa.h - s) / 2, s, s},
                    ui::alfali(b.tema.renkler[12], opaklik), 2);
        return;
    }
    const float t = dongu_saniyesi(b);
    for (int j = 0; j < 5; ++j) {
        ui::Renk renk = YER_TUTUCU;
        // The opacity swings between 0.2 and 1.0. Adding j shifts the phase of each bar, so the
        // pulse runs down the page as a wave instead of all five blinking together.
        renk.a = 0.6f + 0.4f * std::sin(4 * t + static_cast<float>(j));
        const float en = (j == 0 ? 0.4f : 0.76f) * sayfa.w;
        b.dikd_doldur({sayfa.x + 0.12f * sayfa.w, sayfa.y + (0.14f + 0.13f * static_cast<float>(j)) * sayfa.h,
                       en, 0.035f * sayfa.h},
                      renk, 2);
    }
    b.yeniden_ciz = true;
}

// The label under the thumbnail: the page number, or the number and its split part on a
// pill of the part's colour.
void hucre_etiketi(Kare& k, float x, float ust, float p, int32_t g, const HucreDurumu& h,
                   ui::Renk halka) {
    ui::Baglam& b = k.b;
    const auto& renkler = b.tema.renkler;
    if (h.parca < 0) {
        const bool isaretli = h.isaret != 0;
        b.yazi_yaz({x, ust, p, 22}, sayi_yazisi(g + 1), 12.5f, isaretli ? halka : renkler[6],
                   isaretli ? 600 : 400, 1, false, true);
        return;
    }
    const std::u16string metin = sayi_yazisi(g + 1) + u"  ·  Parça " + sayi_yazisi(h.parca + 1);
    // The early return above leaves only parts from 0 up, so the remainder is a valid index. Part
    // index 8, labelled 9, takes the first colour again.
    ui::Renk renk = onaltilik(PARCA_RENKLERI[static_cast<size_t>(h.parca % 8)]);
    const float en = b.yazi_olc(metin, 11.5f, 500) + 18;
    const ui::Dikd hap{x + p / 2 - en / 2, ust + 1, en, 20};
    b.dikd_doldur(hap, ui::alfali(renk, b.tema.koyu ? 0.35f : 0.14f), 10);
    // On a dark theme the text is moved halfway to white, for example 0.388 to 0.694. This comes
    // after the pill is filled, so the background keeps the part's own colour.
    if (b.tema.koyu) renk = {(1 + renk.r) / 2, (1 + renk.g) / 2, (1 + renk.b) / 2, 1};
    b.yazi_yaz(hap, metin, 11.5f, renk, 500, 1, false, true);
}

// Position k at column `sutun` of row `satir`; the cell's press and double-click go into
// durum and sonuc.
void hucre_ciz(Kare& k, IzgaraDurumu& durum, IzgaraSonucu& sonuc, const HucreSuslemesi& susle,
               const IzgaraAyari& ayar, int32_t konum, int32_t g, int32_t satir, int32_t sutun) {
    ui::Baglam& b = k.b;
    const IzgaraDuzeni& d = k.d;
    const auto& renkler = b.tema.renkler;
    const float p = d.adim, bw = d.kutu_genisligi, bh = d.kutu_yuksekligi;
    // x and y are content coordinates without the scroll offset, so a cell has to be drawn between
    // kaydirma_basla and kaydirma_bitir.
    const float x = d.sol + 4 + static_cast<float>(sutun) * p;
    const float y = d.tepe + static_cast<float>(satir) * d.satir_adimi + 6;
    const ui::Dikd hucre{x, y, p, d.satir_adimi - 6};
    const ui::Kimlik id = hucre_kimligi(durum, g);

    // The decoration is looked up by position, while the animation id above is built from the
    // page. Mixing up konum and g would show marks on the wrong pages once the order has changed.
    const HucreDurumu h = susle(konum);
    // Hover is off during a drag, so the cells the stack passes over do not light up or change the
    // cursor.
    const bool ustunde = ayar.secilebilir && !durum.surukleniyor && b.uzerinde(id, hucre);
    if (ustunde) b.imlec = platform::Imlec::el;
    const float hv = b.canlandir(id, ustunde ? 1.0f : 0.0f, 16);
    const float se = b.canlandir(id ^ SECIM_CANLANDIRMA, h.isaret != 0 ? 1.0f : 0.0f, 18);

    const ui::Renk ton = h.isaret == 2 ? renkler[13] : renkler[10];
    const ui::Renk halka = h.isaret == 2 ? renkler[12] : renkler[8];
    // Dragged pages stay visible but faded at their old places until the drop.
    const float a = durum.surukleniyor && durum.surukleneler.count(konum) != 0 ? 0.35f : 1.0f;

    if (hv > 0.01f || se > 0.01f) {
        const ui::Dikd zemin{x + 4, y, p - 8, d.satir_adimi - 6};
        ui::Renk dolgu = ui::karistir(renkler[2], ton, se);
        // The alpha of the mixed colour is replaced by a blend between the hover strength and the
        // selected tone. At se = 0 it is 0.8 · hv · renkler[2].a, at se = 1 it is ton.a whatever
        // the hover, and with hv = 1, se = 0.5 it is 0.4 · renkler[2].a + 0.5 · ton.a.
        dolgu.a = 0.8f * hv * renkler[2].a + (ton.a - 0.8f * hv * renkler[2].a) * se;
        b.dikd_doldur(zemin, dolgu, 10);
        if (se > 0.01f) b.kenarlik_ciz(zemin, ui::alfali(halka, se), 10, 2);
    }

    // The page, turned about the box centre, always fitting the box.
    const float teta = b.canlandir(id ^ DONME_CANLANDIRMA, h.aci, 14);
    const float q = sayfa_orani(k.bilgi, g);
    const float cx = x + p / 2, cy = y + 10 + bh / 2;
    const float radyan = teta * std::numbers::pi_v<float> / 180;
    const float sn = std::fabs(std::sin(radyan)), cs = std::fabs(std::cos(radyan));
    // A page of height ph and width q · ph, turned by teta, covers ph · (q · cs + sn) across and
    // ph · (q · sn + cs) down; the smaller quotient fits both ways. With q = 0.7 in a 140 × 200
    // box, an upright page is 200 high, and at 90° it is 140 high and 98 wide. The absolute sine
    // and cosine make this hold for any angle, also in the middle of the animation.
    const float ph = std::min(bh / (q * sn + cs), bw / (q * cs + sn));
    const float pw = q * ph;
    const ui::Dikd sayfa{cx - pw / 2, cy - ph / 2, pw, ph};
    // The shadow, paper, picture and outline turn together. The transform has to be popped before
    // the badge, pill and label, which stay upright.
    b.donusum_it(teta, cx, cy);
    b.golge_ciz(sayfa, 3, 0.7f * a);
    b.dikd_doldur(sayfa, {1, 1, 1, a});
    sayfa_resmi(k, g, sayfa, a);
    b.kenarlik_ciz(sayfa, {0, 0, 0, 0.12f}, 0, 1);
    b.donusum_cikar();

    // The badge waits until the selection has faded in by 30% and then grows with it. It also
    // needs the current mark, so it disappears at once on unmarking while the ring still fades
    // out.
    if (se > 0.3f && (h.isaret == 1 || h.isaret == 2)) {
        b.daire_doldur(x + p - 20, y + 16, 10 * se, halka);
        b.simge_ciz(h.isaret == 2 ? "x" : "check", {x + p - 26, y + 10, 12, 12}, ui::BEYAZ, 3);
    }
    if (!h.etiket.empty()) {
        const ui::Dikd hap{x + 10, y + 6, b.yazi_olc(h.etiket, 11, 600) + 12, 20};
        b.dikd_doldur(hap, renkler[8], 10);
        b.yazi_yaz(hap, h.etiket, 11, ui::BEYAZ, 600, 1, false, true);
    }
    hucre_etiketi(k, x, y + bh + 16, p, g, h, halka);

    if (ayar.secilebilir || ayar.suruklenebilir) {
        // Only the pressed position is noted here. Whether it turns into a click, a drag or
        // nothing is decided in sayfa_izgarasi after the visible cells have been drawn.
        if (b.basili(id, hucre)) durum.basilan = konum;
        if (ayar.cift_tiklanabilir && b.cift_tiklandi(id, hucre)) sonuc.cift_tiklanan = konum;
    }
}

// ---------------------------------------------------------------------------------------
// The dragged card stack
// ---------------------------------------------------------------------------------------

void kart_yigini(Kare& k, const IzgaraDurumu& durum, const std::vector<int32_t>& gosterilen,
                 float px, float py) {
    ui::Baglam& b = k.b;
    // The set is ordered, so the cards show the lowest dragged positions, not necessarily the page
    // under the pointer.
    const std::vector<int32_t> tasinan(durum.surukleneler.begin(), durum.surukleneler.end());
    const int adet = std::min<int>(YIGIN_EN_COK, static_cast<int>(tasinan.size()));
    // Drawn from the back card to the front one, so that j = 0, the card nearest the pointer, ends
    // up on top.
    for (int j = adet - 1; j >= 0; --j) {
        const float fj = static_cast<float>(j);
        const ui::Dikd kart{px + 14 + 5 * fj, py + 10 + 5 * fj, 70, 92};
        b.golge_ciz(kart, 4, 1);
        b.dikd_doldur(kart, ui::BEYAZ, 3);
        const int32_t g = gosterilen[static_cast<size_t>(tasinan[static_cast<size_t>(j)])];
        if (const ui::Bitmap* resim = k.onizleme.sayfa_onizleme(k.yol, g, k.piksel)) {
            const float q = sayfa_orani(k.bilgi, g, KART_ORANI);
            // Fits the picture into the 70 × 92 card with its ratio kept: q = 0.7 gives 64.4 × 92,
            // while q = 1.5 is capped at 70 wide and about 46.7 high. Without a thumbnail the card
            // stays blank.
            const float en = std::min(92 * q, 70.0f), boy = en / q;
            b.bitmap_ciz(resim, {kart.x + 35 - en / 2, kart.y + 46 - boy / 2, en, boy}, 1);
        }
        b.kenarlik_ciz(kart, b.tema.renkler[8], 3, 1.5f);
    }
    // The circle counts the whole drag set, not the cards drawn: five pages show three cards and a
    // 5.
    if (tasinan.size() > 1) {
        b.daire_doldur(px + 84, py + 12, 12, b.tema.renkler[8]);
        b.yazi_yaz({px + 72, py, 24, 24}, sayi_yazisi(static_cast<int32_t>(tasinan.size())), 11.5f,
                   ui::BEYAZ, 600, 1, false, true);
    }
    b.yeniden_ciz = true;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// sayfa_izgarasi
// ---------------------------------------------------------------------------------------

IzgaraDurumu::IzgaraDurumu() {
    // One counter serves all grids of the process, and being atomic it gives a different number
    // even to states built on different threads. Copying an IzgaraDurumu copies its id too; only
    // the default constructor takes a new one.
    static std::atomic<std::uint64_t> sayac{0};
    kimlik = ui::kimlik_uret("izgara", ++sayac);
}

// Raising belge changes the id of every cell, so no animation value of the old document is found
// again. The grid's own id and the zoom width are kept.
void izgara_basa_al(IzgaraDurumu& durum, ui::Baglam& b) {
    b.kaydirma_basa(durum.kimlik);
    ++durum.belge;
    durum.basilan = -1;
    durum.surukleniyor = false;
    durum.surukleneler.clear();
}

// The order of steps within a frame matters. Zoom comes first because the layout is computed from
// the width; edge scrolling comes before kaydirma_basla, whose offset then decides the visible
// rows and the drop slot; the cells note a press before the gesture code reads it. A field of the
// result that nothing sets keeps its default, meaning that nothing happened.
IzgaraSonucu sayfa_izgarasi(IzgaraDurumu& durum, ui::Baglam& b, OnizlemeServisi& onizleme,
                            ui::Dikd r, const std::u16string& yol, const BelgeBilgisi& bilgi,
                            const std::vector<int32_t>& gosterilen, const HucreSuslemesi& susle,
                            const IzgaraAyari& ayar) {
    IzgaraSonucu sonuc;
    const auto& renkler = b.tema.renkler;
    b.dikd_doldur(r, renkler[1], 12);
    b.kenarlik_ciz(r, renkler[3], 12, 1);

    // Both early returns come before kaydirma_basla, so they leave no scroll view open, and they
    // do not touch the gesture state.
    if (!bilgi.hazir) {
        yukleniyor_ciz(b, r.x + r.w / 2, r.y + r.h / 2, 16);
        return sonuc;
    }
    if (!bilgi.hata.empty()) {
        b.simge_ciz("alert", {r.x + r.w / 2 - 16, r.y + r.h / 2 - 40, 32, 32}, renkler[12], 2);
        b.yazi_yaz({r.x + 20, r.y + r.h / 2, r.w - 40, 40}, tov::genislet(bilgi.hata), 14,
                   renkler[12], 500, 1, true);
        return sonuc;
    }

    // The pointer in the grid's own coordinates, outside the scroll view.
    const auto [px, py] = b.fare_burada();
    const bool icinde = r.x <= px && px < r.x + r.w && r.y <= py && py < r.y + r.h;

    // Zoom: Ctrl + wheel, one step a turn whatever its size; the scroll view then sees no wheel.
    if (b.girdi_acik && icinde && !b.tekerlek_alindi && b.tekerlek_degeri != 0 && b.ctrl_basili()) {
        const float adim = b.tekerlek_degeri > 0 ? YAKINLASTIRMA_ADIMI : -YAKINLASTIRMA_ADIMI;
        // From the starting 156 both limits are reached in whole steps: two down to 108, six up to
        // 300. The clamp holds the width there.
        durum.hucre_genisligi = std::clamp(durum.hucre_genisligi + adim, EN_DAR, EN_GENIS);
        b.tekerlek_alindi = true;
    }
    // The layout follows the animated width, not the wanted one, so the cells grow or shrink
    // smoothly towards the new size.
    const float cw = b.canlandir(durum.kimlik ^ GENISLIK_CANLANDIRMA, durum.hucre_genisligi, 16);

    const int32_t n = static_cast<int32_t>(gosterilen.size());
    const IzgaraDuzeni d = izgara_duzeni(r, cw, n);
    Kare k{b, onizleme, yol, bilgi, d};
    // The longer side of the box in device pixels, with 96 dpi as one pixel per DIP: a 140 × 200
    // box at 144 dpi asks for 300. It must be set before any cell or card is drawn, since Kare
    // starts it at 0.
    k.piksel = static_cast<int32_t>(std::floor(std::max(d.kutu_genisligi, d.kutu_yuksekligi) * b.dpi / 96));

    if (durum.surukleniyor) {
        const float o = b.kaydirma_degeri(durum.kimlik);
        if (py < d.tepe + KENAR_KAYDIRMA) {
            // The speed grows with the depth of the pointer in the band: 10 DIPs in scrolls 5 per
            // frame, and past the edge it goes faster still. The extra frame is needed because a
            // pointer held still brings no input to continue the scrolling.
            b.kaydirma_ayarla(durum.kimlik, o - 0.5f * (d.tepe + KENAR_KAYDIRMA - py));
            b.yeniden_ciz = true;
        } else if (py > d.tepe + d.yukseklik - KENAR_KAYDIRMA) {
            b.kaydirma_ayarla(durum.kimlik, o + 0.5f * (py - (d.tepe + d.yukseklik - KENAR_KAYDIRMA)));
            b.yeniden_ciz = true;
        }
    }

    const float o = b.kaydirma_basla(durum.kimlik, {d.sol, d.tepe, r.w - 20, d.yukseklik},
                                     static_cast<float>(d.satir) * d.satir_adimi + 12);
    const SatirAraligi satirlar = gorunen_satirlar(d, o);
    // Taken from the offset this frame is drawn with, so the insertion bar and a drop in the same
    // frame refer to the same gap.
    const int32_t yuva = birakma_yuvasi(d, o, px, py);

    for (int32_t satir = satirlar.ilk; satir <= satirlar.son; ++satir) {
        for (int32_t sutun = 0; sutun < d.sutun; ++sutun) {
            const int32_t konum = satir * d.sutun + sutun;
            // The last row may be short: with 7 pages in 3 columns, row 2 draws position 6 and
            // stops at 7.
            if (konum >= n) break;
            hucre_ciz(k, durum, sonuc, susle, ayar, konum, gosterilen[static_cast<size_t>(konum)],
                      satir, sutun);
        }
    }

    if (durum.basilan >= n) durum.basilan = -1;  // the list shrank under a held press
    if (durum.basilan >= 0) {
        if (b.tutuluyor) {
            const ui::Nokta kayma = b.basmadan_kayma();
            if (ayar.suruklenebilir && !durum.surukleniyor &&
                std::hypot(kayma.x, kayma.y) > SURUKLEME_ESIGI) {
                durum.surukleniyor = true;
                durum.surukleneler.clear();
                // Pressing a marked page drags all marked pages, including those scrolled out of
                // sight. Pressing an unmarked one drags it alone and leaves the marks as they are.
                if (susle(durum.basilan).isaret != 0) {
                    for (int32_t i = 0; i < n; ++i)
                        if (susle(i).isaret != 0) durum.surukleneler.insert(i);
                } else {
                    durum.surukleneler.insert(durum.basilan);
                }
            }
        } else {
            // A real release still owns the press in its frame; a lost grab gave it up
            // already, and then the gesture ends without a click or a drop.
            const int32_t g = gosterilen[static_cast<size_t>(durum.basilan)];
            // Has to build the id exactly as hucre_ciz does, from the page at the pressed
            // position, or no release would be recognised.
            const bool birakti = b.birakildi && b.aktif_kimlik == hucre_kimligi(durum, g);
            if (birakti && !durum.surukleniyor) {
                sonuc.tiklanan = durum.basilan;
                sonuc.ctrl = b.ctrl_basili();
                sonuc.shift = b.shift_basili();
            } else if (birakti) {
                sonuc.yeni_sira = birakma_sirasi(n, durum.surukleneler, yuva);
            }
            durum.basilan = -1;
            durum.surukleniyor = false;
            durum.surukleneler.clear();
        }
    }

    // The bar sits at a place in the content, so it is drawn while the scroll view is still open.
    // After a drop surukleniyor is already false, and neither bar nor stack appears in that frame.
    if (durum.surukleniyor) {
        const ui::Nokta c = cubuk_konumu(d, yuva);
        const float boy = d.kutu_yuksekligi + 4;
        b.dikd_doldur({c.x - 2, c.y, 4, boy}, renkler[8], 2);
        b.daire_doldur(c.x, c.y, 5, renkler[8]);
        b.daire_doldur(c.x, c.y + boy, 5, renkler[8]);
    }
    b.kaydirma_bitir();

    // px and py were read outside the scroll view, so the stack is drawn only after
    // kaydirma_bitir. Being last, it also lies above all the cells.
    if (durum.surukleniyor) {
        b.imlec = platform::Imlec::tasima;
        kart_yigini(k, durum, gosterilen, px, py);
    }
    return sonuc;
}
