#include "platform/masaustu/ayarlar.h"

#include <QSettings>
#include <QStandardPaths>
#include <QString>

namespace platform {
namespace {

QString dosya_yolu() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pdf-tovuske.conf");
}

QString qmetin(std::u16string_view metin) {
    return QString(reinterpret_cast<const QChar*>(metin.data()), static_cast<qsizetype>(metin.size()));
}

}  // namespace

std::string ayar_dosyasi() { return dosya_yolu().toStdString(); }

std::optional<std::u16string> ayar_oku(std::string_view ad) {
    const QSettings ayarlar(dosya_yolu(), QSettings::IniFormat);
    const QVariant deger = ayarlar.value(QString::fromUtf8(ad.data(), static_cast<qsizetype>(ad.size())));
    // An INI file holds texts; an unquoted comma makes a list, "@Variant(...)" another type.
    if (deger.typeId() != QMetaType::QString) return std::nullopt;
    return deger.toString().toStdU16String();
}

bool ayarlari_kaydet(const std::vector<std::pair<std::string, std::u16string>>& degerler) {
    QSettings ayarlar(dosya_yolu(), QSettings::IniFormat);
    for (const auto& [ad, metin] : degerler) ayarlar.setValue(QString::fromStdString(ad), qmetin(metin));
    // QSettings writes through a temporary file moved over the old one.
    ayarlar.sync();
    return ayarlar.status() == QSettings::NoError;
}

}  // namespace platform
