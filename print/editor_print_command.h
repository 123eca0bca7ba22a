// Menu command 307: the editor's whole text on the printer.
#pragma once

namespace finvista {

class MainWindow;

void PrintEditorCommand(MainWindow& mainWindow);

} // namespace finvista
