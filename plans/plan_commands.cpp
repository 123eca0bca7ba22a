#include "plans/plan_commands.h"

#include "app/main_window.h"
#include "plans/repayment_plan_command.h"
#include "plans/savings_plan_command.h"
#include "resources/menu_commands.h"

#include <memory>

namespace finvista {

void InstallPlanCommands(MainWindow& mainWindow) {
    // Each command lives as long as its handler, and so do the inputs it remembers; the copies
    // of a handler that the window calls share the one command.
    auto repaymentPlan = std::make_shared<RepaymentPlanCommand>();
    mainWindow.SetCommandHandler(menu::RepaymentPlan,
                                 [&mainWindow, repaymentPlan] { repaymentPlan->Run(mainWindow); });
    auto savingsPlan = std::make_shared<SavingsPlanCommand>();
    mainWindow.SetCommandHandler(menu::SavingsPlan,
                                 [&mainWindow, savingsPlan] { savingsPlan->Run(mainWindow); });
}

} // namespace finvista
