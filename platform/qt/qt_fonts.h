// The fixed-pitch fonts of the editor and of the printer.
#pragma once

#include <QFont>

namespace finvista::qt {

QFont EditorFont();  // the editor's font, 10 pt: DejaVu Sans Mono where installed
QFont PrinterFont(); // the printer's default font, 10 pt: Inconsolata where installed, 0.4 em wide

} // namespace finvista::qt
