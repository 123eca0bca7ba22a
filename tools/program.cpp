/*
 * Joins the application with the commands of the loan, savings, plan and print modules and runs it
 * to its end on whichever backend the caller supplies.
 */
#include "tools/program.h"

#include "app/calc_application.h"
#include "app/main_window.h"
#include "loans/loan_commands.h"
#include "plans/plan_commands.h"
#include "print/print_commands.h"
#include "savings/savings_commands.h"

namespace finvista {

ProgramRun RunProgram(platform::Backend& backend) {
    CalcApplication application(backend, "Finvista", [](MainWindow& mainWindow) {
        InstallLoanCommands(mainWindow);
        InstallSavingsCommands(mainWindow);
        InstallPlanCommands(mainWindow);
        InstallPrintCommands(mainWindow);
    });
    ProgramRun run;
    run.exitCode = application.Run();
    // Asked after Run has returned, while application still exists.
    run.settingsWritten = application.GetMainWindow()->SettingsWritten();
    return run;
}

} // namespace finvista
