#include "platform/pencere/satir_duzenleyici.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>

#include "platform/pencere/qt_pencere.h"

namespace platform {

namespace {

QColor renk(std::uint32_t rgb) {
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
}

QString qmetin(std::u16string_view metin) {
    return QString(reinterpret_cast<const QChar*>(metin.data()), qsizetype(metin.size()));
}

// Keeps every key it is given: the window's shortcuts and focus chain never see them.
class Duzenleyici : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::function<void(std::uint32_t)>* tus = nullptr;  // the owner's, null once it is gone

protected:
    bool event(QEvent* olay) override {
        if (olay->type() == QEvent::ShortcutOverride) {
            olay->accept();  // the key comes to keyPressEvent instead of a shortcut
            return true;
        }
        return QLineEdit::event(olay);
    }

    void keyPressEvent(QKeyEvent* olay) override {
        const bool enter = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
        const bool escape = olay->key() == Qt::Key_Escape;
        if (!enter) QLineEdit::keyPressEvent(olay);
        olay->accept();
        if ((enter || escape) && tus && *tus) {
            // A copy: the call may run a frame that destroys this edit's owner.
            const auto bildir = *tus;
            bildir(enter ? 0x0D : 0x1B);
        }
    }

    void keyReleaseEvent(QKeyEvent* olay) override {
        QLineEdit::keyReleaseEvent(olay);
        olay->accept();
    }

    bool focusNextPrevChild(bool) override { return false; }
};

}  // namespace

struct SatirDuzenleyici::Ic {
    QPointer<Duzenleyici> edit;  // a child of the window, which may be gone first
    std::uint32_t renkler[3] = {0xffffffff, 0xffffffff, 0xffffffff};  // none applied yet
};

SatirDuzenleyici::SatirDuzenleyici(Pencere& pencere, std::u16string_view metin)
    : ic_(std::make_unique<Ic>()) {
    auto* edit = new Duzenleyici(qmetin(metin), qt_penceresi(pencere));
    ic_->edit = edit;
    edit->tus = &tus;
    edit->setFrame(false);
    edit->setFocusPolicy(Qt::ClickFocus);
    edit->setMaxLength(32767);  // the system edit control's default limit
    edit->setGeometry(0, 0, 10, 10);
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] {
        if (yazildi) {
            const auto bildir = yazildi;
            bildir();
        }
    });
    edit->show();
}

SatirDuzenleyici::~SatirDuzenleyici() {
    Duzenleyici* edit = ic_->edit;
    if (!edit) return;
    edit->tus = nullptr;
    QObject::disconnect(edit, &QLineEdit::textEdited, edit, nullptr);
    // The window takes the keys again, as it does after a click outside the edit.
    if (edit->hasFocus() && edit->parentWidget()) edit->parentWidget()->setFocus();
    edit->hide();
    // Later: this may run inside one of the edit's own event handlers.
    edit->deleteLater();
}

void SatirDuzenleyici::yerlestir(int x, int y, int genislik, int yukseklik) {
    const qreal oran = ic_->edit->devicePixelRatioF();
    ic_->edit->setGeometry(qRound(x / oran), qRound(y / oran), qRound(genislik / oran),
                           qRound(yukseklik / oran));
}

void SatirDuzenleyici::yazi_tipi_ayarla(const EditYaziTipi& yazi_tipi) {
    QFont font(qmetin(yazi_tipi.aile));
    const qreal oran = ic_->edit->devicePixelRatioF();
    font.setPointSizeF(yazi_tipi.piksel / oran * 72.0 / ic_->edit->logicalDpiY());
    font.setWeight(QFont::Normal);
    ic_->edit->setFont(font);
}

void SatirDuzenleyici::yer_tutucu_ayarla(std::u16string_view metin) {
    ic_->edit->setPlaceholderText(qmetin(metin));
}

void SatirDuzenleyici::renkleri_ayarla(std::uint32_t yazi, std::uint32_t zemin,
                                       std::uint32_t yer_tutucu) {
    auto& r = ic_->renkler;
    if (r[0] == yazi && r[1] == zemin && r[2] == yer_tutucu) return;
    r[0] = yazi;
    r[1] = zemin;
    r[2] = yer_tutucu;
    QPalette palet = ic_->edit->palette();
    palet.setColor(QPalette::Text, renk(yazi));
    palet.setColor(QPalette::Base, renk(zemin));
    palet.setColor(QPalette::PlaceholderText, renk(yer_tutucu));
    ic_->edit->setPalette(palet);
}

std::u16string SatirDuzenleyici::metin() const {
    const QString metin = ic_->edit->text();
    return std::u16string(reinterpret_cast<const char16_t*>(metin.utf16()),
                          std::size_t(metin.size()));
}

void SatirDuzenleyici::metin_ayarla(std::u16string_view metin) {
    ic_->edit->setText(qmetin(metin));
}

bool SatirDuzenleyici::odakta() const { return ic_->edit->hasFocus(); }

}  // namespace platform
