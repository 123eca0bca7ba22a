// The pattern every calculator dialog follows: numeric fields from a table, radio states at
// set-up, "Ergebnis", the print button, "&Hilfe" and "Abbruch".
#pragma once

#include "app/field_table.h"
#include "app/letterhead.h"
#include "core/numbers.h"
#include "platform/dialog.h"
#include "platform/printer.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>

namespace finvista {

namespace platform {
class Printout;
}

// What distinguishes one calculator's dialog from another in the shared pattern.
struct CalcDialogLayout {
    int templateId = 0;
    std::span<const FieldEntry> fields;
    std::span<const RadioEntry> radios;
    int printButton = 0;
    int helpButton = 0;
    std::uint32_t helpContext = 0;
    const char* resultCaption = ""; // caption of the result box
};

// Every edit field holds at most 19 characters (20 bytes with the terminator).
inline constexpr int CalcFieldTextLimit = 20;

// The unreadable-input message of the loan calculators.
inline constexpr char LoanUnreadableText[] = "Die Eingaben konnten nicht richtig gelesen werden!";
inline constexpr char LoanUnreadableCaption[] = "SCHWERER FEHLER";
inline constexpr char InputErrorCaption[] = "Eingabefehler";
inline constexpr char CorrectionCaption[] = "Berichtigung Eingabe";

// No figure can be given for the input: says what is wrong and what to change (caption
// "Eingabefehler", exclamation icon); nothing is shown or printed after it.
void ReportNoFigure(platform::Window& dialog, const std::string& text);

// A calculator dialog: button 1 (also Enter) runs ShowResult, the print button PrintResult,
// the help button ShowHelp; button 2, Escape and the close box cancel. Each calculator reads
// and checks its fields in its own order in ReadInputs.
class CalcDialog : public platform::Dialog {
public:
    // parent: the main window; letterhead: the settings' record, copied here.
    CalcDialog(platform::Window& parent, const Letterhead& letterhead,
               const CalcDialogLayout& layout);

    // Reads every field anew, checks and computes; true when the result values are valid.
    // Messages about the input are shown on the way.
    virtual bool ReadInputs() = 0;

protected:
    void SetupWindow() override;

    // Runs ReadInputs and shows the result box.
    virtual void ShowResult();
    // Runs ReadInputs and prints the calculator's one-page printout.
    virtual void PrintResult();
    void ShowHelp();

    // The result box's lines joined by line feeds; valid after a successful ReadInputs.
    virtual std::string ResultText() const = 0;
    // The printout of the figures of the last successful ReadInputs.
    virtual std::unique_ptr<platform::Printout> CreatePrintout() const = 0;
    // The topic the help button shows.
    virtual std::uint32_t HelpTopic() const { return layout.helpContext; }
    // The result box; the instalment credit uses the system's own message box instead.
    virtual void ShowResultBox(const std::string& text);

    // Field reading: the text as the pattern reads it, at most 19 characters.
    std::string FieldText(int id) const;
    // ParseReal of the field; a failure clears ok and gives 0.
    Real ReadReal(int id, bool& ok) const;
    // ParseInteger of the field; a failure clears ok and gives 0.
    std::int16_t ReadInteger(int id, bool& ok) const;
    // The period code of radio buttons queried in the order monthly, quarterly, half-yearly
    // and, where the calculator reads it, yearly: it starts as yearly and the last checked
    // button wins.
    PeriodMonths ReadPeriod(std::initializer_list<int> ids) const;

    const Letterhead& LetterheadCopy() const { return letterhead; }

private:
    CalcDialogLayout layout;
    Letterhead letterhead;
    platform::Printer printer;
};

// A calculator dialog whose last successful ReadInputs leaves its inputs and results in
// Figures, which its result box shows and PrintoutType prints on one page under the dialog's
// letterhead copy.
template <typename Figures, typename PrintoutType> class FiguresDialog : public CalcDialog {
public:
    using CalcDialog::CalcDialog;

protected:
    std::unique_ptr<platform::Printout> CreatePrintout() const override {
        return std::make_unique<PrintoutType>(figures, LetterheadCopy());
    }

    Figures figures;
};

} // namespace finvista
