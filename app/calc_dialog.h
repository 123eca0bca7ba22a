// The pattern every calculator dialog follows: numeric fields from a table, radio states at
// set-up, "Ergebnis", the print button, "&Hilfe" and "Abbruch".
#pragma once

#include "app/field_table.h"
#include "app/input_checks.h"
#include "app/letterhead.h"
#include "core/numbers.h"
#include "core/outcome.h"
#include "core/presentation.h"
#include "platform/dialog.h"
#include "platform/printer.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace finvista {

namespace platform {
class Printout;
}

// What distinguishes one calculator's dialog from another in the shared pattern.
struct CalcDialogLayout {
    int templateId = 0;
    std::span<const RadioEntry> radios;
    int printButton = 0;
    int helpButton = 0;
    std::uint32_t helpContext = 0;
    const char* resultCaption = ""; // caption of the result box
    // The result box is the system's own message box in the place of the program's usual one.
    bool systemResultBox = false;
};

// Every edit field holds at most 19 characters (20 bytes with the terminator).
inline constexpr int CalcFieldTextLimit = 20;

// A calculator dialog: button 1 (also Enter) runs ShowResult, the print button PrintResult,
// the help button ShowHelp; button 2, Escape and the close box cancel. Each calculator reads
// and checks its fields in its own order in ReadInputs.
class CalcDialog : public platform::Dialog {
public:
    // parent: the main window; letterhead: the settings' record, copied here; presentation: how
    // labels, fields, results and pages show their figures, copied here.
    CalcDialog(platform::Window& parent, const Letterhead& letterhead,
               const Presentation& presentation, const CalcDialogLayout& layout);

    // Reads every field anew, checks and computes; true when the result values are valid.
    // Messages about the input are shown on the way.
    virtual bool ReadInputs() = 0;

    // Field reading: the text as the pattern reads it, at most 19 characters.
    std::string FieldText(int id) const;
    // The field's figure in the presentation's number format; a failure clears ok and gives 0.
    Real ReadReal(int id, bool& ok) const;
    // ParseInteger of the field; a failure clears ok and gives 0.
    std::int16_t ReadInteger(int id, bool& ok) const;
    // The period code of radio buttons queried in the order monthly, quarterly, half-yearly
    // and, where the calculator reads it, yearly: it starts as yearly and the last checked
    // button wins.
    PeriodMonths ReadPeriod(std::initializer_list<int> ids) const;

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
    void ShowResultBox(const std::string& text);

    // A numeric field: its text limit and input check now, its text at set-up.
    void AddField(const FieldEntry& field);

    const Letterhead& LetterheadCopy() const { return letterhead; }
    const Presentation& PresentationCopy() const { return presentation; }

private:
    CalcDialogLayout layout;
    std::vector<FieldEntry> fields;
    Letterhead letterhead;
    Presentation presentation;
    platform::Printer printer;
};

// One line of a calculator's printed page: a text at the left margin and, where a page sets its
// figures in a column, a figure right-aligned at the page's amount column.
struct PageLine {
    std::string text;
    std::string columnText;
    // A plain line is its text.
    PageLine(std::string text) : text(std::move(text)) {}
    PageLine(const char* text) : text(text) {}
    PageLine(std::string text, std::string columnText)
        : text(std::move(text)), columnText(std::move(columnText)) {}
};

// What a described calculator shows: the inputs as read and corrected, and what it computed.
template <typename Inputs, typename Result> struct CalcFigures {
    Inputs inputs;
    Result result;
};

// One numeric field of a described calculator and the input it fills: a figure, a whole number,
// or a figure held in an array of the inputs.
template <typename Inputs> struct InputField {
    FieldEntry entry;
    Real Inputs::*real = nullptr;
    std::int16_t Inputs::*whole = nullptr;
    Real& (*element)(Inputs& inputs) = nullptr;
};

template <typename Inputs>
constexpr InputField<Inputs> FigureField(int id, FieldKind kind, const char* setupText,
                                         Real Inputs::*input) {
    return {{id, kind, setupText}, input, nullptr};
}

template <typename Inputs>
constexpr InputField<Inputs> WholeField(int id, FieldKind kind, const char* setupText,
                                        std::int16_t Inputs::*input) {
    return {{id, kind, setupText}, nullptr, input};
}

template <typename Inputs>
constexpr InputField<Inputs> ElementField(int id, FieldKind kind, const char* setupText,
                                          Real& (*element)(Inputs& inputs)) {
    return {{id, kind, setupText}, nullptr, nullptr, element};
}

// One check of a described calculator; it sees the inputs after the earlier corrections and
// whether all fields could be read.
template <typename Inputs> using InputCheck = Finding (*)(Inputs& inputs, bool readable);

// Whether a calculator stops at the first problem it reports, or runs every check on one press
// (and so may show several boxes) before it refuses to compute.
enum class CheckOrder { StopAtFirstProblem, EveryCheck };

// A calculator as data: its template and buttons, the field each input comes from, its checks in
// its own order, the calculation, the advice for each way the calculation can fail, and the text
// of its result box.
template <typename InputsT, typename ResultT, typename FailureT> struct CalcDescription {
    using Inputs = InputsT;
    using Result = ResultT;
    using Failure = FailureT;
    using Figures = CalcFigures<Inputs, Result>;

    // The template, the radios' states at set-up, the buttons, the help topic, the result box;
    // its numeric fields are those below.
    CalcDialogLayout layout;
    // For a calculator whose help topic follows its input: the topic for the inputs of the last
    // read, also of one that failed, and for the default inputs before the first. Without it the
    // layout's topic counts.
    std::uint32_t (*helpTopic)(const Inputs& lastRead) = nullptr;
    std::span<const InputField<Inputs>> fields;
    // The inputs that come from radio buttons (or from more fields than the table holds);
    // clears readable like the field reading does.
    void (*readChoices)(const CalcDialog& dialog, Inputs& inputs, bool& readable) = nullptr;
    // The box shown when a field's text is not a figure.
    Notice unreadable;
    CheckOrder order = CheckOrder::StopAtFirstProblem;
    std::span<const InputCheck<Inputs>> checks;
    Outcome<Result, Failure> (*solve)(const Inputs& inputs) = nullptr;
    // What is wrong and what to change, for each failure of solve.
    std::string (*advice)(Failure failure, const Presentation& presentation) = nullptr;
    std::string (*resultText)(const Figures& figures, const Presentation& presentation) = nullptr;
    // The printed page: the job's title and the lines of the page's body under the letterhead.
    const char* printTitle = "";
    std::vector<PageLine> (*pageLines)(const Figures& figures,
                                       const Presentation& presentation) = nullptr;
};

} // namespace finvista
