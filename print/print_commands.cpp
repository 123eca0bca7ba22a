#include "print/print_commands.h"

#include "app/main_window.h"

namespace finvista {

void InstallPrintCommands(MainWindow& mainWindow) {
    (void)mainWindow;
}

} // namespace finvista
