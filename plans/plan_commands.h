// Hands the main window the commands of the savings plan and the amortisation schedule
// (menu::RepaymentPlan, menu::SavingsPlan) and the last plan as CSV (menu::PlanSaveCsv).
#pragma once

namespace finvista {

class MainWindow;

void InstallPlanCommands(MainWindow& mainWindow);

} // namespace finvista
