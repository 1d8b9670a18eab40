// Text formats and layouts over QFont and QTextLayout.
#include "platform/pencere/yazi.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "platform/pencere/qt_cizim.h"

namespace platform {
namespace {

constexpr float PAY = 0.01f;  // measuring noise below which text still fits its box
constexpr char16_t UC_NOKTA = u'\u2026';

// QString copies the characters and takes the length from the view, so the text needs no
// terminating null and the result outlives it.
QString qmetin(std::u16string_view metin) {
    return QString(reinterpret_cast<const QChar*>(metin.data()), static_cast<qsizetype>(metin.size()));
}

// Qt's weight matching can pick a neighbouring style of a family shipped as many static
// files; the style whose own weight is the one asked for is named explicitly.
QString tam_stil(const QString& aile, int kalinlik) {
    // Upright styles only. When none has exactly this weight, say 450 in a family with 400 and
    // 500, the result is empty and bicim_olustur leaves the match to setWeight.
    const QStringList stiller = QFontDatabase::styles(aile);
    for (const QString& stil : stiller) {
        if (QFontDatabase::italic(aile, stil)) continue;
        if (QFontDatabase::weight(aile, stil) == kalinlik) return stil;
    }
    return {};
}

class QtYaziBicimi final : public YaziBicimi {
public:
    // The font is bound to the measuring image, not the screen, so its point size resolves at 96
    // dpi. Alignment 0 is left, 1 centred, and any other value right, negative ones included.
    QtYaziBicimi(QFont yazi_tipi, int hiza, bool sar)
        : yazi_tipi_(std::move(yazi_tipi), &olcu_aygiti()), hiza_(hiza), sar_(sar) {
        Qt::Alignment yatay = Qt::AlignLeft;
        if (hiza_ == 1) {
            yatay = Qt::AlignHCenter;
        } else if (hiza_ != 0) {
            yatay = Qt::AlignRight;
        }
        secenek_.setAlignment(yatay);
        secenek_.setWrapMode(sar_ ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
        secenek_.setUseDesignMetrics(true);
        // Makes naturalTextWidth count spaces at the end of a line.
        secenek_.setFlags(QTextOption::IncludeTrailingSpaces);
    }

    // Lays the text out once to measure it, and a second time only if an unwrapped line had to be
    // shortened. With w = 100 a width of 100.005 is kept and 100.02 is trimmed. The height h only
    // travels with the result; lines beyond it are cut off by the clip in yazi_ciz.
    std::unique_ptr<YaziDuzeni> duzen(const QString& metin, float w, float h) const {
        QTextLayout duzen(metin, yazi_tipi_, &olcu_aygiti());
        bool kisaltildi = false;
        float genislik = 0, yukseklik = 0;
        int satirlar = yerlestir(duzen, w, genislik, yukseklik);
        if (!sar_ && genislik > w + PAY) {
            // kisalt reads the lines of the first pass, so it has to run before setText replaces
            // the text; the new text then needs its own pass.
            duzen.setText(kisalt(duzen, w));
            satirlar = yerlestir(duzen, w, genislik, yukseklik);
            kisaltildi = true;
        }
        const QList<QGlyphRun> qparcalar = duzen.glyphRuns();
        // The QTextLayout ends with this call; the glyph runs are what yazi_ciz draws later.
        auto parcalar = std::make_shared<const std::vector<QGlyphRun>>(qparcalar.begin(), qparcalar.end());
        return std::make_unique<QtYaziDuzeni>(
            std::move(parcalar), YaziOlcusu{genislik, yukseklik, satirlar, kisaltildi}, w, h);
    }

private:
    // Stacks the lines from y = 0 and reports the widest line and the total height: three lines of
    // 16 sit at 0, 16 and 32 and give 48.
    int yerlestir(QTextLayout& duzen, float w, float& genislik, float& yukseklik) const {
        duzen.setTextOption(secenek_);
        duzen.beginLayout();
        qreal y = 0, en_genis = 0;
        int satirlar = 0;
        for (QTextLine satir = duzen.createLine(); satir.isValid(); satir = duzen.createLine()) {
            // The width comes first: it is what breaks the line, and the height and natural width
            // read below depend on it.
            satir.setLineWidth(w);
            satir.setPosition(QPointF(0, y));
            y += satir.height();
            en_genis = std::max(en_genis, satir.naturalTextWidth());
            ++satirlar;
        }
        duzen.endLayout();
        genislik = static_cast<float>(en_genis);
        yukseklik = static_cast<float>(y);
        return satirlar;
    }

    // The longest start of the text that fits in w together with an ellipsis, at a
    // character boundary.
    QString kisalt(const QTextLayout& duzen, float w) const {
        const QString metin = duzen.text();
        const QTextLine satir = duzen.lineAt(0);
        const qreal uc = QFontMetricsF(yazi_tipi_, &olcu_aygiti()).horizontalAdvance(QChar(UC_NOKTA));
        const qreal sinir = w - uc;
        // No room for any character beside the ellipsis: it stands alone, even if wider than the
        // box.
        if (sinir <= 0) return QString(QChar(UC_NOKTA));
        // With sinir = 90 and boundaries at 85 and 93 this picks 93, and the loop goes back to 85.
        // Subtracting cursorToX(0) measures from the start of the text whatever the alignment.
        int konum = satir.xToCursor(sinir, QTextLine::CursorBetweenCharacters);
        // xToCursor picks the nearer boundary; step back until the start fits.
        while (konum > 0 && satir.cursorToX(konum) - satir.cursorToX(0) > sinir) {
            // Moves by whole cursor positions, so a surrogate pair is not split.
            konum = duzen.previousCursorPosition(konum);
        }
        return metin.left(konum) + QChar(UC_NOKTA);
    }

    QFont yazi_tipi_;
    int hiza_;
    bool sar_;
    QTextOption secenek_;
};

class QtYaziFabrikasi final : public YaziFabrikasi {
public:
    bool aile_var(std::u16string_view aile) override {
        return QFontDatabase::hasFamily(qmetin(aile));
    }

