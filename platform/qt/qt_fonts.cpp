#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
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
    // The printed plans stand in fixed columns 200 device units apart, and an 8-character figure
    // must fit between two of them at 300 dpi: Inconsolata's half-em advance gives 25 units a
    // character at 12 pt, where most fixed-pitch fonts take 30.
    return FixedFont({QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono")}, 12);
}

} // namespace finvista::qt
