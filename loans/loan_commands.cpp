#include "loans/loan_commands.h"

#include "app/main_window.h"

namespace finvista {

void InstallLoanCommands(MainWindow& mainWindow) {
    (void)mainWindow;
}

} // namespace finvista
