/*
 * Runs a private dbus-daemon from a configuration written to a temporary folder, reads the address
 * it prints and puts that in the environment. Code that connected to the session bus earlier keeps
 * its old connection, so construct this first.
 */
#include "ozel_veri_yolu.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QFile>

OzelVeriYolu::OzelVeriYolu() {
    const QString ayar = klasor_.filePath(QStringLiteral("oturum.conf"));
    QFile dosya(ayar);
    EXPECT_TRUE(dosya.open(QIODevice::WriteOnly));
    // With unix:dir the daemon picks the socket's name itself, so the address is known only from
    // its output.
    dosya.write("<busconfig><type>session</type><listen>unix:dir=" + QFile::encodeName(klasor_.path()) +
                "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                "<allow own=\"*\"/></policy></busconfig>");
    dosya.close();
    surec_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + ayar,
                                                 QStringLiteral("--nofork"),
                                                 QStringLiteral("--print-address=1")});
    EXPECT_TRUE(surec_.waitForStarted(5000)) << "dbus-daemon could not be started";
    // Ends once a whole line has arrived, or when five seconds pass without output or the daemon
    // exits.
    while (!surec_.canReadLine() && surec_.waitForReadyRead(5000)) {
    }
    adres = QString::fromUtf8(surec_.readLine()).trimmed();
    EXPECT_FALSE(adres.isEmpty());
    ::setenv("DBUS_SESSION_BUS_ADDRESS", adres.toUtf8().constData(), 1);
}

OzelVeriYolu::~OzelVeriYolu() { kapat(); }

void OzelVeriYolu::kapat() {
    // The destructor also comes here after an explicit kapat.
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.kill();
    surec_.waitForFinished(5000);
}
