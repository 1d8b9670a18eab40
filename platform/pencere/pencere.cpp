/*
 * Turns Qt events into Mesaj records and hands them to the window's single procedure,
 * synchronously and on the UI thread. Frames take a separate path: gecersiz_kil posts one
 * low-priority event, kareyi_calistir then sends a ciz record, and paintEvent merely copies the
 * last image in the shared Tampon to the screen. Other threads reach the window through
 * PostaAdresi, whose shared box outlives the widget. Once kapaniyor is set no further record is
 * delivered, which is what makes closing and destruction quiet.
 */
#include "platform/pencere/pencere.h"

// Index
//   Posting from any thread
//   The widget: Qt events → message records, frames, timers
//   Pencere
//   The window's render target factory, the event loop

#include <QApplication>
#include <QBasicTimer>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <sys/stat.h>

#include <cmath>
#include <map>
#include <mutex>

#include "platform/dosyalar/dosya_adresi.h"
#include "platform/pencere/qt_cizim.h"
#include "platform/pencere/qt_pencere.h"

namespace platform {
namespace {

// Private event numbers in Qt's user range, by which PencereWidget::event recognises what was
// posted to it.
const QEvent::Type KARE_ISTEGI = static_cast<QEvent::Type>(QEvent::User + 1);
const QEvent::Type POSTA = static_cast<QEvent::Type>(QEvent::User + 2);
const QEvent::Type KOPYA = static_cast<QEvent::Type>(QEvent::User + 3);
const QEvent::Type KAYIT = static_cast<QEvent::Type>(QEvent::User + 4);

// Carries a posted number and its two values across threads. Qt owns the event once posted and
// deletes it after delivery.
struct PostaOlayi : QEvent {
    PostaOlayi(int k, std::intptr_t a, std::intptr_t b) : QEvent(POSTA), kimlik(k), p1(a), p2(b) {}
    int kimlik;
    std::intptr_t p1, p2;
};

struct KayitOlayi : QEvent {
    explicit KayitOlayi(Mesaj m) : QEvent(KAYIT), mesaj(std::move(m)) {}
    Mesaj mesaj;
};

// The local files of a drag, in its order: folders, entries that no longer exist and
// remote addresses are left out.
std::vector<std::string> yerel_dosyalar(const QMimeData* veri) {
    std::vector<std::string> dosyalar;
    if (!veri || !veri->hasUrls()) return dosyalar;
    for (const QUrl& adres : veri->urls()) {
        // The URL's own bytes: a name that is not UTF-8 would not survive a QString.
        std::string yol = yerel_yol(adres);
        struct stat bilgi;
        // stat follows symbolic links, so a link to a folder is left out like the folder itself,
        // and so is a link whose target is gone.
        if (yol.empty() || ::stat(yol.c_str(), &bilgi) != 0 || S_ISDIR(bilgi.st_mode)) continue;
        dosyalar.push_back(std::move(yol));
    }
    return dosyalar;
}

// Maps a Qt key to the program's own code. 0 means the key has no code, and keyPressEvent then
// sends no record.
int tus_kodu(int qt_tus) {
    if ((qt_tus >= Qt::Key_A && qt_tus <= Qt::Key_Z) || (qt_tus >= Qt::Key_0 && qt_tus <= Qt::Key_9))
        return qt_tus;  // Qt's codes for these are their ASCII upper-case codes
    // Both ranges run without gaps, so F5 gives TUS_F1 + 4.
    if (qt_tus >= Qt::Key_F1 && qt_tus <= Qt::Key_F12) return TUS_F1 + (qt_tus - Qt::Key_F1);
    switch (qt_tus) {
        case Qt::Key_Backspace: return TUS_GERI_SIL;
        case Qt::Key_Tab:
        // Qt reports Shift+Tab as Backtab. Both become the same code, and the record's shift flag
        // tells them apart.
        case Qt::Key_Backtab: return TUS_SEKME;
        case Qt::Key_Return:
        case Qt::Key_Enter: return TUS_GIRIS;
        case Qt::Key_Escape: return TUS_KACIS;
        case Qt::Key_Space: return TUS_BOSLUK;
        case Qt::Key_PageUp: return TUS_SAYFA_YUKARI;
        case Qt::Key_PageDown: return TUS_SAYFA_ASAGI;
        case Qt::Key_End: return TUS_SON;
        case Qt::Key_Home: return TUS_BAS;
        case Qt::Key_Left: return TUS_SOL;
        case Qt::Key_Up: return TUS_YUKARI;
        case Qt::Key_Right: return TUS_SAG;
        case Qt::Key_Down: return TUS_ASAGI;
        case Qt::Key_Delete: return TUS_SIL;
        default: return 0;
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Posting from any thread
// ---------------------------------------------------------------------------------------

// Lives as long as any address does; the window clears `alici` under the lock when it goes.
struct PostaAdresi::Kutu {
    // Guards alici. gonder posts while holding it, so the widget cannot be destroyed between the
    // null check and the post.
    std::mutex kilit;
    QObject* alici = nullptr;
};

PostaAdresi::PostaAdresi(std::shared_ptr<Kutu> kutu) : kutu_(std::move(kutu)) {}

// Returns without waiting for delivery. An address without a box, or whose window is gone, drops
// the message silently, so a caller must not count on its arrival or let p1 or p2 own something
// only the receiver frees.
void PostaAdresi::gonder(int kimlik, std::intptr_t p1, std::intptr_t p2) const {
    if (!kutu_) return;
    std::lock_guard<std::mutex> kilit(kutu_->kilit);
    if (kutu_->alici) QCoreApplication::postEvent(kutu_->alici, new PostaOlayi(kimlik, p1, p2));
}

// ---------------------------------------------------------------------------------------
// The widget
// ---------------------------------------------------------------------------------------

class PencereWidget final : public QWidget {
public:
    explicit PencereWidget(Pencere& sahip) : sahip_(sahip) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
        // Without tracking, Qt reports moves only while a button is held, and hovering would go
        // unnoticed.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAcceptDrops(true);
        // update only schedules a paintEvent, so the image appears on a later turn of the event
        // loop.
        tampon->gosterildi = [this] { update(); };
    }

    Pencere::Islev islev;
    std::shared_ptr<Tampon> tampon = std::make_shared<Tampon>();
    std::shared_ptr<PostaAdresi::Kutu> kutu = std::make_shared<PostaAdresi::Kutu>();
    // Set once and never cleared: it silences teslim and lets closeEvent accept the close.
    bool kapaniyor = false;
    bool surukleme_kopya = false;  // the procedure's answer to the drag record being handled

    // Converts Qt's device-independent units to device pixels: 801 at a ratio of 1.25 is 1001.25
    // and gives 1001.
    int piksel(int dip) const { return static_cast<int>(std::lround(dip * devicePixelRatioF())); }

    // The one gate to the procedure. The call is direct, so whatever the procedure changes, such
    // as surukleme_kopya, is visible as soon as this returns.
    void teslim(const Mesaj& m) {
        if (islev && !kapaniyor) islev(sahip_, m);
    }
    void teslim(MesajTuru tur) {
        Mesaj m;
        m.tur = tur;
        teslim(m);
    }

    // Repeated requests merge into one event while olay_yolda_ is set. The low priority lets input
    // already waiting in the queue go first, so a frame shows its effect.
    void gecersiz_kil() {
        kare_isteniyor_ = true;
        if (olay_yolda_) return;
        olay_yolda_ = true;
        QCoreApplication::postEvent(this, new QEvent(KARE_ISTEGI), Qt::LowEventPriority);
    }

    // Draws before returning, unless a frame is already running; then the request is kept for
    // after it. A frame event still in the queue finds kare_isteniyor_ cleared and draws nothing.
    void simdi_ciz() {
        kare_isteniyor_ = true;
        kareyi_calistir();
    }

    void zamanlayici_kur(int kimlik, int ms) {
        // Starting a timer that is already running restarts it with the new interval. It repeats
        // until stopped, and the minimum of 1 ms keeps a zero interval from firing on every turn
        // of the event loop.
        zamanlayicilar_[kimlik].start(std::max(1, ms), Qt::PreciseTimer, this);
    }

    void zamanlayici_durdur(int kimlik) {
        auto it = zamanlayicilar_.find(kimlik);
        // The entry stays in the map, so a procedure may stop its own timer while timerEvent is
        // still delivering it.
        if (it != zamanlayicilar_.end()) it->second.stop();
    }

    void kopya(std::vector<std::u16string> dosyalar) {
        Mesaj m;
        m.tur = MesajTuru::kopya_verisi;
        m.dosyalar = std::move(dosyalar);
        teslim(m);
    }

protected:
    bool event(QEvent* olay) override {
        const QEvent::Type tur = olay->type();
        if (tur == KARE_ISTEGI) {
            // Cleared before the frame runs, so that a request made during the frame can post a
            // new event.
            olay_yolda_ = false;
            if (kare_isteniyor_) kareyi_calistir();
            return true;
        }
        if (tur == POSTA) {
            const auto* p = static_cast<PostaOlayi*>(olay);
            Mesaj m;
            m.tur = MesajTuru::posta;
            m.kimlik = p->kimlik;
            m.p1 = p->p1;
            m.p2 = p->p2;
            teslim(m);
            return true;
        }
        if (tur == KAYIT) {
            teslim(static_cast<KayitOlayi*>(olay)->mesaj);
            return true;
        }
        // Runs before Qt's own handling, so the release record is delivered before the base class
        // acts on the event.
        if (tur == QEvent::WindowDeactivate || tur == QEvent::Hide) yakalamayi_kaybet();
        // Moving to a screen with another scale need not change the window's size, so waiting for
        // resizeEvent could miss it.
        if (tur == QEvent::ScreenChangeInternal || tur == QEvent::Show) dpi_denetle();
        return QWidget::event(olay);
    }

    void mouseMoveEvent(QMouseEvent* olay) override {
        fare_mesaji(MesajTuru::fare_hareket, olay);
    }

    void mousePressEvent(QMouseEvent* olay) override {
        if (olay->button() != Qt::LeftButton) return;
        basili_ = true;
        fare_mesaji(MesajTuru::fare_basildi, olay);
    }

    void mouseDoubleClickEvent(QMouseEvent* olay) override {
        if (olay->button() != Qt::LeftButton) return;
        // Qt sends a double click in place of the second press. Without this the release that
        // follows would be dropped as unmatched.
        basili_ = true;
        fare_mesaji(MesajTuru::fare_cift, olay);
    }

    void mouseReleaseEvent(QMouseEvent* olay) override {
        if (olay->button() != Qt::LeftButton || !basili_) return;  // a lost grab already released
        basili_ = false;
        fare_mesaji(MesajTuru::fare_birakildi, olay);
    }

    void leaveEvent(QEvent*) override {
        teslim(MesajTuru::fare_ayrildi);
    }

    void wheelEvent(QWheelEvent* olay) override {
        Mesaj m;
        m.tur = MesajTuru::tekerlek;
        m.x = static_cast<float>(olay->position().x());
        m.y = static_cast<float>(olay->position().y());
        // In eighths of a degree, 120 for one notch of an ordinary wheel. Purely horizontal
        // scrolling gives 0 here.
        m.tekerlek = olay->angleDelta().y();
        teslim(m);
    }

    void keyPressEvent(QKeyEvent* olay) override {
        const int kod = tus_kodu(olay->key());
        if (kod == 0) return;
        Mesaj m;
        m.tur = MesajTuru::tus;
        m.tus = kod;
        m.ctrl = olay->modifiers().testFlag(Qt::ControlModifier);
        m.shift = olay->modifiers().testFlag(Qt::ShiftModifier);
        m.alt = olay->modifiers().testFlag(Qt::AltModifier);
        teslim(m);
    }

    // Tab is a key of the program, never a focus move between the edits and the window.
    bool focusNextPrevChild(bool) override { return false; }

    void focusOutEvent(QFocusEvent* olay) override {
        // Focus moving to one of our own edit children keeps the grab.
        if (!(QApplication::focusWidget() && isAncestorOf(QApplication::focusWidget())))
            yakalamayi_kaybet();
        QWidget::focusOutEvent(olay);
    }

    void resizeEvent(QResizeEvent*) override {
        // Checked first, so that a change of scale reaches the procedure before the size measured
        // with it.
        dpi_denetle();
        Mesaj m;
        m.tur = MesajTuru::boyut;
        m.genislik = piksel(width());
        m.yukseklik = piksel(height());
        teslim(m);
    }

    void closeEvent(QCloseEvent* olay) override {
        // Only a close begun by the program goes through. One from the user or the desktop is
        // refused and passed on as a request, which the procedure answers by calling
        // Pencere::kapat, or ignores to keep the window open.
        if (kapaniyor) {
            olay->accept();
            return;
        }
        olay->ignore();
        teslim(MesajTuru::kapat_istegi);
    }

    void timerEvent(QTimerEvent* olay) override {
        for (auto& [kimlik, zamanlayici] : zamanlayicilar_) {
            // Qt's timer id is matched back to the program's number. An id not found here belongs
            // to Qt itself and goes to the base class.
            if (zamanlayici.timerId() == olay->timerId()) {
                Mesaj m;
                m.tur = MesajTuru::zamanlayici;
                m.kimlik = kimlik;
                teslim(m);
                return;
            }
        }
        QWidget::timerEvent(olay);
    }

    // Taken in every case, so that a refused drag still gets its moves and its leave; the
    // answer decides the action Qt shows.
    void dragEnterEvent(QDragEnterEvent* olay) override {
        // Only entering and dropping carry the file list. Moves send it empty, so a procedure that
        // needs the names during the drag must keep them from here.
        const bool kopya = surukleme_sor(MesajTuru::surukleme_girdi, yerel_dosyalar(olay->mimeData()));
        olay->setDropAction(kopya ? Qt::CopyAction : Qt::IgnoreAction);
        olay->accept();
    }

    void dragMoveEvent(QDragMoveEvent* olay) override {
        const bool kopya = surukleme_sor(MesajTuru::surukleme_uzerinde, {});
        olay->setDropAction(Qt::CopyAction);
        // Here a refusal is shown by not accepting the event, unlike on entry, where acceptance is
        // unconditional and the action carries the answer.
        olay->setAccepted(kopya);
    }

    void dragLeaveEvent(QDragLeaveEvent*) override {
        teslim(MesajTuru::surukleme_ayrildi);
    }

    void dropEvent(QDropEvent* olay) override {
        Mesaj m;
        m.tur = MesajTuru::birakildi;
        // The list is built afresh, so a file deleted since the drag entered is no longer in it.
        m.surukleneler = yerel_dosyalar(olay->mimeData());
        teslim(m);
        olay->setDropAction(Qt::CopyAction);
        olay->accept();
    }

    // Only shows the last finished frame; frames are drawn in kareyi_calistir.
    void paintEvent(QPaintEvent*) override {
        QPainter ressam(this);
        const QImage& son = tampon->son;
        if (son.isNull()) {
            ressam.fillRect(rect(), Qt::black);
            // No frame exists yet, so black is shown and one is requested. It is posted and not
            // drawn here, because a painter is open on the widget.
            gecersiz_kil();
            return;
        }
        ressam.drawImage(QPointF(0, 0), son);
    }

private:
    bool surukleme_sor(MesajTuru tur, std::vector<std::string> dosyalar) {
        // Reset before each question, so a procedure that gives no answer refuses the drag and the
        // answer to an earlier record cannot linger. surukleme_yaniti therefore counts only when
        // called while the record is being handled.
        surukleme_kopya = false;
        Mesaj m;
        m.tur = tur;
        m.surukleneler = std::move(dosyalar);
        teslim(m);
        return surukleme_kopya;
    }

    void fare_mesaji(MesajTuru tur, QMouseEvent* olay) {
        Mesaj m;
        m.tur = tur;
        m.x = static_cast<float>(olay->position().x());
        m.y = static_cast<float>(olay->position().y());
        m.ctrl = olay->modifiers().testFlag(Qt::ControlModifier);
        m.shift = olay->modifiers().testFlag(Qt::ShiftModifier);
        teslim(m);
    }

    // The grab is gone (focus left, a dialog opened, the window hid): a held button is
    // released, so no widget stays pressed.
    void yakalamayi_kaybet() {
        if (!basili_) return;
        // Cleared before delivery: if the procedure causes another loss of focus, or the real
        // release arrives later, no second release is sent.
        basili_ = false;
        Mesaj m;
        m.tur = MesajTuru::fare_birakildi;
        m.yakalama_kaybi = true;
        // There is no mouse event to take a position from, so the cursor's present place is used;
        // it may lie outside the window.
        const QPointF konum = mapFromGlobal(QCursor::pos().toPointF());
        m.x = static_cast<float>(konum.x());
        m.y = static_cast<float>(konum.y());
        teslim(m);
    }

    void dpi_denetle() {
        const float dpi = static_cast<float>(96.0 * devicePixelRatioF());
        if (dpi == son_dpi_) return;
        // The first reading only sets the baseline and sends nothing. After that a record goes out
        // only on a change, such as 96 to 144 when the ratio goes from 1 to 1.5.
        const bool ilk = son_dpi_ == 0;
        son_dpi_ = dpi;
        if (ilk) return;
        Mesaj m;
        m.tur = MesajTuru::dpi;
        m.dpi = dpi;
        teslim(m);
    }

    // A frame is never started inside another: a request made while one runs (a dialog's
    // event loop inside the frame) runs after it.
    void kareyi_calistir() {
        if (kare_suruyor_) return;  // kare_isteniyor_ stays set
        kare_suruyor_ = true;
        // Cleared before the procedure runs, so that a request made during the frame survives it.
        // If a nested event loop consumes that request's event, the flag is still set afterwards
        // and the last line posts a new one.
        kare_isteniyor_ = false;
        teslim(MesajTuru::ciz);
        kare_suruyor_ = false;
        if (kare_isteniyor_) gecersiz_kil();
    }

    Pencere& sahip_;
    std::map<int, QBasicTimer> zamanlayicilar_;
    bool basili_ = false;
    bool kare_suruyor_ = false;
    bool kare_isteniyor_ = false;
    bool olay_yolda_ = false;
    float son_dpi_ = 0;
};

// ---------------------------------------------------------------------------------------
// Pencere
// ---------------------------------------------------------------------------------------

struct Pencere::Ic {
    // The widget has no parent, so Ic is its sole owner and deletes it.
    explicit Ic(Pencere& sahip) : widget(new PencereWidget(sahip)) {
        widget->kutu->alici = widget;
    }
    ~Ic() {
        {
            // The inner scope releases the lock before the widget is deleted. The widget may hold
            // the last reference to the box, and its mutex must not be destroyed while locked.
            std::lock_guard<std::mutex> kilit(widget->kutu->kilit);
            widget->kutu->alici = nullptr;
        }
        // Set before the deletion, so that events Qt sends while taking the widget down no longer
        // reach a procedure whose Pencere is being destroyed.
        widget->kapaniyor = true;
        delete widget;
    }
    PencereWidget* widget;
};

Pencere::Pencere() : ic_(std::make_unique<Ic>(*this)) {}
Pencere::~Pencere() = default;

void Pencere::islev_ayarla(Islev islev) { ic_->widget->islev = std::move(islev); }

void Pencere::baslik_ayarla(std::u16string_view baslik) {
    // The length is passed explicitly because a string view need not end in a zero. QString makes
    // its own copy, so the view may expire after the call.
    ic_->widget->setWindowTitle(
        QString(reinterpret_cast<const QChar*>(baslik.data()), static_cast<qsizetype>(baslik.size())));
}

void Pencere::boyut_ayarla(float genislik, float yukseklik) {
    // Qt sizes widgets in device-independent units, so the value is rounded but not multiplied by
    // the screen's scale; piksel_genisligi gives the scaled result.
    ic_->widget->resize(static_cast<int>(std::lround(genislik)), static_cast<int>(std::lround(yukseklik)));
}

void Pencere::en_kucuk_boyut_ayarla(float genislik, float yukseklik) {
    ic_->widget->setMinimumSize(static_cast<int>(std::lround(genislik)),
                                static_cast<int>(std::lround(yukseklik)));
}

void Pencere::konum_ayarla(float x, float y) {
    ic_->widget->move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

void Pencere::goster() { ic_->widget->show(); }

int Pencere::piksel_genisligi() const { return ic_->widget->piksel(ic_->widget->width()); }
int Pencere::piksel_yuksekligi() const { return ic_->widget->piksel(ic_->widget->height()); }
float Pencere::dpi() const { return static_cast<float>(96.0 * ic_->widget->devicePixelRatioF()); }
bool Pencere::gorunur() const { return ic_->widget->isVisible(); }

void Pencere::gecersiz_kil() { ic_->widget->gecersiz_kil(); }
void Pencere::simdi_ciz() { ic_->widget->simdi_ciz(); }
Goruntu Pencere::son_kare() const { return resim_goruntusu(ic_->widget->tampon->son); }
void Pencere::aygit_kaybi_benzet() { ic_->widget->tampon->kayip_benzet = true; }

void Pencere::zamanlayici_kur(int kimlik, int ms) { ic_->widget->zamanlayici_kur(kimlik, ms); }
void Pencere::zamanlayici_durdur(int kimlik) { ic_->widget->zamanlayici_durdur(kimlik); }

void Pencere::imlec_ayarla(Imlec imlec) {
    switch (imlec) {
        case Imlec::el: ic_->widget->setCursor(Qt::PointingHandCursor); break;
        case Imlec::tasima: ic_->widget->setCursor(Qt::SizeAllCursor); break;
        case Imlec::yok:
        case Imlec::ok: ic_->widget->setCursor(Qt::ArrowCursor); break;
    }
}

void Pencere::odak_al() {
    // Takes the focus back from an edit child as well. Nothing is done when the widget already has
    // it.
    if (QApplication::focusWidget() != ic_->widget) ic_->widget->setFocus(Qt::MouseFocusReason);
}

// The address shares ownership of the box and not of the widget, so it may be copied to another
// thread and kept after the window is gone.
PostaAdresi Pencere::posta_adresi() const { return PostaAdresi(ic_->widget->kutu); }

void Pencere::kopya_verisi_teslim_et(std::vector<std::u16string> dosyalar) {
    ic_->widget->kopya(std::move(dosyalar));
}

void Pencere::surukleme_yaniti(bool kopya) { ic_->widget->surukleme_kopya = kopya; }

void Pencere::kapat() {
    // Must come before close(), which calls closeEvent at once; with the flag unset the close
    // would be refused and reported as a request.
    ic_->widget->kapaniyor = true;
    ic_->widget->close();
}

QWidget* qt_penceresi(Pencere& pencere) { return pencere.ic().widget; }

// Wraps a record so that it can be queued to the widget and delivered from event(). It is on the
// heap because QCoreApplication::postEvent takes ownership.
QEvent* kayit_olayi(Mesaj mesaj) { return new KayitOlayi(std::move(mesaj)); }

// ---------------------------------------------------------------------------------------
// The window's render target factory, the event loop
// ---------------------------------------------------------------------------------------

namespace {

class PencereGrafigi final : public Grafik {
public:
    explicit PencereGrafigi(Pencere& pencere) : pencere_(pencere) {}
    std::unique_ptr<Hedef> hedef_olustur(float dpi) override {
        // The size is read at each call, so a target made again after a device loss gets the
        // window's present size. The buffer is the one paintEvent shows.
        PencereWidget* w = pencere_.ic().widget;
        return tampon_hedefi(w->tampon, w->piksel(w->width()), w->piksel(w->height()), dpi);
    }

private:
    // Held by reference, so the window must outlive its factory.
    Pencere& pencere_;
};

}  // namespace

std::unique_ptr<Grafik> pencere_grafigi(Pencere& pencere) {
    return std::make_unique<PencereGrafigi>(pencere);
}

bool ctrl_basili() {
    // Asks the window system for the keys held now, whereas a record's ctrl flag tells what was
    // held when its event occurred.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

bool shift_basili() {
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

int olay_dongusu() { return QApplication::exec(); }

// Handles what is pending and returns without waiting for more. Called inside a frame, it cannot
// start another one: kareyi_calistir puts that off until the running frame ends.
void olaylari_isle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

}  // namespace platform
