#pragma once
// A fake desktop portal on a test's own bus (ozel_veri_yolu.h), for the tests that follow
// the desktop's light or dark setting.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QThread>
#include <atomic>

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

    bool handleMessage(const QDBusMessage& mesaj, const QDBusConnection& bag) override;
    QString introspect(const QString&) const override { return {}; }

private:
    QDBusConnection bag_;
    QThread is_parcacigi_;
};
