/*
 * Prints the editor's text with the window's current letterhead and presentation; printer and
 * printout live only for the duration of the call.
 */
#include "print/editor_print_command.h"

#include "app/main_window.h"
#include "platform/printer.h"
#include "print/editor_printout.h"

namespace finvista {

void PrintEditorCommand(MainWindow& mainWindow) {
    platform::Printer printer(mainWindow.GetBackend());
    EditorPrintout printout(mainWindow.EditorControl(), mainWindow.CurrentLetterhead(),
                            mainWindow.CurrentPresentation());
    printer.Print(&mainWindow, printout);
}

} // namespace finvista
