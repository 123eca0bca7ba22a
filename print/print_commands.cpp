/*
 * Connects four menu entries with the functions that carry them out. Installing runs none of them.
 * Each handler holds a reference to the main window, not a copy, so the window has to exist for as
 * long as a handler can be called.
 */
#include "print/print_commands.h"

#include "app/main_window.h"
#include "print/editor_file_commands.h"
#include "print/editor_print_command.h"
#include "print/letterhead_command.h"
#include "resources/menu_commands.h"

namespace finvista {

void InstallPrintCommands(MainWindow& mainWindow) {
    mainWindow.SetCommandHandler(menu::Letterhead,
                                 [&mainWindow] { RunLetterheadCommand(mainWindow); });
    mainWindow.SetCommandHandler(menu::EditorPrint,
                                 [&mainWindow] { PrintEditorCommand(mainWindow); });
    mainWindow.SetCommandHandler(menu::EditorSaveAs,
                                 [&mainWindow] { SaveEditorCommand(mainWindow); });
    mainWindow.SetCommandHandler(menu::EditorOpen,
                                 [&mainWindow] { OpenEditorCommand(mainWindow); });
}

} // namespace finvista
