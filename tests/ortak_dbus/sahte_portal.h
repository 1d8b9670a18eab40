#pragma once
// A session bus of the test's own and a fake desktop portal on it, for the tests that
// follow the desktop's light or dark setting. Nothing on the machine is touched.

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>

// A dbus-daemon with no services to start on demand; DBUS_SESSION_BUS_ADDRESS points to
// it from construction on.
class OzelVeriYolu {
public:
    OzelVeriYolu();
    ~OzelVeriYolu();
    void kapat();  // the bus goes away (its address stays in the environment)
    QString adres;

private:
    QTemporaryDir klasor_;
    QProcess surec_;
};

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
