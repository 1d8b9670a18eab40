// A question whose cause goes away while it is up closes by itself and answers no.
#include "platform/masaustu/ileti_kutusu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>

namespace {

using Saat = std::chrono::steady_clock;

// Presses the button with `yazi` on the box that is up, once one is.
void dugmeye_bas(const QString& yazi) {
    QTimer::singleShot(50, [yazi] {
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (kutu == nullptr) return dugmeye_bas(yazi);
        for (QAbstractButton* d : kutu->buttons())
            if (d->text() == yazi) d->click();
    });
}

}  // namespace

TEST(IletiKutusu, GecersizKalanSoruKendiKapanirHayirDer) {
    const auto bas = Saat::now();
    bool suruyor = true;
    QTimer::singleShot(300, [&] { suruyor = false; });
    EXPECT_FALSE(platform::ileti_goster(nullptr, platform::IletiTuru::soru, u"PDF Tovuske", u"Soru?",
                                        [&] { return suruyor; }));
    EXPECT_LT(Saat::now() - bas, std::chrono::seconds(5));  // no one answered: it closed by itself
}

TEST(IletiKutusu, GecerliSorudaEvetEvettir) {
    dugmeye_bas(QStringLiteral("Evet"));
    EXPECT_TRUE(platform::ileti_goster(nullptr, platform::IletiTuru::soru, u"PDF Tovuske", u"Soru?",
                                       [] { return true; }));
    dugmeye_bas(QStringLiteral("Hayır"));
    EXPECT_FALSE(platform::ileti_goster(nullptr, platform::IletiTuru::soru, u"PDF Tovuske", u"Soru?"));
}
