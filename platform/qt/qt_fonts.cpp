#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace finvista::qt {

namespace {

// DejaVu Sans Mono where it is installed, else the system's fixed-pitch font.
QFont FixedFont(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    if (!QFontInfo(font).fixedPitch())
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

QFont EditorFont() {
    return FixedFont(10);
}

QFont PrinterFont() {
    return FixedFont(12);
}

} // namespace finvista::qt
