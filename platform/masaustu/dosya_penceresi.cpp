/*
 * Builds the Qt file dialogs and chooses how the system dialog is put together. Paths come in and
 * go out as the system's bytes and are QString only while Qt handles them. Each request works out
 * its starting folder afresh, runs a static QFileDialog call and converts the answer back; a
 * cancelled dialog shows up as an empty string or list.
 */
#include "platform/masaustu/dosya_penceresi.h"

#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include "platform/dosyalar/klasorler.h"
#include "platform/masaustu/portal_dosya_penceresi.h"
#include "platform/pencere/qt_pencere.h"

namespace platform {
namespace {

QString qmetin(const std::u16string& metin) { return QString::fromStdU16String(metin); }

QString filtre(const DosyaSecimi& secim) { return qmetin(dosya_suzgeci(secim)); }

// encodeName reverses the decodeName used on the starting folder, so both directions go through
// Qt's file name encoding.
std::string yol_baytlari(const QString& yol) { return QFile::encodeName(yol).toStdString(); }

class QtDosyaPenceresi final : public DosyaPenceresi {
public:
    QtDosyaPenceresi(Pencere& sahip, std::string baslangic)
        : sahip_(qt_penceresi(sahip)),
          baslangic_(QFile::decodeName(QByteArray::fromStdString(baslangic))) {}

    std::vector<std::string> dosya_sec(const DosyaSecimi& secim) override {
        QStringList secilen;
        if (secim.coklu)
            secilen = QFileDialog::getOpenFileNames(sahip_, qmetin(secim.baslik), acilis(), filtre(secim));
        else if (QString tek = QFileDialog::getOpenFileName(sahip_, qmetin(secim.baslik), acilis(),
                                                              filtre(secim));
                 !tek.isEmpty())
            secilen << tek;
        std::vector<std::string> yollar;
        for (const QString& yol : secilen) yollar.push_back(yol_baytlari(yol));
        return yollar;
    }

    std::optional<std::string> klasor_sec(const std::u16string& baslik) override {
        const QString klasor = QFileDialog::getExistingDirectory(sahip_, qmetin(baslik), acilis());
        if (klasor.isEmpty()) return std::nullopt;
        return yol_baytlari(klasor);
    }

private:
    // Qt opens a folder that is not there in its parent with the missing name typed in as
    // the file to open; the nearest folder that exists is opened instead, looked up at each
    // opening since Downloads may come (a save makes it) or go.
    QString acilis() const {
        QString yol = baslangic_;
        // With /home/a/Belgeler/x missing and /home/a present, this climbs through
        // /home/a/Belgeler and stops at /home/a. An empty start skips the loop and leaves the
        // choice to Qt.
        while (!yol.isEmpty() && !QFileInfo(yol).isDir()) {
            const QString ust = QFileInfo(yol).absolutePath();
            // The root is its own parent, so without this check a root that is not seen as a
            // folder would loop forever.
            if (ust == yol) break;
            yol = ust;
        }
        return yol;
    }

    // Becomes null if the window is destroyed first, so a later dialog has no parent instead of a
    // dangling one.
    QPointer<QWidget> sahip_;
    QString baslangic_;
};

}  // namespace

std::u16string dosya_suzgeci(const DosyaSecimi& secim) {
    QStringList desenler;
    for (const std::u16string& uzanti : secim.uzantilar) {
        const QString u = qmetin(uzanti);
        // Extensions jpg and png give "*.jpg *.JPG *.png *.PNG", joined by spaces inside the
        // brackets below.
        desenler << QStringLiteral("*.") + u << QStringLiteral("*.") + u.toUpper();
    }
    return (qmetin(secim.filtre_adi) + QStringLiteral(" (") + desenler.join(QLatin1Char(' ')) +
            QLatin1Char(')'))
        .toStdU16String();
}

std::unique_ptr<DosyaPenceresi> qt_dosya_penceresi(Pencere& sahip, std::string baslangic) {
    return std::make_unique<QtDosyaPenceresi>(sahip, std::move(baslangic));
}

std::unique_ptr<DosyaPenceresi> sistem_dosya_penceresi(Pencere& sahip) {
    return portal_dosya_penceresi(sahip, qt_dosya_penceresi(sahip, indirilenler_klasoru()));
}

}  // namespace platform
