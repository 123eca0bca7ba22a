// Hands the main window the commands of the savings and investment calculators
// (201,202,203,204,206).
#pragma once

namespace finvista {

class MainWindow;

void InstallSavingsCommands(MainWindow& mainWindow);

} // namespace finvista
