#include "platform/masaustu/sistem_temasi.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "platform/pencere/qt_pencere.h"

namespace platform {
namespace {

const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString NESNE = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ARAYUZ = QStringLiteral("org.freedesktop.portal.Settings");
const QString AD_ALANI = QStringLiteral("org.freedesktop.appearance");
const QString ANAHTAR = QStringLiteral("color-scheme");
// Start-up waits for the answer so that the first frame already has the right palette; a
// portal that is slower than this leaves the program light until it announces a change.
constexpr int OKUMA_SINIRI_MS = 1000;

// Read wraps the value in one variant more than the signal does (a known quirk of the
// portal): every layer is taken off.
bool koyu_mu(QVariant deger) {
    while (deger.metaType() == QMetaType::fromType<QDBusVariant>())
        deger = qvariant_cast<QDBusVariant>(deger).variant();
    return deger.typeId() == QMetaType::UInt && deger.toUInt() == 1;
}

}  // namespace

// Receives the portal's SettingChanged on the UI thread and tells the window.
class TemaAlicisi final : public QObject {
    Q_OBJECT
public:
    explicit TemaAlicisi(Pencere& pencere) : pencere_(qt_penceresi(pencere)) {}
    bool koyu = false;

public slots:
    void degisti(const QString& ad_alani, const QString& anahtar, const QDBusVariant& deger) {
        if (ad_alani != AD_ALANI || anahtar != ANAHTAR) return;
        const bool yeni = koyu_mu(deger.variant());
        if (yeni == koyu) return;
        koyu = yeni;
        Mesaj m;
        m.tur = MesajTuru::sistem_temasi;
        if (pencere_) QCoreApplication::postEvent(pencere_, kayit_olayi(std::move(m)));
    }

private:
    QPointer<QWidget> pencere_;  // the window may go first
};

struct SistemTemasi::Ic {
    QString baglanti;
    TemaAlicisi alici;
    explicit Ic(Pencere& pencere) : alici(pencere) {}
};

SistemTemasi::SistemTemasi(Pencere& pencere) : ic_(std::make_unique<Ic>(pencere)) {
    static int sayac = 0;
    ic_->baglanti = QStringLiteral("pdf-tovuske-tema-%1").arg(++sayac);
    // libdbus reads DBUS_SESSION_BUS_ADDRESS once per process; read here, it follows the
    // environment of the moment. Without it libdbus finds the bus its own way.
    const QString adres = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection bag = adres.isEmpty()
        ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, ic_->baglanti)
        : QDBusConnection::connectToBus(adres, ic_->baglanti);
    if (!bag.isConnected()) return;

    QDBusMessage istek = QDBusMessage::createMethodCall(PORTAL, NESNE, ARAYUZ, QStringLiteral("Read"));
    istek << AD_ALANI << ANAHTAR;
    const QDBusMessage yanit = bag.call(istek, QDBus::Block, OKUMA_SINIRI_MS);
    if (yanit.type() == QDBusMessage::ReplyMessage && !yanit.arguments().isEmpty())
        ic_->alici.koyu = koyu_mu(yanit.arguments().constFirst());

    bag.connect(PORTAL, NESNE, ARAYUZ, QStringLiteral("SettingChanged"), &ic_->alici,
                SLOT(degisti(QString,QString,QDBusVariant)));
}

SistemTemasi::~SistemTemasi() { QDBusConnection::disconnectFromBus(ic_->baglanti); }

bool SistemTemasi::koyu() const { return ic_->alici.koyu; }

}  // namespace platform

#include "sistem_temasi.moc"
