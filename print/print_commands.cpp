#include "print/print_commands.h"

#include "app/main_window.h"
#include "print/editor_print_command.h"
#include "print/letterhead_command.h"

namespace finvista {

void InstallPrintCommands(MainWindow& mainWindow) {
    mainWindow.SetCommandHandler(305, [&mainWindow] { RunLetterheadCommand(mainWindow); });
    mainWindow.SetCommandHandler(307, [&mainWindow] { PrintEditorCommand(mainWindow); });
}

} // namespace finvista
