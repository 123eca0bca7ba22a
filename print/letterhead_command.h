// Menu command 305: the letterhead dialog, its conversion into the letterhead
// record and the test page.
#pragma once

namespace finvista {

class MainWindow;

// Edits the settings' letterhead input in dialog 305. On OK the main window takes
// the texts (ChangeLetterhead: converted and marked for saving), and a test page
// is offered; when the user finds the test page wanting, the dialog opens again
// with the values just confirmed.
void RunLetterheadCommand(MainWindow& mainWindow);

} // namespace finvista
