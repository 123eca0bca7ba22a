// Hands the main window the commands of the letterhead dialog and the editor printout (305,307).
#pragma once

namespace finvista {

class MainWindow;

void InstallPrintCommands(MainWindow& mainWindow);

} // namespace finvista
