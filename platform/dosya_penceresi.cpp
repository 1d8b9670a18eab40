/*
 * Shows Qt's file and folder dialogs over an owner window, converting text between UTF-16 strings
 * and QString on the way in and out. Callers get the dialog object from sistem_dosya_penceresi
 * through its abstract interface, and a file choice takes its name filter from dosya_suzgeci. A
 * call returns only once the user has finished with the dialog.
 */
#include "platform/dosya_penceresi.h"

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include "platform/qt_pencere.h"

namespace platform {
namespace {

QString qmetin(const std::u16string& metin) { return QString::fromStdU16String(metin); }

QString filtre(const DosyaSecimi& secim) { return qmetin(dosya_suzgeci(secim)); }

class QtDosyaPenceresi final : public DosyaPenceresi {
public:
    explicit QtDosyaPenceresi(Pencere& sahip) : sahip_(qt_penceresi(sahip)) {}

    std::vector<std::u16string> dosya_sec(const DosyaSecimi& secim) override {
        QStringList secilen;
        // Cancelling a single choice yields an empty string, which is left out, so an empty result
        // means nothing was chosen in both modes.
        if (secim.coklu)
            secilen = QFileDialog::getOpenFileNames(sahip_, qmetin(secim.baslik), QString(), filtre(secim));
        else if (QString tek = QFileDialog::getOpenFileName(sahip_, qmetin(secim.baslik), QString(),
                                                              filtre(secim));
                 !tek.isEmpty())
            secilen << tek;
        std::vector<std::u16string> yollar;
        for (const QString& yol : secilen) yollar.push_back(yol.toStdU16String());
        return yollar;
    }

    std::optional<std::u16string> klasor_sec(const std::u16string& baslik) override {
        const QString klasor = QFileDialog::getExistingDirectory(sahip_, qmetin(baslik));
        if (klasor.isEmpty()) return std::nullopt;
        return klasor.toStdU16String();
    }

private:
    // Becomes null when the widget is destroyed; a later dialog then opens without a parent.
    QPointer<QWidget> sahip_;
};

}  // namespace

std::u16string dosya_suzgeci(const DosyaSecimi& secim) {
    QStringList desenler;
    for (const std::u16string& uzanti : secim.uzantilar) {
        const QString u = qmetin(uzanti);
        // Both letter cases are listed because matching may be case-sensitive: "Resim" with jpg
        // and png gives "Resim (*.jpg *.JPG *.png *.PNG)".
        desenler << QStringLiteral("*.") + u << QStringLiteral("*.") + u.toUpper();
    }
    return (qmetin(secim.filtre_adi) + QStringLiteral(" (") + desenler.join(QLatin1Char(' ')) +
            QLatin1Char(')'))
        .toStdU16String();
}

std::unique_ptr<DosyaPenceresi> sistem_dosya_penceresi(Pencere& sahip) {
    return std::make_unique<QtDosyaPenceresi>(sahip);
}

}  // namespace platform