    std::unique_ptr<YaziBicimi> bicim_olustur(const YaziAyari& ayar) override {
        // Written as a negation so that NaN is refused along with zero and negative sizes.
        if (!(ayar.boyut > 0)) return nullptr;
        const QString aile = qmetin(ayar.aile);
        QFont yazi_tipi(aile);
        // A size of 16 becomes 12 points, which is 16 pixels again at 96 dpi.
        yazi_tipi.setPointSizeF(ayar.boyut * 72.0 / 96.0);  // DIPs on the 96-dpi device
        yazi_tipi.setWeight(static_cast<QFont::Weight>(std::clamp(ayar.kalinlik, 1, 1000)));
        yazi_tipi.setHintingPreference(QFont::PreferNoHinting);
        yazi_tipi.setStyleStrategy(QFont::PreferAntialias);
        const QString stil = tam_stil(aile, ayar.kalinlik);
        if (!stil.isEmpty()) yazi_tipi.setStyleName(stil);
        return std::make_unique<QtYaziBicimi>(yazi_tipi, ayar.hiza, ayar.sar);
    }

    std::unique_ptr<YaziDuzeni> duzen_olustur(const YaziBicimi& bicim, std::u16string_view metin,
                                              float genislik, float yukseklik) override {
        // Checks the type, not the instance: the factory has no state, so a format from another
        // QtYaziFabrikasi works too.
        const auto* qt = dynamic_cast<const QtYaziBicimi*>(&bicim);
        if (!qt) return nullptr;
        return qt->duzen(qmetin(metin), std::max(1.0f, genislik), std::max(1.0f, yukseklik));
    }
};

}  // namespace

std::unique_ptr<YaziFabrikasi> qt_yazi_fabrikasi() { return std::make_unique<QtYaziFabrikasi>(); }

}  // namespace platform
