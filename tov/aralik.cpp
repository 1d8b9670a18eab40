/*
 * Turns typed page ranges into page indexes from 0. sayfa_araliklari cuts the text at separators
 * and hands each trimmed entry to grup_oku, which reads its ends with sayi_oku; sayfa_kumesi
 * flattens the groups into one sorted list. A bad entry throws, so no partial result is returned.
 */
#include "tov/aralik.h"

#include <set>

#include "tov/hata.h"
#include "tov/metin.h"

namespace tov {

namespace {

// Six digits reach at most 999999, so the sum in sayi_oku cannot overflow int32_t.
constexpr size_t kEnCokBasamak = 6;

std::string alintili(std::string_view girdi) { return "\u201C" + std::string(girdi) + "\u201D"; }

// Checks one trimmed entry against the page count and gives its pages from 0.
std::vector<int32_t> grup_oku(const std::string& girdi, int32_t sayfa_adedi) {
    // Only the first '-' splits: "1-2-3" leaves "2-3" as the second end, which sayi_oku refuses,
    // and "-5" leaves an empty first end.
    const size_t tire = girdi.find('-');
    const std::string bas = tire == std::string::npos ? girdi : kirp(std::string_view(girdi).substr(0, tire));
    const std::string son = tire == std::string::npos ? girdi : kirp(std::string_view(girdi).substr(tire + 1));
    int32_t a = 0;
    int32_t b = 0;
    if (!sayi_oku(bas, a) || !sayi_oku(son, b))
        throw Hata(alintili(girdi) + " geçerli bir sayfa aralığı değil.");
    if (a < 1 || a > sayfa_adedi || b < 1 || b > sayfa_adedi)
        throw Hata(alintili(girdi) + ": sayfalar 1 ile " + std::to_string(sayfa_adedi) + " arasında olmalı.");
    std::vector<int32_t> grup;
    const int32_t adim = a <= b ? 1 : -1;
    // The end is tested after the push, so both ends are included and a single page gives one
    // element.
    for (int32_t s = a;; s += adim) {
        grup.push_back(s - 1);
        if (s == b) break;
    }
    return grup;
}

}  // namespace

bool sayi_oku(std::string_view metin, int32_t& deger) {
    if (metin.empty() || metin.size() > kEnCokBasamak) return false;
    int32_t sonuc = 0;
    for (const char c : metin) {
        if (c < '0' || c > '9') return false;
        sonuc = sonuc * 10 + (c - '0');
    }
    // Stored only after the last digit passes, so a failure leaves the caller's value alone.
    deger = sonuc;
    return true;
}

std::vector<std::vector<int32_t>> sayfa_araliklari(std::string_view metin, int32_t sayfa_adedi) {
    std::vector<std::vector<int32_t>> gruplar;
    size_t bas = 0;
    while (true) {
        const size_t ayrac = metin.find_first_of(",;", bas);
        const std::string girdi = kirp(metin.substr(bas, ayrac == std::string_view::npos ? std::string_view::npos : ayrac - bas));
        if (!girdi.empty()) gruplar.push_back(grup_oku(girdi, sayfa_adedi));
        if (ayrac == std::string_view::npos) break;
        // After a trailing separator this equals the length, where substr still gives an empty
        // entry, which is skipped.
        bas = ayrac + 1;
    }
    if (gruplar.empty()) throw Hata("Sayfa numarası girilmedi.");
    return gruplar;
}

std::vector<int32_t> sayfa_kumesi(std::string_view metin, int32_t sayfa_adedi) {
    // The set sorts and removes repeats: "3, 1-3" gives 0, 1, 2.
    std::set<int32_t> kume;
    for (const auto& grup : sayfa_araliklari(metin, sayfa_adedi)) kume.insert(grup.begin(), grup.end());
    return {kume.begin(), kume.end()};
}

}  // namespace tov
