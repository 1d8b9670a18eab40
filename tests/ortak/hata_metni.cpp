/*
 * Turns what a core call throws into text and searches such text for leftover English. hata_metni
 * runs the call and gives back the message or a fixed marker; ingilizce_sozcuk drops quoted names
 * from a sentence, cuts the rest into words and looks them up in a constant list.
 */
#include "ortak/hata_metni.h"

#include <set>
#include <string_view>

#include "tov/hata.h"

namespace ortak {

std::string hata_metni(const std::function<void()>& is) {
    try {
        is();
    } catch (const tov::Hata& h) {
        return h.what();
    }
    return "(hata yok)";
}

std::string ingilizce_sozcuk(const std::string& cumle) {
    // Entries must be lower case: words are lowered before the lookup, so a capital here would
    // never match.
    static const std::set<std::string, std::less<>> sozcukler = {
        "a", "an", "and", "argument", "array", "attempted", "bad", "be", "bits", "busy", "call", "can",
        "cannot", "cloned", "content", "contents", "could", "created", "damaged", "data", "decoding",
        "denied", "device", "directory", "does", "error", "errors", "exceeded", "exception", "exists",
        "expected", "failed", "failure", "file", "filter", "for", "found", "from", "getting", "input",
        "interrupted", "invalid", "is", "it", "left", "long", "many", "memory", "missing", "name", "neither",
        "no", "not", "null", "object", "objects", "of", "offset", "on", "only", "open", "operation", "or",
        "out", "output", "page", "permission", "pipe", "quota", "range", "read", "returning", "sample",
        "seek", "space", "stream", "streams", "string", "such", "supposed", "system", "the", "to", "too",
        "trailer", "type", "unable", "unavailable", "unexpected", "unknown", "was", "while", "with", "write",
        "xref"};
    std::string_view kalan = cumle;
    // Names between the typographic quotes are the user's, in any language.
    std::string metin;
    for (;;) {
        // With no opening quote `kapa` is npos too, and a quote left unclosed ends the loop with
        // its text still searched.
        const size_t ac = kalan.find("“");
        const size_t kapa = ac == std::string_view::npos ? ac : kalan.find("”", ac);
        if (kapa == std::string_view::npos) break;
        metin.append(kalan.substr(0, ac));
        kalan.remove_prefix(kapa + std::string_view("”").size());
    }
    metin.append(kalan);
    std::string sozcuk;
    bool ascii = true;
    // Ends the current word. On a match `sozcuk` keeps its spelling for the caller to return;
    // otherwise it and `ascii` start afresh. An empty word is not in the list, so runs of
    // separators do no harm.
    auto bitir = [&]() -> bool {
        std::string kucuk;
        for (char c : sozcuk) kucuk += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        const bool bulundu = ascii && sozcukler.count(kucuk) != 0;
        if (!bulundu) {
            sozcuk.clear();
            ascii = true;
        }
        return bulundu;
    };
    for (const char c : metin) {
        const auto b = static_cast<unsigned char>(c);
        // UTF-8 bytes and the apostrophe count as letters so that Turkish words stay whole: cut at
        // its "ç", "açık" would leave "a", which is in the list.
        const bool harf = (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 0x80 || c == '\'';
        if (harf) {
            sozcuk += c;
            ascii = ascii && b < 0x80;
        } else if (bitir()) {
            return sozcuk;
        }
    }
    // The last word has no separator after it, so it is checked here.
    return bitir() ? sozcuk : "";
}

}  // namespace ortak
