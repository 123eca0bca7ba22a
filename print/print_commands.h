// Hands the main window the commands of the letterhead dialog, the editor printout and the
// editor's text as a file (305, 307, 308, 311).
#pragma once

namespace finvista {

class MainWindow;

void InstallPrintCommands(MainWindow& mainWindow);

} // namespace finvista
