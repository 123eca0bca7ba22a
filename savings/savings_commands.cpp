#include "savings/savings_commands.h"

#include "app/main_window.h"

namespace finvista {

void InstallSavingsCommands(MainWindow& mainWindow) {
    (void)mainWindow;
}

} // namespace finvista
