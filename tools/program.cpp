/*
 * Assembles a run of the program: the environment or the caller supplies the start context, the
 * application combines it with the backend and the command installers, and the outcome is returned
 * as a ProgramRun.
 */
#include "tools/program.h"

#include "app/calc_application.h"
#include "app/main_window.h"
#include "calculators/calculator_list.h"
#include "plans/plan_commands.h"
#include "print/print_commands.h"

#include <cstdlib>
#include <ctime>
#include <utility>

namespace finvista {

StartContext ContextFromEnvironment() {
    StartContext context;
    context.optionsPath = OptionsFilePath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    context.today = TodayFrom(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr));
    return context;
}

ProgramRun RunProgram(platform::Backend& backend) {
    return RunProgram(backend, ContextFromEnvironment());
}

ProgramRun RunProgram(platform::Backend& backend, StartContext context) {
    CalcApplication application(
        backend, "Finvista",
        [](MainWindow& mainWindow) {
            InstallCalculatorCommands(mainWindow);
            InstallPlanCommands(mainWindow);
            InstallPrintCommands(mainWindow);
        },
        std::move(context));
    ProgramRun run;
    run.exitCode = application.Run();
    // Read only after Run has returned, because the settings file is written at the end of the
    // run, and while application still exists to be asked for its window.
    run.settingsWritten = application.GetMainWindow()->SettingsWritten();
    return run;
}

} // namespace finvista
