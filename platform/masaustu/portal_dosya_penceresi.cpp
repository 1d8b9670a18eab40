#include "platform/masaustu/portal_dosya_penceresi.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include "platform/dosyalar/dosya_adresi.h"
#include "platform/pencere/qt_pencere.h"

// The filters option, a(sa(us)): a name and its patterns, each pattern a kind (0 a glob,
// 1 a MIME type) and its text.
namespace platform::portal {
struct Desen {
    uint tur = 0;
    QString metin;
};
struct Suzgec {
    QString ad;
    QList<Desen> desenler;
};
}  // namespace platform::portal
Q_DECLARE_METATYPE(platform::portal::Desen)
Q_DECLARE_METATYPE(platform::portal::Suzgec)

namespace platform {
namespace portal {

QDBusArgument& operator<<(QDBusArgument& a, const Desen& d) {
    a.beginStructure();
    a << d.tur << d.metin;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Desen& d) {
    a.beginStructure();
    a >> d.tur >> d.metin;
    a.endStructure();
    return a;
}
QDBusArgument& operator<<(QDBusArgument& a, const Suzgec& s) {
    a.beginStructure();
    a << s.ad << s.desenler;
    a.endStructure();
    return a;
}
const QDBusArgument& operator>>(const QDBusArgument& a, Suzgec& s) {
    a.beginStructure();
    a >> s.ad >> s.desenler;
    a.endStructure();
    return a;
}

}  // namespace portal

namespace {

const QString PORTAL = QStringLiteral("org.freedesktop.portal.Desktop");
const QString NESNE = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ARAYUZ = QStringLiteral("org.freedesktop.portal.FileChooser");
const QString ISTEK = QStringLiteral("org.freedesktop.portal.Request");
// The portal answers the call at once with the request's handle (the dialog's answer
// comes later, as a signal); one that does not within this is taken for none.
constexpr int CAGRI_SINIRI_MS = 3000;
constexpr uint TAMAM = 0, VAZGECILDI = 1;

}  // namespace

// Receives the request's Response (or the portal's going away) on the UI thread.
class PortalYaniti final : public QObject {
    Q_OBJECT
public:
    bool geldi = false;
    uint kod = 2;
    QStringList adresler;
    QEventLoop dongu;

public slots:
    void yanit(uint yanit_kodu, const QVariantMap& sonuclar) {
        geldi = true;
        kod = yanit_kodu;
        adresler = sonuclar.value(QStringLiteral("uris")).toStringList();
        dongu.quit();
    }
    void gitti() { dongu.quit(); }
};

namespace {

// The window as the portal names a parent: "x11:" and the window's id in hex on X11;
// elsewhere none (the dialog is then not tied to the window).
QString ust_pencere(QWidget* pencere) {
    if (pencere == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return {};
    return QStringLiteral("x11:") + QString::number(pencere->winId(), 16);
}

// One OpenFile request. The chosen paths (empty when the user cancelled); nothing when
// the portal did not answer.
std::optional<std::vector<std::string>> sor(QWidget* pencere, const QString& baslik, QVariantMap secenekler) {
    static int sayac = 0;
    const QString ad = QStringLiteral("pdf-tovuske-dosya-%1").arg(++sayac);
    // As the theme does: the environment's bus of the moment, or libdbus's own way.
    const QString adres = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    QDBusConnection bag = adres.isEmpty() ? QDBusConnection::connectToBus(QDBusConnection::SessionBus, ad)
                                          : QDBusConnection::connectToBus(adres, ad);
    struct Ayril {
        QString ad;
        ~Ayril() { QDBusConnection::disconnectFromBus(ad); }
    } ayril{ad};
    if (!bag.isConnected()) return std::nullopt;
    qDBusRegisterMetaType<portal::Desen>();
    qDBusRegisterMetaType<portal::Suzgec>();
    qDBusRegisterMetaType<QList<portal::Desen>>();
    qDBusRegisterMetaType<QList<portal::Suzgec>>();

    // The handle is known before the call, so the answer cannot come before we listen.
    const QString jeton = QStringLiteral("pdf_tovuske_%1").arg(sayac);
    QString gonderen = bag.baseService().mid(1);
    gonderen.replace(QLatin1Char('.'), QLatin1Char('_'));
    QString tutamac = NESNE + QStringLiteral("/request/") + gonderen + QLatin1Char('/') + jeton;
    PortalYaniti yanit;
    const char* yuva = SLOT(yanit(uint,QVariantMap));
    bag.connect(QString(), tutamac, ISTEK, QStringLiteral("Response"), &yanit, yuva);
    secenekler.insert(QStringLiteral("handle_token"), jeton);
    secenekler.insert(QStringLiteral("modal"), true);

    QDBusMessage cagri = QDBusMessage::createMethodCall(PORTAL, NESNE, ARAYUZ, QStringLiteral("OpenFile"));
    cagri << ust_pencere(pencere) << baslik << secenekler;
    const QDBusMessage donus = bag.call(cagri, QDBus::Block, CAGRI_SINIRI_MS);
    if (donus.type() != QDBusMessage::ReplyMessage || donus.arguments().isEmpty()) return std::nullopt;
    // An older portal may answer another handle than the one asked for.
    const QString verilen = qvariant_cast<QDBusObjectPath>(donus.arguments().constFirst()).path();
    if (!verilen.isEmpty() && verilen != tutamac) {
        bag.disconnect(QString(), tutamac, ISTEK, QStringLiteral("Response"), &yanit, yuva);
        tutamac = verilen;
        bag.connect(QString(), tutamac, ISTEK, QStringLiteral("Response"), &yanit, yuva);
    }
    QDBusServiceWatcher bekci(PORTAL, bag, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&bekci, &QDBusServiceWatcher::serviceUnregistered, &yanit, &PortalYaniti::gitti);
    // Input to the window waits until the dialog is answered, as under a modal dialog.
    if (!yanit.geldi) yanit.dongu.exec(QEventLoop::ExcludeUserInputEvents);
    if (!yanit.geldi || (yanit.kod != TAMAM && yanit.kod != VAZGECILDI)) return std::nullopt;

    std::vector<std::string> yollar;
    if (yanit.kod == TAMAM)
        for (const QString& a : yanit.adresler)
            if (std::string yol = yerel_yol(QUrl(a, QUrl::StrictMode)); !yol.empty()) yollar.push_back(std::move(yol));
    return yollar;
}

class PortalDosyaPenceresi final : public DosyaPenceresi {
public:
    PortalDosyaPenceresi(Pencere& sahip, std::unique_ptr<DosyaPenceresi> yedek)
        : sahip_(qt_penceresi(sahip)), yedek_(std::move(yedek)) {}

    std::vector<std::string> dosya_sec(const DosyaSecimi& secim) override {
        portal::Suzgec suzgec{QString::fromStdU16String(secim.filtre_adi), {}};
        for (const std::u16string& uzanti : secim.uzantilar) {
            const QString u = QString::fromStdU16String(uzanti);
            suzgec.desenler << portal::Desen{0, QStringLiteral("*.") + u}
                            << portal::Desen{0, QStringLiteral("*.") + u.toUpper()};
        }
        QVariantMap secenekler;
        secenekler.insert(QStringLiteral("multiple"), secim.coklu);
        secenekler.insert(QStringLiteral("filters"), QVariant::fromValue(QList<portal::Suzgec>{suzgec}));
        if (auto yollar = sor(sahip_, QString::fromStdU16String(secim.baslik), secenekler)) return *yollar;
        return yedek_->dosya_sec(secim);
    }

    std::optional<std::string> klasor_sec(const std::u16string& baslik) override {
        QVariantMap secenekler;
        secenekler.insert(QStringLiteral("directory"), true);
        if (auto yollar = sor(sahip_, QString::fromStdU16String(baslik), secenekler)) {
            if (yollar->empty()) return std::nullopt;
            return yollar->front();
        }
        return yedek_->klasor_sec(baslik);
    }

private:
    QPointer<QWidget> sahip_;
    std::unique_ptr<DosyaPenceresi> yedek_;
};

}  // namespace

std::unique_ptr<DosyaPenceresi> portal_dosya_penceresi(Pencere& sahip, std::unique_ptr<DosyaPenceresi> yedek) {
    return std::make_unique<PortalDosyaPenceresi>(sahip, std::move(yedek));
}

}  // namespace platform

#include "portal_dosya_penceresi.moc"
