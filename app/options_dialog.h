// Menu command 310: the "Einstellungen" dialog, built from the option table.
#pragma once

#include "app/options.h"
#include "platform/dialog.h"
#include "platform/dialog_template.h"

namespace finvista {

class MainWindow;

inline constexpr int OptionsTemplateId = 310;
inline constexpr int OptionsHelpButton = 121;
inline constexpr int OptionsHelpContext = 310;
// Most characters a text option's field takes.
inline constexpr int OptionTextCharacters = 80;

// The dialog's template: one frame per group of the table ("Anzeige", "Druck"), in it a row of
// radio buttons after its label for a choice, a check box for a flag, a label and an edit field
// for a text; then "OK", "Abbruch" and "&Hilfe". Control numbers are the table's.
platform::DialogTemplate OptionsTemplate();

// The dialog on a set of options: the controls show them when it opens, and "OK" takes the
// controls' state into them before it closes the dialog; "Abbruch" leaves them as they were.
class OptionsDialog : public platform::Dialog {
public:
    OptionsDialog(platform::Window& parent, Options options);
    const Options& Result() const { return options; }

protected:
    void SetupWindow() override;

private:
    void TakeControls();

    Options options;
};

// Runs the dialog on the main window's options; when it is confirmed with OK the main window
// takes them (written to the options file, applied at once).
void RunOptionsCommand(MainWindow& mainWindow);

} // namespace finvista
