/*
 * Creates the application object under a temporary Qt message handler that reads its context from
 * two globals. A fatal message ends the process with the caller's text; others are queued and
 * replayed once creation succeeds.
 */
#include "platform/pencere/oturum_ac.h"

#include <QString>
#include <QtGlobal>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

struct TutulanMesaj {
    QtMsgType tur;
    // A copy, because the context passed to a handler need not outlive the call.
    std::string baglam_kategorisi;
    QString metin;
};

const char* g_hata_metni = nullptr;
std::vector<TutulanMesaj>* g_tutulanlar = nullptr;

// Runs only while the application object is being made.
void acilis_mesaji(QtMsgType tur, const QMessageLogContext& baglam, const QString& metin) {
    if (tur == QtFatalMsg) {
        // Qt gives up on every display it knows; it would abort right after this returns.
        const std::size_t n = std::strlen(g_hata_metni);
        [[maybe_unused]] ssize_t yazilan = write(STDERR_FILENO, g_hata_metni, n);
        yazilan = write(STDERR_FILENO, "\n", 1);
        _exit(1);
    }
    g_tutulanlar->push_back({tur, baglam.category ? baglam.category : "", metin});
}

}  // namespace

std::unique_ptr<Oturum> oturum_ac(int& argc, char** argv, const char* hata_metni) {
    std::vector<TutulanMesaj> tutulanlar;
    g_hata_metni = hata_metni;
    g_tutulanlar = &tutulanlar;
    const QtMessageHandler onceki = qInstallMessageHandler(acilis_mesaji);
    auto oturum = std::make_unique<Oturum>(argc, argv);
    // The previous handler must be back before the replay: qt_message_output calls the installed
    // one, and acilis_mesaji would try to queue the messages again.
    qInstallMessageHandler(onceki);
    g_tutulanlar = nullptr;
    for (const auto& m : tutulanlar) {
        const QMessageLogContext baglam(nullptr, 0, nullptr, m.baglam_kategorisi.c_str());
        qt_message_output(m.tur, baglam, m.metin);
    }
    return oturum;
}

}  // namespace platform
