// Hands the main window the commands of the loan calculators (101,105,106,107).
#pragma once

namespace finvista {

class MainWindow;

void InstallLoanCommands(MainWindow& mainWindow);

} // namespace finvista
