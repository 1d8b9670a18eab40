// The single-instance check in a temporary runtime folder: one lock holder, a socket
// left by a dead start replaced, only the same user's lists taken, and nothing handed to
// an instance that is shutting down.
#include "platform/masaustu/tek_ornek.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include <QElapsedTimer>
#include <QProcess>

#include "ortak/ornek_pdf.h"
#include "platform/pencere/pencere.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own runtime folder and collects every list that a listening instance
// delivers. Several TekOrnek objects on the same folder play the competing starts.
struct TekOrnek : ::testing::Test {
    ortak::GeciciKlasor gecici;
    // Initialised from gecici, so it has to stay declared after it.
    fs::path klasor = gecici.yol();
    std::vector<std::vector<std::u16string>> gelenler;

    // The callback keeps this and appends to gelenler; the tests see its effect only after pumping
    // events with olaylari_isle.
    platform::TekOrnek::Alici alici() {
        return [this](std::vector<std::u16string> y) { gelenler.push_back(std::move(y)); };
    }
    // Handles events for `ms`, or until `adet` lists have arrived.
    void olaylari_isle(int ms, std::size_t adet = SIZE_MAX) {
        // Without adet the loop runs for the full time, which is how tests show that nothing
        // arrives; with it, the time is only an upper limit.
        const auto son = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < son && gelenler.size() < adet) {
            platform::olaylari_isle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
};

using Devir = platform::TekOrnek::Devir;

// devret on a thread of its own: the receipt needs this thread's events.
std::future<Devir> arkada_devret(platform::TekOrnek& tek, std::vector<std::u16string> yollar) {
    return std::async(std::launch::async, [&tek, yollar] { return tek.devret(yollar); });
}

// Connects without Qt and writes the bytes, as another process would.
bool ham_gonder(const std::string& soket, const std::string& veri) {
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    // At most size - 1 bytes are copied into the zeroed array, so the path stays terminated. A
    // longer path would be cut short and name a different socket.
    soket.copy(adres.sun_path, sizeof adres.sun_path - 1);
    // True means only that the bytes entered the socket, not that the listener accepted them;
    // malformed data also gets true.
    bool iyi = connect(fd, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0 &&
               write(fd, veri.data(), veri.size()) == static_cast<ssize_t>(veri.size());
    close(fd);
    return iyi;
}

TEST_F(TekOrnek, KilidiYalnizcaBiriTutar) {
    // Both objects live in one process, so the lock has to hold between objects and not just
    // between processes.
    platform::TekOrnek ilk(klasor.string()), ikinci(klasor.string());
    EXPECT_TRUE(ilk.kilidi_al());
    EXPECT_FALSE(ikinci.kilidi_al());
    EXPECT_FALSE(ikinci.dinle(alici()));  // without the lock nobody listens
}

TEST_F(TekOrnek, OluBaslangicinSoketiYenilenirVeListeGelir) {
    platform::TekOrnek ilk(klasor.string());
    ASSERT_TRUE(ilk.kilidi_al());
    std::ofstream(klasor / "soket") << "eski";  // left by a start that died
    ASSERT_TRUE(ilk.dinle(alici()));

    platform::TekOrnek ikinci(klasor.string());
    ASSERT_FALSE(ikinci.kilidi_al());
    auto ilk_devir = arkada_devret(ikinci, {u"/a/b.pdf", u"/a/sat\u0131r\nsonu.pdf"});
    olaylari_isle(5000, 1);
    EXPECT_EQ(ilk_devir.get(), Devir::devredildi);
    auto bos_devir = arkada_devret(ikinci, {});
    olaylari_isle(5000, 2);
    EXPECT_EQ(bos_devir.get(), Devir::devredildi);
    const std::vector<std::vector<std::u16string>> beklenen = {{u"/a/b.pdf", u"/a/sat\u0131r\nsonu.pdf"}, {}};
    EXPECT_EQ(gelenler, beklenen);
}

TEST_F(TekOrnek, DinleyenYoksaDevirOlmaz) {
    platform::TekOrnek ilk(klasor.string());
    ASSERT_TRUE(ilk.kilidi_al());  // holds the lock but never listens
    platform::TekOrnek ikinci(klasor.string());
    EXPECT_EQ(ikinci.devret({u"/a.pdf"}), Devir::cevapsiz);
    EXPECT_FALSE(ikinci.kilidi_al());
}

// The holder's loop has ended while a list is on its way: the list was never taken, so
// the later start must not count it as handed over; it takes the lock the holder gives up.
TEST_F(TekOrnek, KapananOrnegeGidenListeKaybolmaz) {
    auto ilk = std::make_unique<platform::TekOrnek>(klasor.string());
    ASSERT_TRUE(ilk->kilidi_al());
    ASSERT_TRUE(ilk->dinle(alici()));
    platform::TekOrnek ikinci(klasor.string());
    auto devir = arkada_devret(ikinci, {u"/a.pdf"});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // connected and written, never read
    ilk.reset();
    EXPECT_EQ(devir.get(), Devir::ilk_oldu);
    EXPECT_TRUE(gelenler.empty());
    EXPECT_TRUE(ikinci.dinle(alici()));  // and it listens in the old one's place
}

// Real starts, one after another, as the desktop makes them: A is the first; B hands a
// file to A, whose loop ends and whose shutdown then takes long; C starts during that
// shutdown and must become the first instance itself (not hand its file to A, nor run
// unlocked); D's file then reaches C.
TEST_F(TekOrnek, KapanirkenGelenBaslangicIlkOlur) {
    const QString program = QString::fromLocal8Bit(qgetenv("TOVUSKE_TEK_ORNEK_SURECI"));
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("XDG_RUNTIME_DIR", QString::fromStdString(klasor.string()));
    const auto baslat = [&](QProcess& p, QStringList argumanlar) {
        p.setProcessEnvironment(ortam);
        p.start(program, argumanlar);
        return p.waitForStarted(5000);
    };
    // The next line the process prints, within the time.
    const auto satir = [](QProcess& p, int ms) {
        QElapsedTimer sure;
        sure.start();
        while (!p.canReadLine() && sure.elapsed() < ms) p.waitForReadyRead(50);
        return QString::fromUtf8(p.readLine()).trimmed();
    };

    QProcess a, b, c, d;
    ASSERT_TRUE(baslat(a, {"4000"}));
    ASSERT_EQ(satir(a, 5000), "ilk");
    ASSERT_TRUE(baslat(b, {"0", "/x/b.pdf"}));
    EXPECT_EQ(satir(b, 5000), "devretti");
    EXPECT_EQ(satir(a, 5000), "aldi /x/b.pdf");

    QElapsedTimer sure;
    sure.start();
    ASSERT_TRUE(baslat(c, {"0", "/x/c.pdf"}));
    EXPECT_EQ(satir(c, 3000), "ilk");
    EXPECT_LT(sure.elapsed(), 3000);
    EXPECT_EQ(a.state(), QProcess::Running) << "A's shutdown was to last four seconds";

    ASSERT_TRUE(baslat(d, {"0", "/x/d.pdf"}));
    EXPECT_EQ(satir(d, 5000), "devretti");
    EXPECT_EQ(satir(c, 5000), "aldi /x/d.pdf");
    for (QProcess* p : {&a, &b, &c, &d}) EXPECT_TRUE(p->waitForFinished(8000));
}

TEST_F(TekOrnek, BozukVeYarimListelerAtilir) {
    platform::TekOrnek ilk(klasor.string());
    ASSERT_TRUE(ilk.kilidi_al());
    ASSERT_TRUE(ilk.dinle(alici()));
    // A valid encoding, from which the second sending below drops just the last byte to make an
    // incomplete list.
    const std::string tam = platform::yol_listesi_kodla({u"/a.pdf"});
    EXPECT_TRUE(ham_gonder(ilk.soket_yolu(), "bozuk veri"));
    EXPECT_TRUE(ham_gonder(ilk.soket_yolu(), tam.substr(0, tam.size() - 1)));
    // Waits the whole 300 ms, since an absence has no event to wait for.
    olaylari_isle(300);
    EXPECT_TRUE(gelenler.empty());
}

TEST_F(TekOrnek, BaskaKullanicininListesiAlinmaz) {
    // Only root may switch the child to another user id, so the test is skipped elsewhere.
    if (geteuid() != 0) GTEST_SKIP() << "another user's process needs root to be made (setuid)";
    platform::TekOrnek ilk(klasor.string());
    ASSERT_TRUE(ilk.kilidi_al());
    ASSERT_TRUE(ilk.dinle(alici()));
    // Open the folder and the socket to everyone, so only the peer check stands in the way.
    fs::permissions(klasor, fs::perms::all);
    // Connecting to a Unix socket needs write permission on it as well as access to its folder.
    fs::permissions(ilk.soket_yolu(), fs::perms::all);
    const std::string veri = platform::yol_listesi_kodla({u"/yabanci.pdf"});

    const pid_t cocuk = fork();
    ASSERT_GE(cocuk, 0);
    if (cocuk == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
        // _exit skips destructors and exit handlers, so the child does not remove the temporary
        // folder its parent still uses. Code 2 means the user change failed, 3 that sending
        // failed.
        _exit(ham_gonder(ilk.soket_yolu(), veri) ? 0 : 3);
    }
    int durum = 0;
    // The child can finish before the parent handles any event, because the kernel queues the
    // connection and its few bytes on the listening socket.
    ASSERT_EQ(waitpid(cocuk, &durum, 0), cocuk);
    ASSERT_TRUE(WIFEXITED(durum));
    ASSERT_EQ(WEXITSTATUS(durum), 0) << "the other user could not even connect";
    olaylari_isle(300);
    EXPECT_TRUE(gelenler.empty());

    // The same bytes from this user are taken.
    EXPECT_TRUE(ham_gonder(ilk.soket_yolu(), veri));
    // The control case: identical bytes arrive when the sender is this user, so the silence above
    // was not caused by their content.
    olaylari_isle(5000, 1);
    EXPECT_EQ(gelenler, std::vector<std::vector<std::u16string>>{{u"/yabanci.pdf"}});
}

TEST(TekOrnekKlasoru, KendiKlasoruYoksaDenetimYok) {
    const ortak::GeciciKlasor gecici;
    const fs::path kok = gecici.yol();
    const char* eski = getenv("XDG_RUNTIME_DIR");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    const std::string eski_deger = eski ? eski : "";

    setenv("XDG_RUNTIME_DIR", kok.c_str(), 1);
    EXPECT_EQ(platform::tek_ornek_klasoru(), (kok / "pdf-tovuske").string());
    // Read, write and search for the owner, nothing for group or others (0700).
    EXPECT_EQ(fs::status(kok / "pdf-tovuske").permissions(), fs::perms::owner_all);
    fs::permissions(kok / "pdf-tovuske", fs::perms::all);  // widened by someone: narrowed again
    EXPECT_EQ(platform::tek_ornek_klasoru(), (kok / "pdf-tovuske").string());
    EXPECT_EQ(fs::status(kok / "pdf-tovuske").permissions(), fs::perms::owner_all);

    // Frees the name for the link made below.
    fs::remove_all(kok / "pdf-tovuske");
    // The link leads to a real folder of the same user, so being a link is all that sets this case
    // apart from the accepted one.
    fs::create_directory(kok / "hedef");
    fs::create_directory_symlink(kok / "hedef", kok / "pdf-tovuske");  // a planted link
    EXPECT_EQ(platform::tek_ornek_klasoru(), "");

    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(platform::tek_ornek_klasoru(), "");
    // A relative path would depend on each start's working folder, so two starts could miss each
    // other; it is treated like an unset variable.
    setenv("XDG_RUNTIME_DIR", "goreli/yol", 1);
    EXPECT_EQ(platform::tek_ornek_klasoru(), "");

    // The environment belongs to the whole test process; a variable that was not set before is
    // removed again, not left empty.
    if (eski) setenv("XDG_RUNTIME_DIR", eski_deger.c_str(), 1); else unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
