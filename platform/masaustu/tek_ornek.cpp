/*
 * A flock on one file decides which process is first, and a local socket beside it carries path
 * lists from later starts to that process. Sending runs in a blocking retry loop, while receiving
 * is driven by Qt signals: each connection collects bytes in its own buffer and decodes it again
 * from the start until the list is whole or broken. The lock guards the socket path, so it is
 * taken before listening and let go only after the server is closed.
 */
#include "platform/masaustu/tek_ornek.h"

// Index
//   Wire format
//   The runtime folder
//   TekOrnek: lock, hand-over, listening

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace platform {

// ---------------------------------------------------------------------------------------
// Wire format
// ---------------------------------------------------------------------------------------

namespace {

constexpr char kImza[4] = {'P', 'D', 'F', 'T'};

// Lowest byte first, whatever the machine's own byte order: 258 becomes 02 01 00 00.
void sayi_ekle(std::string& s, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
}

// The caller makes sure that four bytes exist at konum. Going through unsigned char keeps a byte
// such as 0x80 from being sign-extended over the higher bits.
std::uint32_t sayi_oku(std::string_view s, std::size_t konum) {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(s[konum + i])) << (8 * i);
    return n;
}

}  // namespace

// An empty list is still a valid message of 8 bytes. A single path "a" gives 14: signature, count
// 1, length 1, then 61 00.
std::string yol_listesi_kodla(const std::vector<std::u16string>& yollar) {
    std::string s(kImza, sizeof kImza);
    sayi_ekle(s, static_cast<std::uint32_t>(yollar.size()));
    for (const auto& yol : yollar) {
        sayi_ekle(s, static_cast<std::uint32_t>(yol.size()));
        for (const char16_t birim : yol) {
            s.push_back(static_cast<char>(birim & 0xFF));
            s.push_back(static_cast<char>(birim >> 8));
        }
    }
    return s;
}

// Works on everything received so far, not on the newest piece. After eksik or bozuk, yollar may
// hold the paths decoded before the stop, so only tamam makes it usable.
CozumDurumu yol_listesi_coz(std::string_view veri, std::vector<std::u16string>& yollar) {
    yollar.clear();
    // Compares only the bytes that are there, so a wrong start is refused at once instead of
    // waiting for a full header.
    const std::size_t imza = std::min(veri.size(), sizeof kImza);
    if (std::memcmp(veri.data(), kImza, imza) != 0) return CozumDurumu::bozuk;
    if (veri.size() > kEnBuyukListe) return CozumDurumu::bozuk;
    if (veri.size() < 8) return CozumDurumu::eksik;
    const std::uint32_t adet = sayi_oku(veri, 4);
    // Each path takes at least its 4-byte length: a count beyond that can never be met.
    if (adet > (kEnBuyukListe - 8) / 4) return CozumDurumu::bozuk;
    std::size_t konum = 8;
    for (std::uint32_t i = 0; i < adet; ++i) {
        if (veri.size() < konum + 4) return CozumDurumu::eksik;
        // Held in 64 bits because the length is doubled below: 0x80000000 units would wrap to 0
        // bytes in 32 bits and pass both checks.
        const std::uint64_t birim = sayi_oku(veri, konum);
        konum += 4;
        // The limit is tested before the missing bytes, so an impossible length is refused now
        // rather than waited for.
        if (konum + 2 * birim > kEnBuyukListe) return CozumDurumu::bozuk;
        if (veri.size() < konum + 2 * birim) return CozumDurumu::eksik;
        std::u16string yol(static_cast<std::size_t>(birim), u'\0');
        for (std::size_t j = 0; j < yol.size(); ++j)
            yol[j] = static_cast<char16_t>(static_cast<unsigned char>(veri[konum + 2 * j]) |
                                           (static_cast<unsigned char>(veri[konum + 2 * j + 1]) << 8));
        konum += 2 * static_cast<std::size_t>(birim);
        yollar.push_back(std::move(yol));
    }
    if (konum != veri.size()) return CozumDurumu::bozuk;  // trailing bytes: not our sender
    return CozumDurumu::tamam;
}

// ---------------------------------------------------------------------------------------
// The runtime folder
// ---------------------------------------------------------------------------------------

