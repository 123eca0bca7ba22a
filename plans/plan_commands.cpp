#include "plans/plan_commands.h"

#include "app/main_window.h"

namespace finvista {

void InstallPlanCommands(MainWindow& mainWindow) {
    (void)mainWindow;
}

} // namespace finvista
