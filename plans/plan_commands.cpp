#include "plans/plan_commands.h"

#include "app/main_window.h"
#include "plans/repayment_plan_command.h"
#include "plans/savings_plan_command.h"

namespace finvista {

void InstallPlanCommands(MainWindow& mainWindow) {
    mainWindow.SetCommandHandler(102, [&mainWindow] { RunRepaymentPlanCommand(mainWindow); });
    mainWindow.SetCommandHandler(205, [&mainWindow] { RunSavingsPlanCommand(mainWindow); });
}

} // namespace finvista
