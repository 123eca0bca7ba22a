// Hands the main window the commands of the savings plan and the amortisation schedule
// (menu::RepaymentPlan, menu::SavingsPlan), the last plan as CSV (menu::PlanSaveCsv) and the
// chart of the last plan (menu::PlanChart).
#pragma once

namespace finvista {

class MainWindow;

void InstallPlanCommands(MainWindow& mainWindow);

} // namespace finvista
