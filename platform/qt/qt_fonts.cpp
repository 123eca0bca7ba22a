#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <QStyle>
#include <QWidget>

namespace finvista::qt {

namespace {

// The printed plans stand in right-aligned columns at fixed device positions: 125, 200, 200 and
// 210 units apart, at the printer's 300 dpi. The widest texts they hold are a figure of 11
// characters in the 210 units before the balance and "**Summen**" beside a figure of 9, and the
// instalment-credit page puts 26 characters of text and an amount of 11 within 700 units. A
// character of 16 2/3 units (10 pt, 0.4 em) leaves more than a character and a half of white
// space between the closest neighbours. Inconsolata is 0.5 em wide, most fixed-pitch fonts 0.6 em,
// so the font is narrowed to the advance.
constexpr int PrinterPointSize = 10;
constexpr qreal PrinterAdvance = 0.4; // em

// The first installed fixed-pitch font of families, else the system's fixed-pitch font; with an
// advance (in em) given, narrowed to it where the font is wider.
QFont FixedFont(const QStringList& families, int pointSize, qreal advance = 0) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    for (const QString& family : families) {
        if (!QFontDatabase::hasFamily(family) || !QFontDatabase::isFixedPitch(family))
            continue;
        font = QFont(family);
        break;
    }
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(pointSize);
    if (advance > 0) {
        QFont probe(font);
        probe.setPixelSize(1000);
        const qreal width = QFontMetricsF(probe).horizontalAdvance(QLatin1Char('0'));
        if (width > 1000 * advance)
            font.setStretch(qRound(100 * 1000 * advance / width));
    }
    return font;
}

} // namespace

QFont EditorFont() {
    return FixedFont({QStringLiteral("DejaVu Sans Mono")}, 10);
}

int CaptionWidth(const QWidget& window) {
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const int titleBar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) + 4 * titleBar + 16;
}

QFont PrinterFont() {
    return FixedFont({QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono")},
                     PrinterPointSize, PrinterAdvance);
}

} // namespace finvista::qt