std::string tek_ornek_klasoru() {
    const char* kok = std::getenv("XDG_RUNTIME_DIR");
    if (kok == nullptr || kok[0] != '/') return {};
    std::string klasor = std::string(kok) + "/pdf-tovuske";
    if (mkdir(klasor.c_str(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st;
    // lstat does not follow a symbolic link, so a link in the folder's place fails the directory
    // test.
    if (lstat(klasor.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return {};
    // A folder that was already there may be open to others: 0755 & 077 leaves 055, and chmod
    // narrows it to 0700.
    if ((st.st_mode & 077) != 0 && chmod(klasor.c_str(), 0700) != 0) return {};
    return klasor;
}

// ---------------------------------------------------------------------------------------
// TekOrnek
// ---------------------------------------------------------------------------------------

struct TekOrnek::Ic {
    std::string klasor;
    // Open descriptor of the lock file, or -1. Holding it open is what holds the lock.
    int kilit = -1;
    std::unique_ptr<QLocalServer> sunucu;
    Alici alici;

    void baglanti_geldi();
};

namespace {

// Only a process of this user may hand paths over.
bool ayni_kullanici(const QLocalSocket& soket) {
    struct ucred kimlik {};
    socklen_t boy = sizeof kimlik;
    const int fd = static_cast<int>(soket.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &kimlik, &boy) != 0) return false;
    return kimlik.uid == geteuid();
}

}  // namespace

void TekOrnek::Ic::baglanti_geldi() {
    // Takes every waiting connection, since several may be queued by the time this runs.
    while (QLocalSocket* soket = sunucu->nextPendingConnection()) {
        if (!ayni_kullanici(*soket)) {
            soket->abort();
            soket->deleteLater();
            continue;
        }
        // Shared, because oku is copied into the signal connection and also called directly below;
        // both copies must append to the same bytes.
        auto tampon = std::make_shared<std::string>();
        auto* sure = new QTimer(soket);
        sure->setSingleShot(true);
        QObject::connect(sure, &QTimer::timeout, soket, [soket] {
            soket->abort();
            soket->deleteLater();
        });
        QObject::connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        auto oku = [this, soket, tampon] {
            const QByteArray gelen = soket->readAll();
            tampon->append(gelen.constData(), static_cast<std::size_t>(gelen.size()));
            std::vector<std::u16string> yollar;
            switch (yol_listesi_coz(*tampon, yollar)) {
                case CozumDurumu::eksik: return;
                case CozumDurumu::bozuk:
                    tampon->clear();
                    soket->abort();
                    soket->deleteLater();
                    return;
                case CozumDurumu::tamam:
                    // An empty buffer decodes as eksik, so a further readyRead without a new
                    // message does not deliver the list twice.
                    tampon->clear();
                    soket->write(&kAlindi, 1);
                    soket->flush();
                    soket->disconnectFromServer();  // after the receipt is written
                    if (alici) alici(std::move(yollar));
                    return;
            }
        };
        QObject::connect(soket, &QLocalSocket::readyRead, soket, oku);
        if (soket->bytesAvailable() > 0) oku();  // bytes that came before the connection above
        // One deadline for the whole list; arriving bytes do not restart it. The timer is the
        // socket's child and goes with it.
        sure->start(kAlmaSuresiMs);
    }
}

TekOrnek::TekOrnek(std::string klasor) : ic_(std::make_unique<Ic>()) { ic_->klasor = std::move(klasor); }

TekOrnek::~TekOrnek() {
    // Must come before the lock is released: otherwise a new first instance could already be
    // listening on this path, and its socket file would be removed.
    if (ic_->sunucu) ic_->sunucu->close();  // removes the socket file
    if (ic_->kilit >= 0) close(ic_->kilit);
}

std::string TekOrnek::soket_yolu() const { return ic_->klasor + "/soket"; }

bool TekOrnek::kilidi_al() {
    // A second open and flock would conflict with our own lock and report it as taken.
    if (ic_->kilit >= 0) return true;
    const std::string yol = ic_->klasor + "/kilit";
    // O_CLOEXEC keeps a started program from inheriting the descriptor, which would hold the lock
    // after this process ends.
    const int fd = open(yol.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    ic_->kilit = fd;
    return true;
}

TekOrnek::Devir TekOrnek::devret(const std::vector<std::u16string>& yollar) {
    const QString yol = QString::fromStdString(soket_yolu());
    const std::string veri = yol_listesi_kodla(yollar);
    for (int deneme = 0; deneme < kBaglantiDenemesi; ++deneme) {
        if (kilidi_al()) return Devir::ilk_oldu;
        QLocalSocket soket;
        soket.connectToServer(yol);
        if (!soket.waitForConnected(kBeklemeMs)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(kBeklemeMs));
            continue;
        }
        soket.write(veri.data(), static_cast<qint64>(veri.size()));
        QElapsedTimer sure;
        sure.start();
        // Sending and waiting for the receipt share one budget. It is clamped at 0 because Qt
        // takes -1 as no time-out: 2100 ms elapsed gives 0, not -100.
        const auto kalan = [&sure] { return static_cast<int>(std::max<qint64>(0, kGondermeSuresiMs - sure.elapsed())); };
        while (soket.bytesToWrite() > 0 && soket.state() == QLocalSocket::ConnectedState) {
            if (kalan() == 0 || !soket.waitForBytesWritten(kalan())) break;
        }
        while (soket.bytesAvailable() == 0 && soket.state() == QLocalSocket::ConnectedState && kalan() > 0)
            soket.waitForReadyRead(kalan());
        // Read before the state is looked at, as the holder disconnects right after its receipt
        // and the byte may be waiting on a closed socket.
        char alindi = 0;
        if (soket.read(&alindi, 1) == 1 && alindi == kAlindi) return Devir::devredildi;
        // Closed without a receipt: the holder is on its way out and its lock comes free
        // in a moment. Still connected: it is stuck, and this start runs on its own.
        if (soket.state() == QLocalSocket::ConnectedState) return Devir::cevapsiz;
        std::this_thread::sleep_for(std::chrono::milliseconds(kBeklemeMs));
    }
    return Devir::cevapsiz;
}

bool TekOrnek::dinle(Alici alici) {
    // Without the lock, the removal below could delete the socket of a running instance.
    if (ic_->kilit < 0) return false;
    ic_->alici = std::move(alici);
    ic_->sunucu = std::make_unique<QLocalServer>();
    // Takes effect when listening starts, so it has to be set before listen.
    ic_->sunucu->setSocketOptions(QLocalServer::UserAccessOption);
    const QString yol = QString::fromStdString(soket_yolu());
    // We hold the lock, so a socket already there belongs to a start that died.
    QLocalServer::removeServer(yol);
    if (!ic_->sunucu->listen(yol)) {
        ic_->sunucu.reset();
        return false;
    }
    QObject::connect(ic_->sunucu.get(), &QLocalServer::newConnection, ic_->sunucu.get(),
                     [ic = ic_.get()] { ic->baglanti_geldi(); });
    return true;
}

}  // namespace platform
