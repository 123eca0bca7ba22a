// Hands the main window the commands of the loan calculators: effective rate, building-society
// loan, instalment credit and its rebate.
#pragma once

namespace finvista {

class MainWindow;

void InstallLoanCommands(MainWindow& mainWindow);

} // namespace finvista
