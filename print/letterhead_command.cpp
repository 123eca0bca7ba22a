/*
 * Runs the letterhead dialog in rounds: edit, hand the texts to the main window, offer a test
 * page, ask whether it came out right. The rounds end when the dialog is left without OK, the test
 * print is declined or the page is approved. The dialog and the copy it edits live outside the
 * loop and serve all rounds.
 */
#include "print/letterhead_command.h"

#include "app/main_window.h"
#include "app/plan_dialog.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "print/test_printout.h"

#include <optional>

namespace finvista {

namespace {

constexpr int LetterheadTemplate = 305;
constexpr int HelpButton = 998;
constexpr std::uint32_t HelpContext = 305;
constexpr int SenderLimit = 50;
constexpr int LayoutLimit = 18;

} // namespace

void RunLetterheadCommand(MainWindow& mainWindow) {
    // The dialog edits a copy; the main window takes it only when the dialog is confirmed.
    LetterheadInput input = mainWindow.Settings().input;

    PlanDialog dialog(mainWindow, LetterheadTemplate, HelpButton, HelpContext);
    // The dialog is given pointers into input, so input is declared before it and is destroyed
    // after it.
    const std::pair<int, std::string*> senderFields[] = {
        {201, &input.senderLine1}, {202, &input.senderLine2}, {203, &input.senderLine3}};
    for (const auto& [id, text] : senderFields) {
        dialog.SetTextLimit(id, SenderLimit);
        dialog.BindText(id, text);
    }
    dialog.BindCheck(204, &input.closingLine);
    const std::pair<int, std::string*> layoutFields[] = {{205, &input.topMargin},
                                                         {206, &input.gapAfterLetterhead},
                                                         {207, &input.leftMargin},
                                                         {208, &input.lineGap},
                                                         {209, &input.bottomMargin}};
    for (const auto& [id, text] : layoutFields) {
        dialog.AddNumberField(id, FieldKind::Count, LayoutLimit);
        dialog.BindText(id, text);
    }

    // Created for the first test page and kept for later rounds; if the user declines at once, no
    // printer is constructed.
    std::optional<platform::Printer> printer;
    while (dialog.RunModal() == platform::IdOk) {
        if (!mainWindow.ChangeLetterhead(input))
            mainWindow.MessageBox("Fehler bei Datenübernahme", "Lesefehler", platform::MbOk);
        if (mainWindow.MessageBox("Probedruck?", "Druckertest", platform::MbYesNoQuestion) !=
            platform::IdYes)
            break;
        if (!printer)
            printer.emplace(mainWindow.GetBackend());
        {
            // Built from the main window's record, not from the texts in input, so
            // ChangeLetterhead has to run first.
            TestPrintout printout(mainWindow.CurrentLetterhead(), mainWindow.CurrentPresentation());
            printer->Print(&mainWindow, printout);
        }
        if (mainWindow.MessageBox("Druck in Ordnung?", "Probedruck", platform::MbYesNoQuestion) ==
            platform::IdYes)
            break;
    }
}

} // namespace finvista
