#pragma once
// A fake desktop portal on a test's own bus (ozel_veri_yolu.h), for the tests that follow
// the desktop's light or dark setting and those that ask for its file dialog.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QThread>
#include <QStringList>
#include <QVariantMap>
#include <atomic>
#include <mutex>
#include <vector>

#include "ozel_veri_yolu.h"

// org.freedesktop.portal.Settings: answers Read of "org.freedesktop.appearance"
// "color-scheme" as the real portal does (the value in a variant in a variant) and
// announces changes with SettingChanged. Calls reach it on a thread of its own, since the
// program's read blocks the test's thread.
class SahtePortal final : public QDBusVirtualObject {
public:
    explicit SahtePortal(const QString& adres);
    ~SahtePortal() override;

    std::atomic<unsigned> renk_duzeni = 0;  // Read's answer: 1 dark, 2 prefer light, 0 none
    void duyur(const QString& ad_alani, const QString& anahtar, unsigned deger);
    void renk_duzenini_duyur(unsigned deger);  // sets renk_duzeni and announces it

    // org.freedesktop.portal.FileChooser: OpenFile is recorded, answered with the request's
    // handle, and then by the request's Response with dosya_kodu and dosya_adresleri as
    // "uris". Without dosya_secici the portal has no file chooser (the call fails).
    struct DosyaSorusu {
        QString ust_pencere, baslik;
        QVariantMap secenekler;  // "filters" as "name: pattern pattern ..." strings
    };
    std::atomic<bool> dosya_secici = true;
    std::atomic<unsigned> dosya_kodu = 0;  // 0 chosen, 1 cancelled, 2 ended otherwise
    void dosya_adresleri_ayarla(const QStringList& adresler);
    std::vector<DosyaSorusu> dosya_sorulari() const;

    bool handleMessage(const QDBusMessage& mesaj, const QDBusConnection& bag) override;
    QString introspect(const QString&) const override { return {}; }

private:
    bool dosya_sor(const QDBusMessage& mesaj, const QDBusConnection& bag);

    mutable std::mutex kilit_;  // the two below: the portal's thread and the test's
    QStringList dosya_adresleri_;
    std::vector<DosyaSorusu> dosya_sorulari_;
    QDBusConnection bag_;
    QThread is_parcacigi_;
};
