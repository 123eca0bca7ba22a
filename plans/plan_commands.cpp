#include "plans/plan_commands.h"

#include "app/main_window.h"
#include "plans/last_plan.h"
#include "plans/plan_chart_command.h"
#include "plans/repayment_plan_command.h"
#include "plans/savings_plan_command.h"
#include "resources/menu_commands.h"

#include <memory>

namespace finvista {

void InstallPlanCommands(MainWindow& mainWindow) {
    // Each command lives as long as its handler, and so do the inputs it remembers; the copies
    // of a handler that the window calls share the one command. The last plan lives as long as
    // the last handler that holds it.
    auto lastPlan = std::make_shared<LastPlan>();
    auto repaymentPlan = std::make_shared<RepaymentPlanCommand>(*lastPlan);
    mainWindow.SetCommandHandler(menu::RepaymentPlan, [&mainWindow, repaymentPlan, lastPlan] {
        repaymentPlan->Run(mainWindow);
    });
    auto savingsPlan = std::make_shared<SavingsPlanCommand>(*lastPlan);
    mainWindow.SetCommandHandler(
        menu::SavingsPlan, [&mainWindow, savingsPlan, lastPlan] { savingsPlan->Run(mainWindow); });
    mainWindow.SetCommandHandler(menu::PlanChart,
                                 [&mainWindow, lastPlan] { ShowPlanChart(mainWindow, *lastPlan); });
}

} // namespace finvista
