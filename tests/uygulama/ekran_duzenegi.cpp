/*
 * Runs the application's screens one frame at a time on a recording back end. Each input method
 * sets its state first and then calls kare, so the frame it runs already sees the input. Time
 * moves nowhere but in kare, and the query methods read the records that the frames leave in
 * durum, which this object shares with the back end.
 */
#include "ekran_duzenegi.h"

EkranDuzenegi::EkranDuzenegi(float genislik, float yukseklik) {
    durum->genislik = genislik;
    durum->yukseklik = yukseklik;
    // The clock reads zaman through this, so the object must stay at the address where it was
    // built.
    u.ui.saat = [this] { return zaman; };
    sahte::baglami_kur(u.ui, durum);
    araclar = yedi_arac_koy(u.araclar);
}

bool EkranDuzenegi::kare(float saniye) {
    // The product is made in double, as float keeps only 24 bits; the default step adds 16,666,667
    // ns.
    zaman += static_cast<std::int64_t>(static_cast<double>(saniye) * 1e9);
    return u.ui.kare([this] { u.ciz(); });
}

void EkranDuzenegi::bekle(float saniye) {
    // Rounds up to whole frames: 0.04 s runs three, at t = 0, 0.0167 and 0.0333, and zero or less
    // runs none.
    for (float t = 0; t < saniye; t += KARE_SURESI) kare();
}

void EkranDuzenegi::git(float x, float y) {
    u.ui.fare_konumu(x, y);
    kare();
}

void EkranDuzenegi::bas(float x, float y) {
    u.ui.fare_konumu(x, y);
    u.ui.fare_basildi(false);
    kare();
}

void EkranDuzenegi::birak(float x, float y) {
    u.ui.fare_konumu(x, y);
    u.ui.fare_birakildi();
    kare();
}

void EkranDuzenegi::tikla(float x, float y) {
    bas(x, y);
    birak(x, y);
}

void EkranDuzenegi::tus(std::uint32_t sanal_tus) {
    u.ui.tus_ekle(sanal_tus);
    kare();
}

std::vector<sahte::Kayit> EkranDuzenegi::yazilar() const {
    std::vector<sahte::Kayit> sonuc;
    for (const sahte::Kayit& k : durum->kayitlar)
        if (k.tur == sahte::Tur::yazi) sonuc.push_back(k);
    return sonuc;
}

const sahte::Kayit* EkranDuzenegi::yazi(std::u16string_view metin) const {
    // The pointer goes into durum's own list, so use it before a later frame changes that list.
    for (auto k = durum->kayitlar.rbegin(); k != durum->kayitlar.rend(); ++k)
        if (k->tur == sahte::Tur::yazi && k->metin == metin) return &*k;
    return nullptr;
}

std::vector<sahte::Kayit> EkranDuzenegi::dolgular(float yaricap) const {
    std::vector<sahte::Kayit> sonuc;
    // The radii are compared exactly, so pass the very value the drawing code uses.
    for (const sahte::Kayit& k : durum->kayitlar)
        if (k.tur == sahte::Tur::doldur && k.yaricap == yaricap) sonuc.push_back(k);
    return sonuc;
}
