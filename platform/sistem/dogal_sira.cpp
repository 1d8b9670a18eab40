#include "platform/sistem/dogal_sira.h"

#include <QCollator>
#include <QLocale>
#include <QStringView>
#include <optional>

namespace platform {
namespace {

QLocale siralama_yereli(const QLocale& kullanici) {
    // Qt's collator compares plain code points under "C", digits included.
    if (kullanici.language() == QLocale::C) return QLocale(QLocale::English, QLocale::UnitedStates);
    return kullanici;
}

// Making a collator costs far more than a comparison, so each thread keeps one and makes
// it again only when the program's locale changes.
const QCollator& siralayici() {
    struct Onbellek {
        QLocale yerel;
        QCollator siralayici;
    };
    thread_local std::optional<Onbellek> onbellek;
    const QLocale simdiki;
    if (!onbellek || onbellek->yerel != simdiki) {
        QCollator yeni(siralama_yereli(simdiki));
        yeni.setNumericMode(true);
        yeni.setCaseSensitivity(Qt::CaseInsensitive);
        onbellek.emplace(Onbellek{simdiki, std::move(yeni)});
    }
    return onbellek->siralayici;
}

}  // namespace

bool dogal_once_mi(std::u16string_view a, std::u16string_view b) {
    const int fark = siralayici().compare(QStringView(a.data(), static_cast<qsizetype>(a.size())),
                                          QStringView(b.data(), static_cast<qsizetype>(b.size())));
    if (fark != 0) return fark < 0;
    return a < b;
}

}  // namespace platform
