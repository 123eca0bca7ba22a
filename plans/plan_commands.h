// Hands the main window the commands of the savings plan and the amortisation schedule (102,205).
#pragma once

namespace finvista {

class MainWindow;

void InstallPlanCommands(MainWindow& mainWindow);

} // namespace finvista
