#pragma once
// A session bus of the test's own, for the tests that talk to desktop services over
// D-Bus. Nothing on the machine is touched.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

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
