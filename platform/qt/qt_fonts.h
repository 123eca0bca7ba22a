// The fonts of the Qt backend: the fixed-pitch fonts of the editor and of the printer, and the
// room a caption takes in a title bar.
#pragma once

#include <QFont>

class QWidget;

namespace finvista::qt {

QFont EditorFont();  // the editor's font, 10 pt: DejaVu Sans Mono where installed
QFont PrinterFont(); // the printer's default font, 10 pt: Inconsolata where installed, 0.4 em wide

// The width a window needs for its whole caption in the title bar: the caption in the bold face
// window managers use, and room for the window icon and three title buttons.
int CaptionWidth(const QWidget& window);

} // namespace finvista::qt
