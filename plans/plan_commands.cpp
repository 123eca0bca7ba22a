#include "plans/plan_commands.h"

#include "app/main_window.h"
#include "plans/plan_chart_command.h"
#include "plans/plan_csv_command.h"
#include "plans/plan_table.h"
#include "plans/repayment_plan_command.h"
#include "plans/savings_plan_command.h"
#include "resources/menu_commands.h"

#include <memory>
#include <optional>

namespace finvista {

void InstallPlanCommands(MainWindow& mainWindow) {
    // The last plan made in this run, into the editor or onto paper, for the CSV file and the
    // chart.
    auto lastPlan = std::make_shared<std::optional<PlanTable>>();
    auto remember = [lastPlan](const PlanTable& plan) { *lastPlan = plan; };
    // Each command lives as long as its handler, and so do the inputs it remembers; the copies
    // of a handler that the window calls share the one command.
    auto repaymentPlan = std::make_shared<RepaymentPlanCommand>(remember);
    mainWindow.SetCommandHandler(menu::RepaymentPlan,
                                 [&mainWindow, repaymentPlan] { repaymentPlan->Run(mainWindow); });
    auto savingsPlan = std::make_shared<SavingsPlanCommand>(remember);
    mainWindow.SetCommandHandler(menu::SavingsPlan,
                                 [&mainWindow, savingsPlan] { savingsPlan->Run(mainWindow); });
    mainWindow.SetCommandHandler(
        menu::PlanSaveCsv, [&mainWindow, lastPlan] { SavePlanCsvCommand(mainWindow, *lastPlan); });
    mainWindow.SetCommandHandler(menu::PlanChart,
                                 [&mainWindow, lastPlan] { ShowPlanChart(mainWindow, *lastPlan); });
}

} // namespace finvista
