#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QStringList>

namespace finvista::qt {

namespace {

// The first installed fixed-pitch font of families, else the system's fixed-pitch font.
QFont FixedFont(const QStringList& families, int pointSize) {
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
    return font;
}

} // namespace

QFont EditorFont() {
    return FixedFont({QStringLiteral("DejaVu Sans Mono")}, 10);
}

QFont PrinterFont() {
    // The printed plans stand in fixed right-aligned columns 200 device units apart, and a
    // 9-character total or a 10-character heading must stand clear of its neighbour at 300 dpi,
    // where 12 pt is 50 units: that takes characters of 20 units, 0.4 em. Inconsolata is 0.5 em
    // wide (most fixed-pitch fonts are 0.6 em), so the font is narrowed to what gives 0.4 em.
    QFont font = FixedFont({QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono")}, 12);
    QFont probe(font);
    probe.setPixelSize(1000);
    const qreal advance = QFontMetricsF(probe).horizontalAdvance(QLatin1Char('0'));
    if (advance > 400)
        font.setStretch(qRound(100 * 400 / advance));
    return font;
}

} // namespace finvista::qt
